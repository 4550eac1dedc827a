// The window icon shows the same pixels as the icon theme's pictures, from the pixels
// the program keeps of them, at the sizes a window manager asks for.

#include "resources/icons/program_icon.h"

#include <QIcon>
#include <QImage>
#include <QtTest>

using namespace pannorix;

namespace {

QImage theme_picture(int size) {
    return QImage(QString(PANNORIX_ICON_PNG_DIR "/pannorix-%1.png").arg(size));
}

}  // namespace

class ProgramIconTest : public QObject {
    Q_OBJECT

  private slots:
    void the_window_manager_sizes_are_offered() {
        const QList<QSize> sizes = program_icon().availableSizes();
        QCOMPARE(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
    }

    void every_size_shows_the_theme_picture() {
        struct Case {
            int asked;
            int stored;  // the theme picture it is drawn from
        };
        const Case cases[] = {{16, 16}, {32, 32}, {48, 48}, {8, 16}, {24, 32}, {64, 48}};
        for (const Case& c : cases) {
            const QImage shown = program_icon().pixmap(c.asked).toImage().convertToFormat(
                QImage::Format_ARGB32_Premultiplied);
            QImage expected = theme_picture(c.stored);
            QVERIFY2(!expected.isNull(), "the theme picture is missing");
            if (c.asked != c.stored) {
                expected = expected.scaled(c.asked, c.asked, Qt::KeepAspectRatio,
                                           Qt::SmoothTransformation);
            }
            QVERIFY2(shown == expected.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     qPrintable(QString("asked for %1").arg(c.asked)));
        }
    }
};

QTEST_MAIN(ProgramIconTest)
#include "program_icon_test.moc"
