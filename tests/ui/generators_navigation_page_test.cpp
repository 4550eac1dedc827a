// The navigation page of the main window: its controls, generate and copy, the integer
// entry boxes and the preview labels with the main window's restore on mouse movement.

#include <QTabWidget>
#include <QtTest>

#include "app/main_window/main_window.h"
#include "base/text/gb18030.h"
#include "fake_platform.h"
#include "generators/navigation/navigation_css.h"
#include "generators_ui_support.h"
#include "ui/widgets/colour_picker_button.h"

using namespace pannorix;
using namespace pannorix::testing;

namespace {

// Builds the picker's object name from its number, so picker 3 becomes "颜色选择器3", and sets the
// colour straight on the button without any mouse step.
void set_colour(QWidget* page, int picker, QColor colour) {
    const std::string name = "颜色选择器" + std::to_string(picker);
    control<ColourPickerButton>(page, name.c_str())->setColour(colour);
}

// Returns the label's Window colour (background) and WindowText colour (text) as one pair, so a
// single QCOMPARE checks both colours.
QPair<QColor, QColor> colours_of(QWidget* page, const char* label) {
    const QPalette palette = control<QLabel>(page, label)->palette();
    return {palette.color(QPalette::Window), palette.color(QPalette::WindowText)};
}

}  // namespace

class NavigationPageTest : public QObject {
    Q_OBJECT

  private slots:
    // Each test gets a new fake platform and main window, so no clipboard, messages or colours
    // carry over from the test before. Page 0 is the navigation page. The platform is made first
    // because the window is built on it.
    void init() {
        platform_ = std::make_unique<FakePlatform>();
        window_ = std::make_unique<MainWindow>(*platform_);
        page_ = window_->page(0);
    }

    // Tears down in the reverse of init's order, so the window goes before the platform it was
    // built on.
    void cleanup() {
        window_.reset();
        platform_.reset();
    }

    // The places are looked up under 分组框1, so each place is relative to that group box. Box 4
    // takes at most 2 characters and box 5 at most 3. All 18 pickers start at colour value 0.
    void controls_stand_at_their_places() {
        expect_places(control<QWidget>(page_, "分组框1"), {{"颜色选择器3", 120, 16, 64, 24},
                                                           {"颜色选择器18", 312, 208, 64, 24},
                                                           {"编辑框2", 144, 240, 232, 24},
                                                           {"编辑框3", 144, 272, 232, 24},
                                                           {"编辑框5", 16, 328, 80, 24},
                                                           {"编辑框4", 16, 368, 80, 24},
                                                           {"标签1", 392, 16, 120, 32},
                                                           {"标签4", 512, 56, 120, 32}});
        QCOMPARE(control<QLineEdit>(page_, "编辑框4")->maxLength(), 2);
        QCOMPARE(control<QLineEdit>(page_, "编辑框5")->maxLength(), 3);
        for (int n = 1; n <= 18; ++n) {
            const std::string name = "颜色选择器" + std::to_string(n);
            QCOMPARE(control<ColourPickerButton>(page_, name.c_str())->colourValue(), 0);
        }
        QCOMPARE(caption_of(page_, "按钮1"), QString::fromUtf8("CSS生成"));
        QCOMPARE(caption_of(page_, "按钮2"), QString::fromUtf8("一键复制"));
    }

    // Copy works before any generation and takes whatever the box holds. Generating twice leaves
    // one stylesheet, because the output is replaced and not appended. There are two messages, one
    // notice for each copy.
    void generate_replaces_the_output_and_copy_keeps_its_line_ends() {
        auto* output = control<QPlainTextEdit>(page_, "编辑框1");
        output->setPlainText("typed by the user");
        click(page_, "按钮2");  // the notice even for whatever the box holds
        QCOMPARE(platform_->clipboard, "typed by the user");

        click(page_, "按钮1");
        click(page_, "按钮1");
        const std::string css = make_navigation_css({});
        // The text edit holds LF line ends, so the expected CSS has its CR LF pairs turned into LF
        // before the comparison.
        QCOMPARE(output->toPlainText(), QString::fromStdString(css).replace("\r\n", "\n"));
        click(page_, "按钮2");
        // The clipboard gets make_navigation_css({}) byte for byte, CR LF pairs included, which is
        // 1308 bytes. It does not get the box's LF-only text.
        QCOMPARE(platform_->clipboard.size(), 1308u);
        QCOMPARE(platform_->clipboard, css);
        QCOMPARE(platform_->messages.size(), 2u);
    }

    // Picker 3 shows up three times as lowercase hex, and picker 10 sets both the popup background
    // and its top border.
    void generate_reads_pickers_and_boxes() {
        set_colour(page_, 3, QColor(255, 128, 5));
        set_colour(page_, 10, QColor(0, 0, 255));
        // Box 4 takes at most two characters, so the x is not kept, and -5 stays negative in the
        // padding.
        type_into(page_, "编辑框4", "-5x");
        leave(page_, "编辑框4");
        // Leaving box 5 with "0" empties it, so the margin reads "0 0 px 0" with no number in it.
        type_into(page_, "编辑框5", "0");
        leave(page_, "编辑框5");
        // The address goes into url() exactly as it is, with its space, quote and parentheses
        // unescaped.
        set_text(page_, "编辑框2", "a b\"(c).png");
        click(page_, "按钮1");
        const QString css = output_of(page_, "编辑框1");
        QCOMPARE(css.count("#ff8005"), 3);
        QVERIFY(css.contains(".popup-content{background:#0000ff;}"));
        QVERIFY(css.contains("border-top:solid 1px #0000ff;"));
        QVERIFY(css.contains(".menu-list .menu{margin:0;padding:0px -5px;}"));
        QVERIFY(css.contains(".popup-content .cats-tree{margin:0 0 px 0;}"));
        QVERIFY(css.contains("url(a b\"(c).png)"));
        // On leaving, the box is read as a number, so the leading zeros go: "007" becomes "7".
        type_into(page_, "编辑框5", "007");
        leave(page_, "编辑框5");
        QCOMPARE(control<QLineEdit>(page_, "编辑框5")->text(), QString("7"));
    }

    // Moving over a label gives it its hover colours. The labels stay that way until movement over
    // the page's own surface, meaning the group box or the page, puts back their normal colours.
    // Any picker left at 0 gives black.
    void preview_labels_hover_and_the_window_surface_restores_them() {
        const QColor red(255, 0, 0), white(255, 255, 255), green(0, 128, 0), blue(0, 0, 255);
        set_colour(page_, 8, red);  // 标签1 hover background
        set_colour(page_, 9, white);
        set_colour(page_, 3, green);  // 标签2 normal background
        set_colour(page_, 6, blue);   // 标签2 hover background

        move_pointer_over(control<QLabel>(page_, "标签1"));
        QCOMPARE(colours_of(page_, "标签1"), qMakePair(red, white));
        // Hovering 标签2 does not restore 标签1.
        move_pointer_over(control<QLabel>(page_, "标签2"));
        QCOMPARE(colours_of(page_, "标签2").first, blue);
        QCOMPARE(colours_of(page_, "标签1"), qMakePair(red, white));  // left in hover

        // A picker change shows only at the next movement.
        set_colour(page_, 1, QColor(1, 2, 3));
        QCOMPARE(colours_of(page_, "标签1").first, red);

        // Movement over a control that handles the mouse itself restores nothing.
        move_pointer_over(control<QWidget>(page_, "按钮1"));
        QCOMPARE(colours_of(page_, "标签1").first, red);

        // After the restore, 标签1 takes picker 1 as its background with black text, 标签2 takes
        // green, and 标签3, whose pickers were never set, is black on black.
        move_pointer_over(control<QWidget>(page_, "分组框1"));
        QCOMPARE(colours_of(page_, "标签1"), qMakePair(QColor(1, 2, 3), QColor(Qt::black)));
        QCOMPARE(colours_of(page_, "标签2"), qMakePair(green, QColor(Qt::black)));
        QCOMPARE(colours_of(page_, "标签3"), qMakePair(QColor(Qt::black), QColor(Qt::black)));

        // With its pickers untouched, 标签4's hover colours are black. Picker 5 then shows as its
        // normal background once the pointer moves over the page itself.
        move_pointer_over(control<QLabel>(page_, "标签4"));
        QCOMPARE(colours_of(page_, "标签4"), qMakePair(QColor(Qt::black), QColor(Qt::black)));
        set_colour(page_, 5, white);
        move_pointer_over(page_);
        QCOMPARE(colours_of(page_, "标签4").first, white);
    }

  private:
    std::unique_ptr<FakePlatform> platform_;
    std::unique_ptr<MainWindow> window_;
    // Points into window_ and is not owned by the test. It is valid from init until cleanup resets
    // the window.
    QWidget* page_ = nullptr;
};

QTEST_MAIN(NavigationPageTest)
#include "generators_navigation_page_test.moc"
