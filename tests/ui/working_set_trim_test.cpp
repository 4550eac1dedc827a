// The font file's pages go back once the texts are laid out and drawn, and every text
// still looks exactly as before.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <fstream>
#include <string>

#include "app/platform/interface_font.h"
#include "app/platform/qt_platform.h"

using pannorix::is_font_file;
using pannorix::QtPlatform;

namespace {

// Resident kB of every font file the program maps.
long font_resident_kb() {
    // In smaps, a mapping header has the `-` of its address range before the first space, and its
    // path starts at the first `/`. The Rss lines that follow count only under a font header.
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool font = false;
    long total = 0;
    while (std::getline(smaps, line)) {
        const auto space = line.find(' ');
        if (line.find('-') < space) {
            const auto path = line.find('/');
            font = path != std::string::npos && is_font_file(line.substr(path));
        } else if (font && line.rfind("Rss:", 0) == 0) {
            // For "Rss:        120 kB", std::stol skips the spaces, stops at " kB" and adds 120.
            total += std::stol(line.substr(4));
        }
    }
    return total;
}

// Renders the label at its natural size, so two drawings of one text can be compared pixel for
// pixel.
QImage drawn(const QString& text) {
    QLabel label(text);
    label.adjustSize();
    return label.grab().toImage();
}

}  // namespace

class WorkingSetTrimTest : public QObject {
    Q_OBJECT

  private slots:
    // Font files are recognised by a .ttc, .ttf or .otc ending in either case. A shared library, a
    // `.part` download and a directory merely named ttf are not fonts.
    void fontFilesAreKnownByName() {
        struct Case {
            const char* path;
            bool font;
        };
        const Case cases[] = {
            {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", true},
            {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", true},
            {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.OTC", true},
            {"/home/u/.fonts/Some.OTF", true},
            {"/usr/lib/x86_64-linux-gnu/libfreetype.so.6", false},
            {"/tmp/font.ttf.part", false},
            {"/usr/share/fonts/ttf", false},
            {"/usr/share/qt6/translations/qtbase_zh_CN.qm", false},
        };
        for (const Case& c : cases) QVERIFY2(is_font_file(c.path) == c.font, c.path);
    }

    // Drawing first loads the glyphs, and the test is skipped when no font file is mapped. After
    // the trim no font page may stay resident, the same text must draw identically, and new
    // characters must bring pages back.
    void fontPagesGoAndTextsLookTheSame() {
        pannorix::use_chinese_interface_font();
        const QString text = QStringLiteral("导航CSS代码生成 阿里旺代码旺生成 常用工具 1.6");
        const QImage before = drawn(text);
        if (font_resident_kb() == 0) QSKIP("no font file is mapped on this platform");

        QtPlatform platform;
        platform.trim_working_set();
        QCOMPARE(font_resident_kb(), 0L);
        QCOMPARE(drawn(text), before);
        // Characters never drawn before come from the file again.
        QVERIFY(!drawn(QStringLiteral("软件详情说明 友情链接")).isNull());
        QVERIFY(font_resident_kb() > 0);
    }

    // The release is tied to the window's first paint: once the window is shown and exposed, the
    // resident font pages must drop to zero within QTRY_COMPARE's wait.
    void fontPagesGoOnceTheWindowHasBeenDrawn() {
        pannorix::use_chinese_interface_font();
        QLabel window(QStringLiteral("美工经验教程 常用网址 屏幕取色 计算器"));
        window.adjustSize();
        if (font_resident_kb() == 0) QSKIP("no font file is mapped on this platform");

        pannorix::release_font_pages_after_first_paint(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(font_resident_kb(), 0L);
    }
};

// The font is set and labels are drawn inside the tests, so a QApplication must exist before qExec
// runs them.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    WorkingSetTrimTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "working_set_trim_test.moc"
