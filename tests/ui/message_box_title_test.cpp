// A message box is wide enough for its title and the title bar around it, whatever
// its text: a window manager cuts a title that the box is too narrow for.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "app/platform/interface_font.h"
#include "app/platform/qt_platform.h"
#include "base/text/gb18030.h"

using namespace pannorix;

namespace {

// The least a title bar needs beside its title: the window icon, the close button and
// margins, even in the plainest window manager.
constexpr int frame_allowance = 100;

}  // namespace

class MessageBoxTitleTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { use_chinese_interface_font(); }

    void the_box_is_as_wide_as_its_title_and_its_title_bar() {
        struct Case {
            const char* title;
            const char* text;
        };
        const Case cases[] = {
            {"提示", "x"},
            {"HTML预览", "预览文件无法写入。"},
            {"发现新版本，是否立即前往下载页面更新到最新的版本？", "是否更新？"},
            {"A rather long English title that a short message would leave cut off", "ok"},
        };
        for (const Case& c : cases) {
            QtPlatform platform;
            int box_width = 0;
            int title_width = 0;
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) qFatal("no message box on the screen");
                box_width = box->width();
                title_width = box->fontMetrics().horizontalAdvance(box->windowTitle());
                box->button(QMessageBox::Ok)->click();
            });
            platform.message_box(from_utf8(c.text), {}, from_utf8(c.title));
            QVERIFY2(box_width >= title_width + frame_allowance,
                     qPrintable(QString("%1: %2 wide for a title of %3")
                                    .arg(QString::fromUtf8(c.title))
                                    .arg(box_width)
                                    .arg(title_width)));
        }
    }
};

QTEST_MAIN(MessageBoxTitleTest)
#include "message_box_title_test.moc"
