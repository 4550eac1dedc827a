// A skin file restyles every window: its colours reach the controls it draws, over Fusion
// whatever style the program started with, and a file that is not a skin changes nothing.

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "app/platform/qt_skin.h"
#include "base/skin/skin_palette.h"

using pannorix::apply_skin_file;
using pannorix::SkinPalette;

namespace {

// The two skins differ in window, text, button, accent and frame, so every checked colour changes
// when one replaces the other.
constexpr SkinPalette green_skin{.window = 0xeef5ee,
                                 .base = 0xffffff,
                                 .text = 0x102010,
                                 .button = 0xcce0cc,
                                 .accent = 0x207020,
                                 .accent_text = 0xffffff,
                                 .frame = 0x90a890};
constexpr SkinPalette red_skin{.window = 0xf5eeee,
                               .base = 0xffffff,
                               .text = 0x201010,
                               .button = 0xe0cccc,
                               .accent = 0x902020,
                               .accent_text = 0xffffff,
                               .frame = 0xa89090};

// Writes the text into dir under name and returns the full path. A failed open or write aborts the
// run.
QString written(const QTemporaryDir& dir, const QString& name, const std::string& text) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) < 0) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

// A button's fill in its middle and its border halfway down its left side.
struct ButtonLook {
    QRgb fill;
    QRgb border;
};

// Grabs an unshown 80 by 24 button. The fill is read at 10,3 and the border at 0,12.
ButtonLook look_of_a_button() {
    QPushButton button;
    button.setGeometry(0, 0, 80, 24);
    const QImage image = button.grab().toImage();
    return {image.pixel(10, 3), image.pixel(0, 12)};
}

// The base style under the application's sheet, as the sheet is taken away again.
QString base_style_name() {
    const QString sheet = qApp->styleSheet();
    // Clearing the sheet for a moment exposes the underlying style. The old sheet is put back
    // before returning.
    qApp->setStyleSheet(QString());
    const QString name = QApplication::style()->name();
    qApp->setStyleSheet(sheet);
    // Lowercased so the comparison does not depend on how the style spells its name.
    return name.toLower();
}

}  // namespace

class PlatformSkinTest : public QObject {
    Q_OBJECT
  private slots:
    // Each row ends with no sheet and Fusion restored, so the tests that follow start from a known
    // state.
    void cleanup() {
        qApp->setStyleSheet(QString());
        QApplication::setStyle(QStyleFactory::create("Fusion"));
    }

    void theSkinsColoursAreDrawnOverFusion_data() {
        QTest::addColumn<QString>("starting_style");
        QTest::addColumn<QString>("starting_sheet");
        QTest::newRow("started with Fusion") << "Fusion" << QString();
        QTest::newRow("started with another style") << "Windows" << QString();
        QTest::newRow("started with another style and a sheet of its own")
            << "Windows"
            << "QLabel { color: gray; }";
    }

    void theSkinsColoursAreDrawnOverFusion() {
        QFETCH(QString, starting_style);
        QFETCH(QString, starting_sheet);
        // Each row first installs its own starting style and sheet before any skin is applied.
        QApplication::setStyle(QStyleFactory::create(starting_style));
        qApp->setStyleSheet(starting_sheet);
        QTemporaryDir dir;
        const QString green = written(dir, "green.skn", format_skin_palette(green_skin));
        const QString red = written(dir, "red.skn", format_skin_palette(red_skin));

        QVERIFY(apply_skin_file(green));
        ButtonLook look = look_of_a_button();
        QCOMPARE(QColor(look.fill), QColor::fromRgb(green_skin.button));
        QCOMPARE(QColor(look.border), QColor::fromRgb(green_skin.frame));
        QCOMPARE(QApplication::palette().color(QPalette::Window),
                 QColor::fromRgb(green_skin.window));
        // Even when the run started with Windows, the skin leaves Fusion under its sheet.
        QCOMPARE(base_style_name(), QString("fusion"));

        // Another skin attached later replaces every colour of the first.
        QVERIFY(apply_skin_file(red));
        look = look_of_a_button();
        QCOMPARE(QColor(look.fill), QColor::fromRgb(red_skin.button));
        QCOMPARE(QColor(look.border), QColor::fromRgb(red_skin.frame));
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor::fromRgb(red_skin.window));
        QCOMPARE(base_style_name(), QString("fusion"));
    }

    void aFileThatIsNotASkinChangesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        // Empty content means no file is written, so the path points to nothing.
        QTest::newRow("missing") << "missing.skn" << QByteArray();
        // Only the window colour is given, so every other colour is missing.
        QTest::newRow("a colour missing") << "short.skn" << QByteArray("[skin]\nwindow=#ffffff\n");
        QTest::newRow("not a colour")
            << "bad.skn"
            << QByteArray(format_skin_palette(green_skin).c_str()).replace("#cce0cc", "green");
    }

    void aFileThatIsNotASkinChangesNothing() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path =
            content.isEmpty() ? dir.filePath(name) : written(dir, name, content.toStdString());
        // Taken before the attempt, so the comparison below shows that a rejected file leaves the
        // palette as it was.
        const QPalette palette = QApplication::palette();
        QVERIFY(!apply_skin_file(path));
        // cleanup left the sheet empty, and a rejected file must not set one.
        QVERIFY(qApp->styleSheet().isEmpty());
        QCOMPARE(QApplication::palette(), palette);
    }
};

QTEST_MAIN(PlatformSkinTest)
#include "platform_skin_test.moc"
