// The generator windows: controls at their places, generate with and without the
// required choices, copy after the notice, and the integer entry of the height box.

#include <QtTest>

#include "base/text/gb18030.h"
#include "fake_platform.h"
#include "generators/carousel/carousel_code.h"
#include "generators/carousel/carousel_window.h"
#include "generators/countdown/countdown_window.h"
#include "generators/poster/poster_window.h"
#include "generators/snippets/background_window.h"
#include "generators/snippets/category_removal_window.h"
#include "generators/snippets/slice_fix_window.h"
#include "generators_ui_support.h"

using namespace pannorix;
using namespace pannorix::testing;

namespace {

// Turns a UTF-8 literal into a QString, for the Chinese object names and captions.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Fills the carousel's boxes 2 to 14 with "box2" ... "box14".
void fill_carousel_addresses(QWidget* window) {
    // Box n gets "box" followed by n, for example box 7 gets "box7". This lets the test tell which
    // box each value in the generated code came from.
    for (int box = 2; box <= 14; ++box) {
        const std::string name = "编辑框" + std::to_string(box);
        set_text(window, name.c_str(), QString("box%1").arg(box));
    }
}

}  // namespace

class GeneratorWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    // Builds each generator window on one fake platform and checks its title, client size, control
    // places and default texts. A control held in a group box has its place given relative to that
    // box.
    void windows_have_their_titles_sizes_and_controls() {
        FakePlatform platform;
        CategoryRemovalWindow removal(platform);
        QCOMPARE(removal.windowTitle(), u("删除所有分类"));
        QCOMPARE(removal.size(), QSize(373, 144));
        expect_places(&removal, {{"编辑框1", 8, 8, 352, 64},
                                 {"按钮1", 8, 80, 80, 32},
                                 {"按钮2", 96, 80, 80, 32},
                                 {"透明标签1", 192, 88, 184, 16}});
        // The note's caption keeps a CR LF pair between its two lines.
        QCOMPARE(caption_of(&removal, "透明标签1"), u("注：\r\n粘贴在导航CSS设置中即可。"));

        BackgroundWindow background(platform);
        QCOMPARE(background.windowTitle(), u("固定背景代码生成"));
        QCOMPARE(background.size(), QSize(769, 508));
        expect_places(&background, {{"图片框1", 8, 8, 304, 176},
                                    {"图片框2", 8, 272, 304, 200},
                                    {"图片框3", 328, 8, 424, 288},
                                    {"编辑框6", 328, 336, 416, 24},
                                    {"编辑框7", 328, 400, 320, 72},
                                    {"按钮5", 664, 400, 80, 32},
                                    {"按钮6", 664, 440, 80, 32}});
        // Each of the three picture boxes must hold a loaded pixmap.
        for (const char* picture : {"图片框1", "图片框2", "图片框3"}) {
            QVERIFY2(!control<QLabel>(&background, picture)->pixmap().isNull(), picture);
        }
        // The caption is two parts joined by 41 spaces.
        QCOMPARE(caption_of(&background, "透明标签34"),
                 u("图片地址：") + QString(41, ' ') + u("最佳尺寸1920*950px"));

        SliceFixWindow slice(platform);
        QCOMPARE(slice.windowTitle(), u("解决ps切片有白条"));
        QCOMPARE(slice.size(), QSize(380, 196));
        expect_places(&slice, {{"标签1", 16, 16, 344, 64},
                               {"编辑框1", 16, 88, 344, 24},
                               {"按钮1", 280, 128, 80, 32}});
        // Only the start of the label's long text is checked.
        QVERIFY(caption_of(&slice, "标签1").startsWith(u("就是给每张图片的代码  <img.... >")));

        CarouselWindow carousel(platform);
        QCOMPARE(carousel.windowTitle(), u("全屏轮播模块生成"));
        QCOMPARE(carousel.size(), QSize(413, 628));
        expect_places(&carousel, {{"分组框1", 7, 8, 392, 88},
                                  {"单选框3", 272, 24, 104, 16},
                                  {"编辑框1", 112, 48, 48, 20},
                                  {"分组框2", 7, 112, 392, 96},
                                  {"透明标签1", 17, 16, 64, 16},
                                  {"编辑框4", 88, 64, 289, 20},
                                  {"分组框3", 8, 224, 392, 272},
                                  {"编辑框5", 87, 24, 289, 20},
                                  {"透明标签13", 16, 240, 64, 16},
                                  {"编辑框14", 87, 240, 289, 20},
                                  {"编辑框15", 8, 512, 304, 80},
                                  {"按钮1", 320, 512, 80, 32},
                                  {"按钮2", 320, 560, 80, 32}});
        // 编辑框14's place of 87,240 is relative to 分组框3, which holds it.
        QCOMPARE(control<QWidget>(&carousel, "编辑框14")->parentWidget()->objectName(),
                 u("分组框3"));
        QCOMPARE(caption_of(&carousel, "透明标签12"), u("图片链接⑤"));

        PosterWindow poster(platform);
        QCOMPARE(poster.windowTitle(), u("全屏海报代码生成"));
        QCOMPARE(poster.size(), QSize(374, 380));
        expect_places(&poster, {{"单选框4", 144, 8, 64, 24},
                                {"单选框5", 248, 8, 48, 24},
                                {"分组框1", 8, 56, 352, 72},
                                {"单选框2", 148, 16, 56, 24},
                                {"编辑框1", 136, 40, 40, 24},
                                {"编辑框3", 80, 40, 256, 24},
                                {"编辑框4", 8, 224, 352, 72},
                                {"按钮1", 184, 312, 80, 32},
                                {"按钮2", 280, 312, 80, 32}});
        QCOMPARE(caption_of(&poster, "编辑框4"), u("/代码区"));

        CountdownWindow countdown(platform);
        QCOMPARE(countdown.windowTitle(), u("倒计时模块生成"));
        QCOMPARE(countdown.size(), QSize(412, 381));
        expect_places(&countdown, {{"编辑框1", 96, 16, 288, 24},
                                   {"编辑框4", 16, 208, 368, 88},
                                   {"按钮1", 16, 312, 80, 32},
                                   {"透明标签7", 200, 320, 192, 16}});
        // The countdown boxes start with their default texts, and the output box starts empty.
        QCOMPARE(caption_of(&countdown, "编辑框1"), u("http://XX.jpg"));
        QCOMPARE(caption_of(&countdown, "编辑框2"), u("2013-12-31 00:00:00"));
        QCOMPARE(caption_of(&countdown, "编辑框3"), u("亲,活动已经结束了哦."));
        QCOMPARE(caption_of(&countdown, "编辑框4"), QString());
    }

    // The first click has a height but no width choice, and the second has a width but an empty
    // height. Both give the same prompt, and the output box keeps "kept". Once both are given, no
    // new message appears and the box is replaced.
    void carousel_prompts_and_keeps_the_box_until_width_and_height_are_given() {
        FakePlatform platform;
        CarouselWindow window(platform);
        auto* output = control<QPlainTextEdit>(&window, "编辑框15");
        output->setPlainText("kept");
        fill_carousel_addresses(&window);

        set_text(&window, "编辑框1", "400");
        click(&window, "按钮1");  // no width
        control<QRadioButton>(&window, "单选框2")->setChecked(true);
        set_text(&window, "编辑框1", "");
        click(&window, "按钮1");  // no height
        QCOMPARE(platform.messages.size(), 2u);
        for (const ShownMessage& message : platform.messages) {
            QCOMPARE(message.text, "请选择轮播宽度或输入高度");
            QCOMPARE(message.title, "提示");
            QCOMPARE(pannorix::testing::describe(message.style), std::string("ok, information"));
        }
        QCOMPARE(output->toPlainText(), QString("kept"));

        set_text(&window, "编辑框1", "400");
        click(&window, "按钮1");
        QCOMPARE(platform.messages.size(), 2u);
        // 单选框2 is expected to give FullWidth::px1680. Boxes 2 to 4 fill the three leading fields,
        // and the loop fills pictures and links from alternating boxes: k=0 takes box5 and box6,
        // and k=4 takes box13 and box14.
        CarouselInput expected{FullWidth::px1680, "400", "box2", "box3", "box4", {}, {}};
        for (int k = 0; k < 5; ++k) {
            expected.pictures[k] = "box" + std::to_string(5 + 2 * k);
            expected.links[k] = "box" + std::to_string(6 + 2 * k);
        }
        // The code goes through to_utf8 into a QString, and its CR LF pairs become LF to match
        // what the text edit stores.
        const QString code = QString::fromUtf8(to_utf8(make_carousel_code(expected).code));
        QCOMPARE(output->toPlainText(), QString(code).replace("\r\n", "\n"));
    }

    // Each case gives the keys typed, the text before leaving and the text after. While typing,
    // non-digits are dropped and at most three characters are kept: "4a0b0" gives "400" and
    // "12345" gives "123". On leaving, the text is read as a number, and "0" or a lone "-" leaves
    // the box empty.
    void height_box_takes_three_digits_and_reads_as_a_number_on_leaving() {
        const struct {
            const char* keys;
            const char* typed;
            const char* left;
        } cases[] = {
            {"007", "007", "7"}, {"0", "0", ""},          {"-", "-", ""},
            {"-5", "-5", "-5"},  {"4a0b0", "400", "400"}, {"12345", "123", "123"},
        };
        FakePlatform platform;
        CarouselWindow window(platform);
        for (const auto& c : cases) {
            // The box is cleared before each case, so one case's keys are not added to the last
            // one's.
            set_text(&window, "编辑框1", "");
            type_into(&window, "编辑框1", c.keys);
            QCOMPARE(control<QLineEdit>(&window, "编辑框1")->text(), QString(c.typed));
            leave(&window, "编辑框1");
            QCOMPARE(control<QLineEdit>(&window, "编辑框1")->text(), QString(c.left));
        }
        // "0" left as empty: generating then gives the prompt.
        set_text(&window, "编辑框1", "0");
        leave(&window, "编辑框1");
        control<QRadioButton>(&window, "单选框1")->setChecked(true);
        click(&window, "按钮1");
        QCOMPARE(platform.messages.size(), 1u);
    }

    // 单选框1 with height 500 is expected to give FullWidth::px1920, and every other input stays at
    // its default.
    void copy_shows_the_notice_before_the_clipboard_changes() {
        FakePlatform platform;
        platform.clipboard = "before";
        CarouselWindow window(platform);
        control<QRadioButton>(&window, "单选框1")->setChecked(true);
        set_text(&window, "编辑框1", "500");
        click(&window, "按钮1");

        std::string clipboard_during_notice;
        // The hook runs while the notice is shown. A clipboard that still reads "before" at that
        // point shows that the copy happens only after the notice.
        platform.on_message_box = [&] { clipboard_during_notice = platform.clipboard; };
        click(&window, "按钮2");
        QCOMPARE(clipboard_during_notice, std::string("before"));
        QCOMPARE(platform.messages.back().text, "复制成功,ctrl+v粘贴即可.");
        QCOMPARE(platform.messages.back().title, "恭喜");
        QCOMPARE(pannorix::testing::describe(platform.messages.back().style), std::string("ok"));
        // The generated code is copied with its own CR LF line ends.
        CarouselInput input;
        input.width = FullWidth::px1920;
        input.height = "500";
        QCOMPARE(platform.clipboard, to_utf8(make_carousel_code(input).code));

        // What the box holds when the notice closes is copied, an edit included.
        auto* output = control<QPlainTextEdit>(&window, "编辑框15");
        // Editing the box from inside the notice hook shows that the box is read after the notice
        // closes, and the edited LF text goes to the clipboard as it is.
        platform.on_message_box = [output] { output->setPlainText(u("改过的\n代码")); };
        click(&window, "按钮2");
        QCOMPARE(platform.clipboard, "改过的\n代码");
    }

    void poster_needs_shop_kind_width_and_height() {
        FakePlatform platform;
        PosterWindow window(platform);
        // Copying before generating copies the default text.
        click(&window, "按钮2");  // before any generation the default text is copied
        QCOMPARE(platform.clipboard, "/代码区");

        auto* height = control<QLineEdit>(&window, "编辑框1");
        type_into(&window, "编辑框1", "abcd");
        // This height box keeps any characters, not only digits. It is capped at three, so "abcd"
        // becomes "abc".
        QCOMPARE(height->text(), QString("abc"));  // any three characters
        control<QRadioButton>(&window, "单选框1")->setChecked(true);
        // The prompt leaves the output box at its default text.
        click(&window, "按钮1");  // no shop kind
        QCOMPARE(platform.messages.back().text, "请选择店铺类型及全屏海报宽度,高度!");
        QCOMPARE(platform.messages.back().title, "提示");
        QCOMPARE(pannorix::testing::describe(platform.messages.back().style),
                 std::string("ok, information"));
        QCOMPARE(output_of(&window, "编辑框4"), u("/代码区"));

        // The two radio groups are independent.
        control<QRadioButton>(&window, "单选框5")->setChecked(true);
        // Checking 单选框5 does not uncheck 单选框1, so they belong to different groups.
        QVERIFY(control<QRadioButton>(&window, "单选框1")->isChecked());
        control<QRadioButton>(&window, "单选框3")->setChecked(true);
        set_text(&window, "编辑框2", "P.jpg");
        set_text(&window, "编辑框3", "L.htm");
        click(&window, "按钮1");
        const QString code = output_of(&window, "编辑框4");
        QVERIFY(code.contains("left:-720px"));
        // The height goes into the code as typed, letters included.
        QVERIFY(code.contains("height:abcpx"));
        QVERIFY(code.contains("<a href=\"L.htm\""));
        QVERIFY(code.contains("<img src=\"P.jpg\""));
        click(&window, "按钮2");
        // The copy ends with "</div>" followed directly by a newline.
        QVERIFY(QString::fromStdString(platform.clipboard).endsWith("</div>\n"));
    }

    void countdown_generates_from_its_default_texts() {
        FakePlatform platform;
        CountdownWindow window(platform);
        // The output box is still empty, so the clipboard gets the empty string, yet the notice is
        // still shown.
        click(&window, "按钮2");
        QCOMPARE(platform.clipboard, "");
        QCOMPARE(platform.messages.size(), 1u);  // the notice all the same

        click(&window, "按钮1");
        const QString code = output_of(&window, "编辑框4");
        // The code is checked by its 22 newlines and by the three default texts placed inside it.
        QCOMPARE(code.count('\n'), 22);
        QVERIFY(code.contains("url(http://XX.jpg);"));
        QVERIFY(code.contains("'endTime': '2013-12-31 00:00:00','interval'"));
        QVERIFY(code.contains(u("<div class=\"ks-countdown-end\">亲,活动已经结束了哦.</div>")));
    }

    void snippet_windows_replace_their_output_and_copy_it() {
        FakePlatform platform;
        CategoryRemovalWindow removal(platform);
        click(&removal, "按钮1");
        // Clicking twice still gives one copy of the text, because the output is replaced and not
        // appended.
        click(&removal, "按钮1");
        QCOMPARE(output_of(&removal, "编辑框1"),
                 QString(".all-cats{background:none;}.all-cats{display:none;}"));

        BackgroundWindow background(platform);
        // An empty address gives url() with nothing inside it, and the address set next goes in as
        // it is, space and parentheses included.
        click(&background, "按钮5");
        QCOMPARE(output_of(&background, "编辑框7"),
                 QString("body{background-image:url();background-repeat:no-repeat;"
                         "background-position:center;background-attachment:fixed;}"));
        set_text(&background, "编辑框6", u("a (b).jpg"));
        click(&background, "按钮5");
        QVERIFY(
            output_of(&background, "编辑框7").startsWith("body{background-image:url(a (b).jpg);"));

        SliceFixWindow slice(platform);
        // The slice button copies 编辑框1's text straight to the clipboard: first its default text,
        // then the empty string once the box is cleared.
        click(&slice, "按钮1");
        QCOMPARE(platform.clipboard, "<img style=\"display:block;\" ");
        set_text(&slice, "编辑框1", "");
        click(&slice, "按钮1");
        QCOMPARE(platform.clipboard, "");
    }
};

QTEST_MAIN(GeneratorWindowsTest)
#include "generators_windows_test.moc"
