// The saved colours of the picker window: saving, comparing, freeing, the full-slots
// message, two copies on one store, a failed write, and slots that come back after the
// window or the program is closed.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <tuple>

#include "app/platform/qt_platform.h"
#include "fake_platform.h"
#include "picker_fake_screen.h"
#include "tools/picker/colour_picker_window.h"
#include "tools/picker/colour_swatch.h"
#include "tools/saved_colours/saved_colour_slot.h"
#include "tools/saved_colours/saved_colours.h"

using namespace pannorix;
using pannorix::testing::FakePlatform;
using pannorix::testing::FakeScreen;

namespace {

// Finds a named child of any type. A missing control aborts the whole run with its name, instead
// of crashing later on a null pointer.
template <typename T>
T* control(QWidget* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    if (!found) qFatal("no control %s", qPrintable(name));
    return found;
}

// The saved-colour slots are found by object name with the number substituted; these tests use
// slots 1 to 5.
SavedColourSlot* slot(QWidget* window, int n) {
    return control<SavedColourSlot>(window, QString::fromUtf8("取色_颜色%1").arg(n));
}

QPushButton* save_button(QWidget* window) {
    return control<QPushButton>(window, QString::fromUtf8("取色_保存"));
}

// Picks the fake screen's pixel at x,y with the eyedropper.
void pick(QWidget* window, int x, int y) {
    // The events go straight to the eyedropper control, so the window need not be shown.
    QWidget* eyedropper = control<QWidget>(window, QString::fromUtf8("取色_光标"));
    const QPointF at(x, y);
    // Press, move with the left button held, and release, all at the same global point. The pick
    // therefore lands on the fake screen's pixel at x,y.
    for (auto [type, button, buttons] :
         {std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton},
          std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::LeftButton},
          std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton}}) {
        // The global position is the screen point to read. The local one is only that point mapped
        // into the eyedropper.
        QMouseEvent event(type, eyedropper->mapFromGlobal(at), at, button,
                          Qt::MouseButtons(buttons), Qt::NoModifier);
        QApplication::sendEvent(eyedropper, &event);
    }
}

// Red goes in the low byte, then green, then blue. For example colour_at(12, 34) is red 12, green
// 34, blue 0, giving 12 + 256 * 34 = 8716.
std::int32_t value_at(int x, int y) {
    const QRgb pixel = FakeScreen::colour_at(x, y);
    return qRed(pixel) + 256 * qGreen(pixel) + 65536 * qBlue(pixel);
}

}  // namespace

// Every case builds its own FakePlatform, so its registry and messages start empty. The fake
// screen and the configuration folder are shared.
class PickerSavedColoursTest : public QObject {
    Q_OBJECT

    FakeScreen screen_;
    // Lives for the whole run, so the store written by the real platform stays in place until the
    // last check.
    QTemporaryDir config_;

  private slots:
    void initTestCase() {
        // The real store goes to a private configuration folder.
        QVERIFY(config_.isValid());
        // Set before any QtPlatform is created, so its store lands in the temporary folder and not
        // in the user's configuration.
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }

    void freshStoreStartsFreeAndSaves() {
        FakePlatform platform;
        ColourPickerWindow window(platform, screen_);
        // A fresh store shows every slot as free_slot.
        for (int n = 1; n <= 5; ++n) QCOMPARE(slot(&window, n)->value(), free_slot);
        // Before any pick the decimal box is empty and the button does nothing.
        save_button(&window)->click();
        // Nothing was written to the store.
        QVERIFY(platform.registry.empty());
        QCOMPARE(slot(&window, 1)->value(), free_slot);

        pick(&window, 12, 34);
        save_button(&window)->click();
        QCOMPARE(slot(&window, 1)->value(), value_at(12, 34));
        QCOMPARE(platform.registry.at(saved_colour_path(1)), value_at(12, 34));
        QVERIFY(platform.messages.empty());
    }

    void slotsCompareFreeAndRefill() {
        FakePlatform platform;
        // All five slots are filled, so the store starts with no free slot; slot 3 gets a distinct
        // value.
        for (int n = 1; n <= 5; ++n) platform.registry[saved_colour_path(n)] = 0xFFFFFF;
        platform.registry[saved_colour_path(3)] = 0x336699;
        ColourPickerWindow window(platform, screen_);
        auto* comparison = control<ColourSwatch>(&window, QString::fromUtf8("对比色"));

        // A left click on a filled slot copies its value into the comparison swatch.
        QTest::mouseClick(slot(&window, 3), Qt::LeftButton);
        QCOMPARE(comparison->colourValue(), 0x336699);
        // A right click frees the slot and deletes its entry from the store. Slot 4 is freed
        // first, then slot 2.
        QTest::mouseClick(slot(&window, 4), Qt::RightButton);
        QTest::mouseClick(slot(&window, 2), Qt::RightButton);
        QCOMPARE(slot(&window, 2)->value(), free_slot);
        QVERIFY(!platform.registry.count(saved_colour_path(2)));
        // A free slot changes nothing when used.
        QTest::mouseClick(slot(&window, 2), Qt::LeftButton);
        QCOMPARE(comparison->colourValue(), 0x336699);

        // Saves fill the lowest free slot first: slot 2 before slot 4, even though slot 4 was
        // freed earlier.
        pick(&window, 100, 200);
        save_button(&window)->click();
        QCOMPARE(slot(&window, 2)->value(), value_at(100, 200));
        pick(&window, 7, 8);
        save_button(&window)->click();
        QCOMPARE(slot(&window, 4)->value(), value_at(7, 8));
        QCOMPARE(platform.registry.at(saved_colour_path(4)), value_at(7, 8));
        QVERIFY(platform.messages.empty());

        // With no free slot left, saving writes nothing and shows one warning instead.
        save_button(&window)->click();
        QCOMPARE(platform.messages.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(platform.messages[0].text),
                 QString::fromUtf8("颜色保存区没有空位了，请右键删除一个颜色再尝试保存！"));
        QCOMPARE(QString::fromStdString(platform.messages[0].title), QString::fromUtf8("提示"));
        // describe turns the message style into text, so the buttons, icon and modality are
        // checked together.
        QCOMPARE(pannorix::testing::describe(platform.messages[0].style),
                 std::string("ok, warning, system modal"));
        QVERIFY(platform.messages[0].owned);
    }

    void guardUsesTheDecimalBoxButSavesTheSwatch() {
        FakePlatform platform;
        ColourPickerWindow window(platform, screen_);
        pick(&window, 40, 50);
        auto* decimal = control<QLineEdit>(&window, QString::fromUtf8("取色_10进制"));
        // With the decimal box showing "0012", the save button writes nothing.
        decimal->setText("0012");
        save_button(&window)->click();
        QVERIFY(platform.registry.empty());
        // "-5" passes the check, yet the stored value is the picked colour, not the box's text.
        decimal->setText("-5");
        save_button(&window)->click();
        QCOMPARE(platform.registry.at(saved_colour_path(1)), value_at(40, 50));
    }

    // Two copies of the program on one store: each save reads the store again, so the
    // second takes the next free slot and shows the first copy's colour.
    void twoWindowsOnOneStoreKeepBothColours() {
        // Both windows share one platform and so one store.
        FakePlatform platform;
        ColourPickerWindow first(platform, screen_);
        ColourPickerWindow second(platform, screen_);
        pick(&first, 12, 34);
        save_button(&first)->click();
        pick(&second, 56, 78);
        save_button(&second)->click();
        // The second window shows the first window's colour in slot 1, which it learns by reading
        // the store again when it saves.
        QCOMPARE(slot(&second, 1)->value(), value_at(12, 34));
        QCOMPARE(slot(&second, 2)->value(), value_at(56, 78));
        QCOMPARE(platform.registry.at(saved_colour_path(1)), value_at(12, 34));
        QCOMPARE(platform.registry.at(saved_colour_path(2)), value_at(56, 78));
    }

    void failedWriteIsReportedAndTheSlotStaysFree() {
        FakePlatform platform;
        // Every write to the store fails.
        platform.registry_writable = false;
        ColourPickerWindow window(platform, screen_);
        pick(&window, 12, 34);
        save_button(&window)->click();
        // The slot is not shown as filled when the write failed.
        QCOMPARE(slot(&window, 1)->value(), free_slot);
        QCOMPARE(platform.messages.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(platform.messages[0].text),
                 QString::fromUtf8("颜色没有保存：无法写入设置文件，请检查用户目录是否可以写入。"));
        QVERIFY(platform.messages[0].owned);
    }

    void slotsSurviveReopeningAndRestarting() {
        {
            // The real platform writes under XDG_CONFIG_HOME, which initTestCase pointed at the
            // temporary folder.
            QtPlatform platform;
            ColourPickerWindow window(platform, screen_);
            pick(&window, 200, 100);
            save_button(&window)->click();
            pick(&window, 300, 100);
            save_button(&window)->click();
            // Frees slot 1, so only the second colour should remain after the window closes.
            QTest::mouseClick(slot(&window, 1), Qt::RightButton);
        }
        {
            QtPlatform platform;
            ColourPickerWindow reopened(platform, screen_);
            // A new window on a new platform reads the store again and sees slot 1 free.
            QCOMPARE(slot(&reopened, 1)->value(), free_slot);
            QCOMPARE(slot(&reopened, 2)->value(), value_at(300, 100));
        }
        // What a restarted program reads: the per-user store on disk.
        const QStringList stores =
            QDir(config_.path()).entryList({"*"}, QDir::Dirs | QDir::NoDotAndDotDot);
        // The store is a single folder of the program's, created inside the configuration folder.
        QCOMPARE(stores, QStringList{"Pannorix"});
        QSettings on_disk(config_.path() + "/Pannorix/registry.ini", QSettings::IniFormat);
        // The slot's key in the store file, read back as an integer.
        QCOMPARE(on_disk.value("SOFTWARE/Wuzo/Dezidavoz/ColorSave2").toInt(), value_at(300, 100));
        QVERIFY(!on_disk.contains("SOFTWARE/Wuzo/Dezidavoz/ColorSave1"));
    }
};

QTEST_MAIN(PickerSavedColoursTest)
#include "picker_saved_colours_test.moc"
