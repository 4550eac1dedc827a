// The main window as a user meets it: its pages, every control at its place with its
// caption, the windows its buttons open, and the start-up sequence.

#include "app/main_window/main_window.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "base/endpoints/endpoints.h"
#include "base/text/gb18030.h"
#include "fake_platform.h"

using pannorix::MainWindow;
using pannorix::testing::FakePlatform;

namespace {

// page, name, parent ("page" or a group box), x,y relative to the parent (for a page:
// to the tab control, tab strip included), size, caption.
constexpr const char* expected_controls = R"(
1 分组框1 page 8,24 744x456
1 透明标签4 分组框1 16,16 104x24 一级分类背景颜色
1 颜色选择器3 分组框1 120,16 64x24
1 透明标签6 分组框1 16,40 104x24 一级分类文字颜色
1 颜色选择器4 分组框1 120,40 64x24
1 透明标签8 分组框1 16,64 112x24 一级滑过背景颜色
1 颜色选择器6 分组框1 120,64 64x24
1 透明标签10 分组框1 16,88 112x24 一级滑过文字颜色
1 颜色选择器7 分组框1 120,88 64x24
1 透明标签2 分组框1 16,136 96x24 所有分类文字颜色
1 透明标签11 分组框1 16,160 96x24 所有滑过背景颜色
1 颜色选择器8 分组框1 120,160 64x24
1 透明标签3 分组框1 16,184 96x24 所有滑过文字颜色
1 颜色选择器9 分组框1 120,184 64x24
1 透明标签17 分组框1 16,208 96x24 激活以后背景颜色
1 颜色选择器17 分组框1 120,208 64x24
1 透明标签5 分组框1 208,16 96x24 二级分类背景颜色
1 颜色选择器10 分组框1 312,16 64x24
1 透明标签9 分组框1 208,40 96x24 二级分类文字颜色
1 颜色选择器11 分组框1 312,40 64x24
1 透明标签12 分组框1 208,64 96x24 二级滑过背景颜色
1 颜色选择器12 分组框1 312,64 64x24
1 透明标签13 分组框1 208,88 96x24 二级滑过文字颜色
1 颜色选择器13 分组框1 312,88 64x24
1 透明标签7 分组框1 208,112 96x24 三级分类背景颜色
1 颜色选择器5 分组框1 312,112 64x24
1 透明标签14 分组框1 208,136 96x24 三级分类文字颜色
1 颜色选择器14 分组框1 312,136 64x24
1 透明标签15 分组框1 208,160 96x24 三级滑过背景颜色
1 颜色选择器15 分组框1 312,160 64x24
1 透明标签16 分组框1 208,184 96x24 三级滑过文字颜色
1 颜色选择器16 分组框1 312,184 64x24
1 透明标签18 分组框1 208,208 96x24 激活以后文字颜色
1 颜色选择器18 分组框1 312,208 64x24
1 透明标签19 分组框1 16,240 120x24 所有分类下拉菜单按钮
1 编辑框2 分组框1 144,240 232x24
1 透明标签20 分组框1 16,272 120x24 一级分类下拉菜单按钮
1 编辑框3 分组框1 144,272 232x24
1 透明标签21 分组框1 16,296 360x24 输入下拉菜单图标地址,不设置请留空,后缀为png or gif.
1 编辑框5 分组框1 16,328 80x24
1 透明标签28 分组框1 112,336 160x16 所有分类下多余 0为删除多余
1 编辑框4 分组框1 16,368 80x24
1 透明标签22 分组框1 112,376 152x16 导航宽度增加 建议不超过20
1 外形框2 分组框1 512,16 120x32
1 透明标签24 分组框1 536,24 64x16 一级分类
1 标签1 分组框1 392,16 120x32 所有分类
1 标签2 分组框1 512,16 120x32 一级分类
1 标签3 分组框1 392,56 120x32 二级分类
1 标签4 分组框1 512,56 120x32 三级分类
1 图片框9 分组框1 648,16 85x333
1 按钮3 分组框1 16,408 80x32 作者店铺
1 按钮4 分组框1 112,408 80x32 意见反馈
1 透明标签1 page 24,136 96x24 所有分类背景颜色
1 颜色选择器1 page 128,136 64x24
1 颜色选择器2 page 128,160 64x24
1 编辑框1 page 400,120 240x344
1 按钮1 page 656,384 80x32 CSS生成
1 按钮2 page 656,432 80x32 一键复制
1 透明标签31 page 8,488 192x16 当前共有      位美工正在使用软件
1 透明标签29 page 56,488 32x16
1 超级链接框1 page 576,488 176x16 设计论坛 bbs.pannorix.com
2 透明标签37 page 16,32 160x16 1.选择在线状态图片风格
2 单选框1 page 16,56 56x16 风格一
2 图片框6 page 24,80 710x24
2 单选框2 page 16,120 56x16 风格二
2 图片框7 page 24,144 712x24
2 单选框3 page 16,184 56x16 风格三
2 图片框8 page 24,216 712x56
2 透明标签38 page 16,280 160x16 2.填写您的文字提示信息
2 透明标签39 page 24,312 96x16 阿里旺旺用户名：
2 编辑框8 page 120,312 120x16
2 透明标签41 page 264,312 96x16 例如：kd36旗舰店
2 透明标签40 page 24,336 88x16 图片提示：
2 编辑框9 page 120,336 120x16
2 透明标签42 page 264,336 112x16 例如：有事联系我哦
2 透明标签43 page 16,368 160x16 3.生成阿里旺旺代码
2 编辑框10 page 24,400 216x88
2 按钮7 page 288,400 80x32 生成旺旺
2 按钮8 page 288,456 80x32 一键复制
2 编辑框11 page 424,312 120x16
2 透明标签45 page 424,336 88x16 阿里旺旺用户名
2 透明标签44 page 512,336 40x16
2 按钮9 page 560,312 104x40 检查旺旺是否在线
2 按钮10 page 688,312 48x40 聊天
2 图片框10 page 424,400 312x88
3 按钮11 page 24,40 144x48 固定背景代码
3 按钮14 page 184,40 144x48 删除所有分类代码
4 按钮36 page 24,40 144x48 全屏轮播模块(C店)
4 按钮38 page 184,40 144x48 全屏海报(通用)
4 按钮35 page 344,40 144x48 倒计时模块
5 按钮37 page 24,40 144x48 解决PS切片白条
6 按钮6 page 24,40 80x32 在线翻译
6 按钮15 page 120,40 80x32 HTML预览
6 按钮5 page 216,40 80x32 屏幕取色
6 按钮12 page 312,40 80x32 计算器
6 按钮29 page 24,88 344x32 Photoshop CS6 图像处理 (网盘下载)
6 按钮30 page 392,88 344x32 Illustrator CS6 矢量插画 (网盘下载)
6 按钮31 page 24,136 344x32 Fireworks CS6 网页图形 (网盘下载)
6 按钮32 page 392,136 344x32 Xara 3D Maker 7 立体文字 (网盘下载)
6 按钮33 page 24,184 344x32 CorelDRAW X6 矢量绘图 (网盘下载)
6 按钮34 page 392,184 344x32 AutoCAD 2014 工程制图 (网盘下载)
6 透明标签30 page 560,482 192x24 您还常用哪些工具？联系作者添加！
7 按钮16 page 24,40 80x32 Pannorix论坛
7 按钮17 page 120,40 80x32 站酷
7 按钮18 page 216,40 80x32 配色网
7 按钮19 page 312,40 80x32 千图网
7 按钮20 page 408,40 80x32 全景网
7 按钮26 page 504,40 80x32 PS联盟
7 按钮23 page 24,88 96x32 kuler配色网
7 按钮13 page 136,88 96x32 阿木的工具箱
7 按钮24 page 248,88 96x32 灵感手册网
7 按钮25 page 360,88 96x32 灵感手册网
7 按钮22 page 472,88 96x32 背景纹理网
7 按钮21 page 584,88 96x32 背景素材网
7 按钮27 page 24,136 96x32 DIV+CSS5
7 按钮28 page 136,136 96x32 设计一站通
7 透明标签32 page 560,482 192x24 您还常用哪些网址？联系作者添加！
8 分组框3 page 16,48 728x232 友情链接
8 图片框5 分组框3 8,24 88x31
8 图片框4 分组框3 112,24 88x31
8 图片框11 分组框3 216,24 88x31
8 图片框12 分组框3 320,24 88x31
8 图片框13 分组框3 424,24 88x31
8 图片框1 分组框3 528,24 88x31
8 图片框2 分组框3 632,24 88x31
8 图片框3 分组框3 8,64 88x31
8 图片框14 分组框3 112,64 88x31
8 图片框15 分组框3 216,64 88x31
8 分组框2 page 16,296 728x184 软件详情说明
8 透明标签27 分组框2 24,40 688x144
)";

// Reads a caption by control kind: a button's text, a label's text or a group box's title. Any
// other kind gives an empty caption, and rows without a caption are never compared.
QString caption_of(QWidget* control) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(control)) return group->title();
    return {};
}

// Whether a control was on the screen when its window was first drawn.
class FirstPaintProbe : public QObject {
  public:
    FirstPaintProbe(QWidget* window, const char* control) : window_(window), control_(control) {
        // Filtering the window itself means its own paint events are seen, not those of its
        // children.
        window->installEventFilter(this);
    }
    bool painted = false;
    bool control_shown = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the first paint counts. Later paints leave both flags as they were set.
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            auto* control = window_->findChild<QWidget*>(QString::fromUtf8(control_));
            control_shown = control && control->isVisible();
        }
        // Returning the base-class result passes every event on, so the window still paints as
        // usual.
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget* window_;
    const char* control_;
};

// The names of a page's controls in the order Tab visits them.
QStringList reading_order(QWidget* page) {
    QStringList names;
    // The focus chain is a loop through every widget in the window, focusable or not, so the walk
    // ends when it comes back to the page. Widgets outside the page are skipped.
    for (QWidget* next = page->nextInFocusChain(); next != page; next = next->nextInFocusChain()) {
        if (page->isAncestorOf(next)) names << next->objectName();
    }
    return names;
}

QList<QWidget*> open_windows_titled(const QString& title) {
    QList<QWidget*> found;
    // Only visible top-level windows with exactly this title count, so a closed window that still
    // exists is left out.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == title) found.append(widget);
    }
    return found;
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void titleAndPagesInOrder() {
        FakePlatform platform;
        MainWindow window(platform);
        QCOMPARE(window.windowTitle(), QString("PannorixV1.6"));
        const QStringList expected{"导航CSS代码生成", "阿里旺代码旺生成", "常用CSS代码生成",
                                   "JS特效模板生成",  "美工经验教程",     "常用工具",
                                   "常用网址",        "软件详情"};
        QCOMPARE(window.tabs()->count(), expected.size());
        for (int i = 0; i < expected.size(); ++i) QCOMPARE(window.tabs()->tabText(i), expected[i]);
        QCOMPARE(window.tabs()->objectName(), QString("选择夹1"));
        // The tab control fills the window at 760x512 from its top-left corner.
        QCOMPARE(window.tabs()->geometry(), QRect(0, 0, 760, 512));
    }

    void everyControlAtItsPlaceWithItsCaption() {
        FakePlatform platform;
        MainWindow window(platform);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList rows =
            QString::fromUtf8(expected_controls).split('\n', Qt::SkipEmptyParts);
        for (const QString& row : rows) {
            // Fields are split on single spaces, and the caption is joined back from the sixth
            // field onward. For "1 按钮3 分组框1 16,408 80x32 作者店铺" the page index is 0, the place
            // 16,408, the size 80x32 and the caption 作者店铺. Empty pieces are kept, so runs of
            // spaces inside a caption come back intact.
            const QStringList f = row.split(' ');
            const int page = f[0].toInt() - 1;
            const QString name = f[1], parent = f[2];
            const QStringList place = f[3].split(','), size = f[4].split('x');
            const QString caption = f.mid(5).join(' ');
            // The page is shown before its control is looked up, since some pages have no controls
            // until they are reached.
            window.tabs()->setCurrentIndex(page);
            auto* control = window.page(page)->findChild<QWidget*>(name);
            QVERIFY2(control, qPrintable(name));
            const QPoint expected_place(place[0].toInt(), place[1].toInt());
            if (parent == "page") {
                // A control placed on the page is measured from the tab control, tab strip
                // included.
                QCOMPARE(control->mapTo(window.tabs(), QPoint(0, 0)), expected_place);
            } else {
                // For a group row, the direct parent must be that group, and the place is the
                // control's position inside it.
                QCOMPARE(control->parentWidget()->objectName(), parent);
                QCOMPARE(control->pos(), expected_place);
            }
            QCOMPARE(control->size(), QSize(size[0].toInt(), size[1].toInt()));
            if (!caption.isEmpty()) QCOMPARE(caption_of(control), caption);
        }
    }

    // The pages a user reaches from the keyboard are built then, whole: every control
    // shows, the focus goes on to the page's first control, and the controls have their
    // behaviour (a link of the last page, a window
    // opener of the fourth).
    void aPageReachedWithCtrlTabIsBuiltWhole() {
        FakePlatform platform;
        MainWindow window(platform);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget* last = window.tabs()->widget(7);
        // The last page has no child widgets at all until it is reached.
        QVERIFY(last->findChildren<QWidget*>().isEmpty());
        const QStringList rows =
            QString::fromUtf8(expected_controls).split('\n', Qt::SkipEmptyParts);
        // Ctrl+Tab from a control takes the focus to the first control of the next page.
        window.page(0)->findChild<QWidget*>("编辑框2")->setFocus();
        for (int page = 1; page < window.tabs()->count(); ++page) {
            // Ctrl+Tab is sent to whatever holds the focus, so each press starts from the control
            // the previous press reached.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(window.tabs()->currentIndex(), page);
            QWidget* focus = QApplication::focusWidget();
            // The focus must land on a control inside the new page, not on the page widget itself.
            QVERIFY(focus != window.tabs()->widget(page));
            QVERIFY(window.tabs()->widget(page)->isAncestorOf(focus));
            for (const QString& row : rows) {
                const QStringList f = row.split(' ');
                if (f[0].toInt() - 1 != page) continue;
                auto* control = window.tabs()->widget(page)->findChild<QWidget*>(f[1]);
                QVERIFY2(control, qPrintable(f[1]));
                // 透明标签44 stays hidden until an online check is asked for, so it is the only
                // control allowed to be hidden.
                QVERIFY2(control->isVisible() || f[1] == "透明标签44", qPrintable(f[1]));
            }
        }
        // A link on the last page must work once the page is built: Space on the focused picture
        // opens one address.
        last->findChild<QLabel*>("图片框5")->setFocus();
        QTest::keyClick(last->findChild<QLabel*>("图片框5"), Qt::Key_Space);
        QCOMPARE(platform.opened.size(), 1u);
        window.tabs()->widget(3)->findChild<QAbstractButton*>("按钮35")->click();
        QCOMPARE(open_windows_titled("倒计时模块生成").size(), 1);
        // The countdown window has no parent, so it is closed here rather than left open.
        open_windows_titled("倒计时模块生成")[0]->close();
    }

    // The program's own window makes its first page as it is first drawn: the page is in
    // the first picture, and the window then looks and reads exactly as one whose first
    // page was made with it.
    void aFirstPageMadeWhenFirstDrawnIsInTheFirstPicture() {
        FakePlatform platform;
        MainWindow made_with_window(platform);
        // The reference window is built with its first page in place and moved to 0,0, like the
        // window under test, so the two grabs can be compared pixel for pixel.
        made_with_window.move(0, 0);
        made_with_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&made_with_window));

        MainWindow window(platform, MainWindow::FirstPage::when_first_drawn);
        // Built this way, the first page has no child widgets until the window is first drawn.
        QVERIFY(window.tabs()->widget(0)->findChildren<QWidget*>().isEmpty());
        FirstPaintProbe probe(&window, "编辑框2");
        window.move(0, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // QTRY_VERIFY waits for the first paint event to be processed.
        QTRY_VERIFY(probe.painted);
        QVERIFY2(probe.control_shown, "the first picture was drawn without the page's controls");

        // Both the drawn picture and the focus-chain order must match the reference window
        // exactly.
        QCOMPARE(window.grab().toImage(), made_with_window.grab().toImage());
        QCOMPARE(reading_order(window.page(0)), reading_order(made_with_window.page(0)));
    }

    void onlineResultHiddenUntilAsked() {
        FakePlatform platform;
        MainWindow window(platform);
        window.show();
        window.tabs()->setCurrentIndex(1);
        // The online result label starts hidden, while the name box beside it is shown.
        QVERIFY(!window.page(1)->findChild<QWidget*>("透明标签44")->isVisible());
        QVERIFY(window.page(1)->findChild<QWidget*>("编辑框11")->isVisible());
    }

    void aboutPageFontsAndDescription() {
        FakePlatform platform;
        MainWindow window(platform);
        auto* links = window.page(7)->findChild<QGroupBox*>("分组框3");
        auto* details = window.page(7)->findChild<QGroupBox*>("分组框2");
        auto* description = window.page(7)->findChild<QLabel*>("透明标签27");
        QCOMPARE(links->font().pixelSize(), 16);
        QCOMPARE(details->font().pixelSize(), 16);
        QCOMPARE(description->font().pixelSize(), 12);
        // The description holds exactly four items, separated by blank lines with CRLF line
        // endings.
        const QStringList items = description->text().split("\r\n\r\n");
        QCOMPARE(items.size(), 4);
        QCOMPARE(items[0], QString("①软件名称：Pannorix"));
        QVERIFY(items[1].startsWith("②软件前言："));
        QVERIFY(items[2].startsWith("③软件注明："));
        QCOMPARE(items[3], QString("④作者承诺：本软件安全,绿色,快捷!"));
    }

    void openingButtonsKeepOneWindowEach() {
        FakePlatform platform;
        MainWindow window(platform);
        const struct {
            const char* button;
            int page;
            const char* title;
            QSize size;
        } openers[] = {
            {"按钮11", 2, "固定背景代码生成", {769, 508}},
            {"按钮14", 2, "删除所有分类", {373, 144}},
            {"按钮36", 3, "全屏轮播模块生成", {413, 628}},
            {"按钮38", 3, "全屏海报代码生成", {374, 380}},
            {"按钮35", 3, "倒计时模块生成", {412, 381}},
            {"按钮37", 4, "解决ps切片有白条", {380, 196}},
            {"按钮6", 5, "百度翻译", {1030, 398}},
            {"按钮15", 5, "HTML预览", {999, 669}},
            {"按钮5", 5, "屏幕取色器", {620, 401}},
        };
        for (const auto& opener : openers) {
            auto* button = window.page(opener.page)->findChild<QAbstractButton*>(opener.button);
            QVERIFY2(button, opener.button);
            // The second click must not open a second window.
            button->click();
            button->click();
            const QList<QWidget*> windows = open_windows_titled(opener.title);
            QCOMPARE(windows.size(), 1);
            // Each opened window is top-level and has the size listed for it.
            QCOMPARE(windows[0]->parentWidget(), nullptr);
            QCOMPARE(windows[0]->size(), opener.size);

            windows[0]->showMinimized();
            // Clicking again brings a minimized window back instead of opening another.
            button->click();
            QVERIFY(!windows[0]->isMinimized());

            QPointer<QWidget> first = windows[0];
            first->close();
            // Closing deletes the window, which the QPointer shows by turning null; the next click
            // must then make a new one.
            QTRY_VERIFY(first.isNull());
            button->click();
            QCOMPARE(open_windows_titled(opener.title).size(), 1);
            open_windows_titled(opener.title)[0]->close();
        }
    }

    void startupRunsItsStepsInOrderAndStartsTheCounterOnceTheAnswerIsClosed() {
        FakePlatform platform;
        const std::string version_url = pannorix::endpoints::version_url();
        // The version page served holds 1.6, the same version as in the window title.
        platform.serve(version_url, "<p>1.6</p>");
        MainWindow window(platform);
        bool counter_running_during_message = true;
        // The hook runs when a message box is shown and records whether the counter timer was
        // running at that moment.
        platform.on_message_box = [&] {
            counter_running_during_message = window.counter_timer()->isActive();
        };
        // The counter timer is idle until start() is called.
        QVERIFY(!window.counter_timer()->isActive());
        window.start();
        std::vector<std::string> expected{
            // The counter page loads with the window.
            "http_get " + pannorix::endpoints::counter_url(),
            "start_timer 3000",
            "write_file " + platform.data_dir + "pannorix.skn",
            "apply_skin " + platform.data_dir + "pannorix.skn",
            "http_get " + version_url,
        };
        // start() makes exactly these platform calls, in this order, before any HTTP answer
        // arrives.
        QCOMPARE(platform.calls, expected);

        // While the version page is on its way the window answers the user at once.
        window.page(2)->findChild<QAbstractButton*>("按钮14")->click();
        QCOMPARE(open_windows_titled("删除所有分类").size(), 1);
        open_windows_titled("删除所有分类")[0]->close();
        QVERIFY(platform.messages.empty());
        QVERIFY(!window.counter_timer()->isActive());

        // answer_http delivers the pending answers; only then does the version message appear.
        platform.answer_http();
        // The counter was still stopped while the message box was up, and it runs at a 1000 ms
        // interval only after that call returns.
        QVERIFY(!counter_running_during_message);
        QVERIFY(window.counter_timer()->isActive());
        QCOMPARE(window.counter_timer()->interval(), 1000);
        QCOMPARE(window.counter_timer()->objectName(), QString("时钟1"));
        expected.push_back("message_box 当前为最新版本.");
        QCOMPARE(platform.calls, expected);
        QCOMPARE(platform.messages[0].title, std::string("信息："));
        QCOMPARE(pannorix::testing::describe(platform.messages[0].style), std::string("ok"));
    }

    void startupWithoutNetworkAsksNothing() {
        FakePlatform platform;
        MainWindow window(platform);
        window.start();
        // With nothing served, no version page comes back, so no message is shown, yet the counter
        // still starts.
        platform.answer_http();
        QVERIFY(platform.messages.empty());
        QVERIFY(window.counter_timer()->isActive());
    }

    // The main window may be gone before the version page arrives: the check needs no
    // window and still answers, but nothing touches the window that was.
    void aLateAnswerAfterTheWindowIsGoneStartsNothing() {
        FakePlatform platform;
        platform.serve(pannorix::endpoints::version_url(), "<p>1.7</p>");
        auto window = std::make_unique<MainWindow>(platform);
        window->start();
        // The window is destroyed while its HTTP request is still pending.
        window.reset();
        platform.answer_http();
        // The version check still shows exactly one message after the window is gone.
        QCOMPARE(platform.messages.size(), std::size_t{1});
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
