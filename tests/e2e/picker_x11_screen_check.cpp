// The X11 screen reader on a real X server: it reads what the platform's grab reads, and
// a window that changes colour is read in its new colour although the screen around it
// was kept from an earlier read. Run by picker_x11_screen_test.sh.

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <memory>

#include "tools/picker/desktop_screen.h"
#include "tools/picker/x11_shm_screen.h"

namespace pannorix {
namespace {

void paint(QWidget& widget, Qt::GlobalColor colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.update();
}

QRgb pixel(const std::vector<ScreenPiece>& pieces, QPoint global) {
    for (const ScreenPiece& piece : pieces)
        if (piece.area.contains(global))  // the picture is in device pixels
            return piece.image.pixel((global - piece.area.topLeft()) *
                                     piece.image.devicePixelRatio()) &
                   0xffffff;
    return 0x123456;  // not read at all
}

}  // namespace

class X11ScreenCheck : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        reader_ = make_x11_shm_screen();
        QVERIFY2(reader_, "no shared-memory reader on this X server");
        window_.setWindowFlag(Qt::FramelessWindowHint);
        window_.setAutoFillBackground(true);
        right_half_.setAutoFillBackground(true);
        window_.setGeometry(200, 200, 200, 100);
        right_half_.setGeometry(100, 0, 100, 100);
        paint(window_, Qt::red);
        paint(right_half_, Qt::red);
        window_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window_));
    }

    void readsWhatThePlatformGrabs() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QTRY_COMPARE(pixel(reader_->capture(screen), left_), qRgb(255, 0, 0) & 0xffffff);
        DesktopScreen grabbing;
        const std::vector<ScreenPiece> read = reader_->capture(screen);
        const std::vector<ScreenPiece> grabbed = grabbing.capture(screen);
        QCOMPARE(read.size(), grabbed.size());
        QCOMPARE(read[0].area, grabbed[0].area);
        QCOMPARE(read[0].image.format(), grabbed[0].image.format());
        QCOMPARE(read[0].image, grabbed[0].image);
        const QRect part(190, 150, 30, 70);  // reaching over the window's corner
        QCOMPARE(reader_->capture(part)[0].image, grabbing.capture(part)[0].image);
        QCOMPARE(reader_->pixel_at(QPointF(left_)), grabbing.pixel_at(QPointF(left_)));
    }

    // The whole screen is kept; the change is in a part of it.
    void aChangeIsReadAnew() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QTRY_COMPARE(pixel(reader_->capture(screen), right_), qRgb(255, 0, 0) & 0xffffff);
        const std::vector<ScreenPiece> shown = reader_->capture(screen);  // still held
        paint(right_half_, Qt::blue);
        QTRY_COMPARE(pixel(reader_->capture(screen), right_), qRgb(0, 0, 255) & 0xffffff);
        const std::vector<ScreenPiece> now = reader_->capture(screen);
        QCOMPARE(pixel(now, left_), qRgb(255, 0, 0) & 0xffffff);
        QCOMPARE(pixel(shown, right_), qRgb(255, 0, 0) & 0xffffff);  // what was given stays

        paint(window_, Qt::green);
        paint(right_half_, Qt::green);
        const QRect window_area(200, 200, 200, 100);
        QTRY_COMPARE(pixel(reader_->capture(window_area), left_), qRgb(0, 255, 0) & 0xffffff);
        QTRY_COMPARE(pixel(reader_->capture(window_area), right_), qRgb(0, 255, 0) & 0xffffff);
        QCOMPARE(reader_->pixel_at(QPointF(right_)) & 0xffffff, qRgb(0, 255, 0) & 0xffffff);
    }

  private:
    std::unique_ptr<DesktopScreen> reader_;
    QWidget window_;
    QWidget right_half_{&window_};
    const QPoint left_{250, 250};
    const QPoint right_{350, 250};
};

}  // namespace pannorix

QTEST_MAIN(pannorix::X11ScreenCheck)
#include "picker_x11_screen_check.moc"
