// The colour picker where the screen is read from a still (Wayland): a tool press asks
// for a picture, the still follows the pointer and the keys in device pixels, a click or
// Enter picks, Esc and a refusal leave everything as it was, a failure is told.

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "base/text/gb18030.h"
#include "fake_platform.h"
#include "picker_fake_screen.h"
#include "tools/notations/colour_notations.h"
#include "tools/picker/colour_picker_window.h"
#include "tools/picker/colour_swatch.h"
#include "tools/picker/magnifier_view.h"
#include "tools/picker/picker_pictures.h"
#include "tools/picker/screenshot_file.h"
#include "tools/picker/screenshot_source.h"
#include "tools/picker/still_window.h"

using namespace pannorix;
using pannorix::testing::FakePlatform;
using pannorix::testing::FakeScreen;

namespace {

// Answers when the test says so, as the desktop would, later.
class FakeScreenshots : public ScreenshotSource {
  public:
    // Only records the request and whether a single colour is acceptable. Nothing is emitted until
    // the test calls give, give_colour, refuse or fail.
    void request(bool one_colour_will_do) override {
        ++requests;
        colour_allowed = one_colour_will_do;
        waiting_ = true;
    }
    bool waiting() const override { return waiting_; }

    // The lambda captures by reference, which holds because answer() calls it before returning.
    void give(const QImage& picture) {
        answer([&] { emit pictureTaken(picture); });
    }
    void give_colour(QRgb colour) {
        answer([&] { emit colourPicked(colour); });
    }
    void refuse() {
        answer([&] { emit refused(); });
    }
    void fail(const QString& message) {
        answer([&] { emit failed(message); });
    }

    int requests = 0;
    bool colour_allowed = false;

  private:
    template <typename Emit>
    void answer(Emit emit_answer) {
        // waiting_ is cleared before the signal. A handler that checks waiting() or asks again
        // therefore sees an idle source.
        waiting_ = false;
        emit_answer();
    }
    bool waiting_ = false;
};

// A still taken at pixel ratio 2: each device pixel its own colour, as on the fake screen.
QImage still_at_ratio_two() {
    // Twice the primary screen's logical size, so each logical point covers 2 by 2 device pixels,
    // each with a colour of its own.
    const QSize size = QGuiApplication::primaryScreen()->geometry().size() * 2;
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) picture.setPixel(x, y, FakeScreen::colour_at(x, y));
    }
    return picture;
}

// The expected text of every notation, in the order of colour_notations. boxes() must list the
// boxes in the same order.
QStringList notations_of(QRgb pixel) {
    QStringList texts;
    for (const ColourNotation& notation : colour_notations) {
        texts << QString::fromStdString(notation.text(qRed(pixel), qGreen(pixel), qBlue(pixel)));
    }
    return texts;
}

std::int32_t value_of(QRgb pixel) {
    return colour_from_rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// The global position is derived from the local one, so moves and clicks on a still map onto its
// picture.
void send_mouse(QWidget* target, QEvent::Type type, QPointF local, Qt::MouseButton button,
                Qt::MouseButtons buttons) {
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Sends only the key press, which is what these tests rely on.
void key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &event);
}

}  // namespace

// A fresh picker window is built in init and deleted in cleanup. The fake screen and the
// screenshot source are shared across cases.
class PickerStillTest : public QObject {
    Q_OBJECT

  private:
    FakePlatform platform_;
    FakeScreen screen_;
    FakeScreenshots screenshots_;
    QWidget* window_ = nullptr;

    template <typename T>
    T* control(const char* name) {
        T* found = window_->findChild<T*>(QString::fromUtf8(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }
    // Texts of the eight notation boxes, in the same order as notations_of.
    QStringList boxes() {
        QStringList texts;
        for (const char* name : {"取色_10进制", "取色_16进制", "取色_RGB", "取色_HSL", "取色_HTML",
                                 "取色_VB", "取色_C", "取色_Delphi"}) {
            texts << control<QLineEdit>(name)->text();
        }
        return texts;
    }
    QString region() { return control<QLabel>("取色_X")->text(); }
    std::int32_t current() { return control<ColourSwatch>("当前色")->colourValue(); }
    std::int32_t comparison() { return control<ColourSwatch>("对比色")->colourValue(); }
    MagnifierView* view() { return control<MagnifierView>("取色_放大"); }

    // A full press and release inside the tool's area, which starts a request to the screenshot
    // source.
    void pressTool(const char* name) {
        QWidget* tool = control<QWidget>(name);
        send_mouse(tool, QEvent::MouseButtonPress, {16, 16}, Qt::LeftButton, Qt::LeftButton);
        send_mouse(tool, QEvent::MouseButtonRelease, {16, 16}, Qt::LeftButton, Qt::NoButton);
    }
    // Finds the visible still windows among the top-level widgets.
    QList<StillWindow*> stills() {
        QList<StillWindow*> shown;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* still = qobject_cast<StillWindow*>(widget);
            if (still && still->isVisible()) shown << still;
        }
        return shown;
    }
    // Presses a tool and answers at once with the ratio-2 still. The run aborts unless exactly one
    // still window appears.
    StillWindow* showStill(const char* tool) {
        pressTool(tool);
        screenshots_.give(still_at_ratio_two());
        const QList<StillWindow*> shown = stills();
        if (shown.size() != 1) qFatal("expected one still window, got %d", int(shown.size()));
        return shown.front();
    }
    // Delivers pending deferred deletions, so windows deleted later are gone before the next case
    // counts stills.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  private slots:
    void init() {
        // Resetting the platform clears messages and the store between cases.
        platform_ = FakePlatform{};
        screenshots_.requests = 0;
        window_ = new ColourPickerWindow(platform_, screen_, &screenshots_);
        window_->show();
        // Waits until the window is on screen, so geometry and global mapping are real.
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }
    void cleanup() {
        delete window_;
        settle();
    }

    void eyedropperPicksTheDevicePixelUnderTheClick() {
        // The last pick is static and survives across cases, so it is read before this case
        // changes it.
        const std::int32_t before = ColourPickerWindow::last_picked_colour();
        pressTool("取色_光标");
        QCOMPARE(screenshots_.requests, 1);
        // The eyedropper needs only one colour, so the desktop's own picker is acceptable.
        QVERIFY(screenshots_.colour_allowed);
        QVERIFY(stills().isEmpty());  // nothing shows before the desktop answers
        // The press alone leaves the comparison swatch as it was.
        QCOMPARE(comparison(), before);
        // A second press while the desktop works asks nothing more.
        pressTool("取色_光标");
        QCOMPARE(screenshots_.requests, 1);

        screenshots_.give(still_at_ratio_two());
        QCOMPARE(stills().size(), 1);
        StillWindow* still = stills().front();
        QCOMPARE(still->geometry(), QGuiApplication::primaryScreen()->geometry());
        // The still covers the whole primary screen, with its cursor's hot spot at 8,22.
        QCOMPARE(still->cursor().hotSpot(), QPoint(8, 22));

        // 100.25, 40.75 points times 2 give 200.5, 81.5, which fall in device pixel 200, 81.
        send_mouse(still, QEvent::MouseMove, {100.25, 40.75}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(boxes(), notations_of(FakeScreen::colour_at(200, 81)));
        QCOMPARE(current(), value_of(FakeScreen::colour_at(200, 81)));
        QCOMPARE(region(), QString());  // the eyedropper leaves the magnifier alone

        // 300.5, 200 points give device pixel 601, 400, and the release picks it.
        send_mouse(still, QEvent::MouseButtonRelease, {300.5, 200}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(boxes(), notations_of(FakeScreen::colour_at(601, 400)));
        QCOMPARE(ColourPickerWindow::last_picked_colour(),
                 value_of(FakeScreen::colour_at(601, 400)));
        QVERIFY(stills().isEmpty());
        // After the pick the tool's image returns to its ratio-1 picture.
        QCOMPARE(control<QLabel>("取色_光标")->pixmap().toImage(), eyedropper_icon(1).toImage());

        // The next pick compares with this one.
        pressTool("取色_光标");
        QCOMPARE(comparison(), value_of(FakeScreen::colour_at(601, 400)));
        // Clears the pending request, so the shared source is not left waiting for the next case.
        screenshots_.refuse();
    }

    void keysMoveOneOrTenDevicePixelsAndEnterPicks() {
        StillWindow* still = showStill("取色_光标");
        const QSize device = QGuiApplication::primaryScreen()->geometry().size() * 2;
        // Keys start from the middle of the device picture while the pointer has not moved.
        const QPoint middle(device.width() / 2, device.height() / 2);
        // Right moves one device pixel.
        key(still, Qt::Key_Right);
        QCOMPARE(boxes(), notations_of(FakeScreen::colour_at(middle.x() + 1, middle.y())));
        // Shift+Down moves 10. Adding Left and Up to the earlier Right gives a net move of 0
        // across and 10 - 1 = 9 down from the middle.
        key(still, Qt::Key_Down, Qt::ShiftModifier);
        key(still, Qt::Key_Left);
        key(still, Qt::Key_Up);
        const QPoint landed = middle + QPoint(0, 9);
        QCOMPARE(boxes(), notations_of(FakeScreen::colour_at(landed.x(), landed.y())));
        key(still, Qt::Key_Return);
        QCOMPARE(ColourPickerWindow::last_picked_colour(),
                 value_of(FakeScreen::colour_at(landed.x(), landed.y())));
        QVERIFY(stills().isEmpty());

        // Keys start from the pointer once it has moved; they stop at the picture's edge.
        still = showStill("取色_光标");
        // The pointer at 0,0 is device pixel 0,0. Shift+Left would go to -10, but the position
        // stops at the edge, and Down then gives 0,1.
        send_mouse(still, QEvent::MouseMove, {0, 0}, Qt::NoButton, Qt::NoButton);
        key(still, Qt::Key_Left, Qt::ShiftModifier);
        key(still, Qt::Key_Down);
        QCOMPARE(boxes(), notations_of(FakeScreen::colour_at(0, 1)));
        // Enter picks as Return does, closing the still before cleanup.
        key(still, Qt::Key_Enter);
    }

    void escapeLeavesEverythingAsItWas() {
        StillWindow* still = showStill("取色_光标");
        // 10,10 points are device pixel 20,20, which Return then picks.
        send_mouse(still, QEvent::MouseMove, {10, 10}, Qt::NoButton, Qt::NoButton);
        key(still, Qt::Key_Return);
        const QStringList picked = boxes();
        const std::int32_t last = ColourPickerWindow::last_picked_colour();
        const std::int32_t compared = comparison();

        still = showStill("取色_光标");
        send_mouse(still, QEvent::MouseMove, {200, 100}, Qt::NoButton, Qt::NoButton);
        // Moving over the second still updates the boxes live.
        QVERIFY(boxes() != picked);
        // Escape restores the boxes, the current swatch, the comparison and the last pick as they
        // were before this still opened.
        key(still, Qt::Key_Escape);
        QVERIFY(stills().isEmpty());
        QCOMPARE(boxes(), picked);
        QCOMPARE(current(), value_of(FakeScreen::colour_at(20, 20)));
        QCOMPARE(comparison(), compared);
        QCOMPARE(ColourPickerWindow::last_picked_colour(), last);

        // The magnifier's view and region text come back too, the instruction included.
        still = showStill("取色_放大镜");
        // The magnifier tool shows a still too; its region text appears only after the event loop
        // has run, hence the retrying check.
        send_mouse(still, QEvent::MouseMove, {200, 100}, Qt::NoButton, Qt::NoButton);
        QTRY_VERIFY(!region().isEmpty());
        key(still, Qt::Key_Escape);
        // After Escape the region text is empty again, and the view still holds its earlier
        // picture without stretching.
        QCOMPARE(region(), QString());
        QVERIFY(!view()->isStretching());
        QVERIFY(view()->hasPicture());
    }

    void magnifierShowsTheStillInDevicePixels() {
        // The slider value 16 selects the 49x52 area noted here.
        control<QSlider>("取色_倍数")->setValue(16);  // factor 6: 49x52
        StillWindow* still = showStill("取色_放大镜");
        // The magnifier needs a picture, so a single colour from the desktop is not acceptable.
        QVERIFY(!screenshots_.colour_allowed);  // the desktop's one-pixel picker cannot magnify
        const QStringList untouched = boxes();
        send_mouse(still, QEvent::MouseMove, {250.5, 163}, Qt::NoButton, Qt::NoButton);
        // 163 points is device row 326, and the area's top edge of 300 lies 26 rows, half its 52
        // rows, above it.
        QTRY_COMPARE(region(), QString::fromUtf8("区域信息: X: 476 Y: 300 宽: 49 高: 52"));
        QCOMPARE(view()->shownArea(), QRect(476, 300, 49, 52));
        // Moving the magnifier changes none of the colour boxes.
        QCOMPARE(boxes(), untouched);
        // A release at the corner takes that area and closes the still.
        send_mouse(still, QEvent::MouseButtonRelease, {0, 0}, Qt::LeftButton, Qt::NoButton);
        // At the corner, the area reaches off the still: only the part on it is read.
        QCOMPARE(region(), QString::fromUtf8("区域信息: X: -24 Y: -26 宽: 49 高: 52"));
        QVERIFY(stills().isEmpty());
        QCOMPARE(control<QLabel>("取色_放大镜")->pixmap().toImage(), magnifier_icon(1).toImage());
        // Every magnified pixel came from the still; the fake screen was never captured.
        QCOMPARE(screen_.captures, 0);  // the live screen was never read
    }

    void desktopAnswersOtherThanAPicture() {
        // Refused: nothing changes and nothing is said.
        const QStringList before = boxes();
        // A refusal changes nothing and shows no message; the tool's image returns to normal.
        pressTool("取色_光标");
        screenshots_.refuse();
        QCOMPARE(boxes(), before);
        QVERIFY(platform_.messages.empty());
        QCOMPARE(control<QLabel>("取色_光标")->pixmap().toImage(), eyedropper_icon(1).toImage());

        // Failed: the message is shown and nothing changes.
        pressTool("取色_放大镜");
        // The failure text reaches the user through the platform unchanged, and nothing else
        // changes.
        screenshots_.fail(QString::fromUtf8("请安装 xdg-desktop-portal"));
        QCOMPARE(platform_.messages.size(), size_t(1));
        QCOMPARE(platform_.messages[0].text, "请安装 xdg-desktop-portal");
        QCOMPARE(boxes(), before);
        QVERIFY(!view()->isStretching());

        // The desktop's own picker gave one colour: it is the pick.
        pressTool("取色_光标");
        // A single colour from the desktop counts as the pick.
        screenshots_.give_colour(qRgb(0x33, 0x99, 0xFF));
        QCOMPARE(boxes(), notations_of(qRgb(0x33, 0x99, 0xFF)));
        // Red in the low byte, then green, then blue: 0x33 + 0x99 * 256 + 0xFF * 65536 = 0xFF9933.
        QCOMPARE(ColourPickerWindow::last_picked_colour(), 0xFF9933);
        QVERIFY(stills().isEmpty());
    }

    // The palette reads its colours from its own picture, never from the screen.
    void paletteReadsItsOwnPicture() {
        QWidget* palette = control<QWidget>("色块");
        // Column 1, row 9: #FF9900; the frame is grey.
        send_mouse(palette, QEvent::MouseButtonPress, {6 + 17 + 8, 7 + 17 * 9 + 8}, Qt::LeftButton,
                   Qt::LeftButton);
        // Pressing at the middle of column 1, row 9 gives that cell's colour.
        QCOMPARE(control<QLineEdit>("取色_HTML")->text(), QString("#FF9900"));
        // Dragging onto the frame picks the frame's grey.
        send_mouse(palette, QEvent::MouseMove, {0, 50}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(control<QLineEdit>("取色_HTML")->text(), QString("#CCCCCC"));
        QCOMPARE(screen_.captures, 0);
    }

    // read_screenshot returns the image and deletes the file only when it lies in the folder given
    // as ours.
    void screenshotFileIsRemovedOnlyFromOurFolder() {
        QTemporaryDir ours, elsewhere;
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(qRgb(1, 2, 3));
        const QString in_ours = ours.filePath("shot.png");
        const QString outside = elsewhere.filePath("shot.png");
        QVERIFY(picture.save(in_ours));
        QVERIFY(picture.save(outside));
        // A link inside ours that points to the file outside it.
        QVERIFY(QFile::link(outside, ours.filePath("link.png")));

        // A file in ours is read and then removed.
        QCOMPARE(read_screenshot(QUrl::fromLocalFile(in_ours).toString(), ours.path()), picture);
        QVERIFY(!QFile::exists(in_ours));
        // A file outside ours is read but kept.
        QCOMPARE(read_screenshot(QUrl::fromLocalFile(outside).toString(), ours.path()), picture);
        QVERIFY(QFile::exists(outside));
        // Reading through the link must not delete the file it points to.
        read_screenshot(QUrl::fromLocalFile(ours.filePath("link.png")).toString(), ours.path());
        QVERIFY(QFile::exists(outside));
        // A missing file and an empty URI both give a null image.
        QVERIFY(read_screenshot("file:///nonexistent/shot.png", ours.path()).isNull());
        QVERIFY(read_screenshot("", ours.path()).isNull());
    }
};

QTEST_MAIN(PickerStillTest)
#include "picker_still_test.moc"
