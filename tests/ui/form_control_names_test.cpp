// What screen readers read for the controls of a layout table: which label names an
// entry, chosen by where the labels stand, and names that follow what the user sees.

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>
#include <vector>

#include "ui/form/accessibility_factory.h"
#include "ui/form/control_factory.h"
#include "ui/form/labelled_controls.h"
#include "ui/form/window_controls.h"
#include "ui/widgets/clickable_label.h"
#include "ui/widgets/colour_picker_button.h"
#include "ui/widgets/sub_window.h"

using namespace pannorix;
using enum ControlKind;

namespace {

// One case for label_in_front: the rows of a form as they would be laid out, the name of the row
// to be named, and the name of the label expected to name it.
struct LabelCase {
    // Printed in the failure message, so a failing case says which placement rule it tests.
    const char* what;
    std::vector<ControlRow> rows;
    // Matched against the rows' names, and must be one of them, because the loop below
    // dereferences the search result without checking it.
    const char* control;
    const char* expected_label;  // nullptr: none
};

// Reads the Name text of the widget's interface without checking it for null, so every widget
// passed here must have an accessible interface.
QString spoken_name(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

}  // namespace

// Each private slot is one test; the first works on row descriptions alone, and the other two
// build real widgets from rows and ask Qt's accessibility layer about them.
class FormControlNamesTest : public QObject {
    Q_OBJECT
  private slots:
    // Only label_in_front is exercised here, with no widgets: it sees each case's rows and the
    // target row, and returns a pointer into the rows or null. In "the nearer of two labels", 标签1
    // spans x 0 to 30 and 标签2 spans x 40 to 70, with the box at x 80, so 标签2 is the one expected.
    void label_in_front_is_chosen_by_place() {
        const LabelCase cases[] = {
            {"on its row, to the left",
             {{"标签1", transparent_label, nullptr, "高度", 16, 40, 64, 24},
              {"编辑框1", line_edit, nullptr, "", 88, 40, 100, 24}},
             "编辑框1",
             "标签1"},
            {"a label wider than its place reaching into the box",
             {{"标签1", transparent_label, nullptr, "颜色", 16, 64, 112, 24},
              {"颜色选择器1", colour_picker, nullptr, "", 120, 64, 64, 24}},
             "颜色选择器1",
             "标签1"},
            {"the nearer of two labels on the left",
             {{"标签1", transparent_label, nullptr, "远", 0, 40, 30, 24},
              {"标签2", transparent_label, nullptr, "近", 40, 40, 30, 24},
              {"编辑框1", line_edit, nullptr, "", 80, 40, 100, 24}},
             "编辑框1",
             "标签2"},
            {"the left before the one above",
             {{"标签1", transparent_label, nullptr, "上", 88, 10, 100, 24},
              {"标签2", transparent_label, nullptr, "左", 16, 40, 64, 24},
              {"编辑框1", line_edit, nullptr, "", 88, 40, 100, 24}},
             "编辑框1",
             "标签2"},
            {"just above when none is on the left",
             {{"标签1", transparent_label, nullptr, "图片地址：", 328, 312, 416, 16},
              {"编辑框1", line_edit, nullptr, "", 328, 336, 416, 24}},
             "编辑框1",
             "标签1"},
            {"a label far to the left is another field's hint",
             {{"标签1", transparent_label, nullptr, "例如", 264, 312, 96, 16},
              {"编辑框1", line_edit, nullptr, "", 424, 312, 120, 16}},
             "编辑框1",
             nullptr},
            {"a label below is not in front",
             {{"编辑框1", line_edit, nullptr, "", 16, 40, 100, 24},
              {"标签1", transparent_label, nullptr, "下", 16, 70, 100, 24}},
             "编辑框1",
             nullptr},
            {"hidden and empty labels name nothing",
             {{"标签1", transparent_label, nullptr, "", 16, 40, 64, 24},
              {"标签2", transparent_label, nullptr, "隐藏", 16, 40, 64, 24, false, 0, true},
              {"编辑框1", line_edit, nullptr, "", 88, 40, 100, 24}},
             "编辑框1",
             nullptr},
            {"a label in a frame names a box on the page beside it",
             {{"分组框1", group_box, nullptr, "", 8, 24, 300, 300},
              {"标签2", transparent_label, "分组框1", "文字颜色", 16, 136, 96, 24},
              {"颜色选择器2", colour_picker, nullptr, "", 128, 160, 64, 24}},
             "颜色选择器2",
             "标签2"},
            {"the same place inside and outside a frame differ",
             {{"分组框1", group_box, nullptr, "", 8, 24, 300, 300},
              {"标签1", transparent_label, nullptr, "页面上", 24, 136, 96, 24},
              {"颜色选择器2", colour_picker, nullptr, "", 128, 160, 64, 24}},
             "颜色选择器2",
             nullptr},
            {"a listed label stands below its box",
             {{"透明标签41", transparent_label, nullptr, "例如：kd36旗舰店", 264, 312, 96, 16},
              {"编辑框11", line_edit, nullptr, "", 424, 312, 120, 16},
              {"透明标签45", transparent_label, nullptr, "阿里旺旺用户名", 424, 336, 88, 16}},
             "编辑框11",
             "透明标签45"},
            {"a listed label stands on the right, past one just above",
             {{"透明标签21", transparent_label, nullptr, "图标地址", 16, 296, 360, 24},
              {"编辑框5", integer_edit, nullptr, "", 16, 328, 80, 24},
              {"透明标签28", transparent_label, nullptr, "所有分类下多余", 112, 336, 160, 16}},
             "编辑框5",
             "透明标签28"},
            {"a listing applies only where its label is",
             {{"透明标签4", transparent_label, nullptr, "阴影图片", 16, 64, 64, 16},
              {"编辑框4", line_edit, nullptr, "", 88, 64, 289, 20}},
             "编辑框4",
             "透明标签4"},
            {"a code box is known by what it holds",
             {{"标签1", transparent_label, nullptr, "活动结束后出现文字", 16, 176, 120, 24},
              {"编辑框4", output_edit, nullptr, "", 16, 208, 368, 88}},
             "编辑框4",
             nullptr},
            {"a button is read by its caption",
             {{"标签1", transparent_label, nullptr, "说明", 16, 40, 64, 24},
              {"按钮1", button, nullptr, "生成", 88, 40, 80, 24}},
             "按钮1",
             nullptr},
        };
        // Names are compared as decoded UTF-8 QStrings, so the Chinese row names match regardless
        // of how the byte strings are stored.
        for (const LabelCase& c : cases) {
            const auto control =
                std::find_if(c.rows.begin(), c.rows.end(), [&](const ControlRow& r) {
                    return QString::fromUtf8(r.name) == QString::fromUtf8(c.control);
                });
            // The whole row list is passed, because the choice depends on every other row's place,
            // visibility and frame, not just the target's.
            const ControlRow* label = label_in_front(c.rows, *control);
            const QString found = label ? QString::fromUtf8(label->name) : QString();
            // When no label is found the result is an empty QString, and an expected nullptr
            // becomes an empty text, so "none" cases pass only when nothing is chosen.
            QVERIFY2(found == QString::fromUtf8(c.expected_label ? c.expected_label : ""),
                     qPrintable(QString("%1: chose %2").arg(c.what, found)));
        }
    }

    // Unlike the first test, create_controls builds real widgets on a plain QWidget, and the names
    // are checked through QAccessible as a screen reader would get them, including after texts and
    // colours change.
    void names_follow_what_the_user_sees() {
        const ControlRow rows[] = {
            {"分组框1", group_box, nullptr, "", 0, 0, 300, 200},
            {"标签1", transparent_label, "分组框1", "高度", 16, 40, 64, 24},
            {"编辑框1", line_edit, "分组框1", "", 88, 40, 100, 24},
            {"标签2", transparent_label, nullptr, "文字颜色", 16, 80, 64, 24},
            {"颜色选择器1", colour_picker, nullptr, "", 88, 80, 64, 24},
            {"标签3", transparent_label, nullptr, "", 16, 120, 200, 16},
            {"编辑框2", output_edit, nullptr, "", 16, 140, 200, 50},
        };
        QWidget form;
        create_controls(&form, rows);

        // The box and its label share the frame 分组框1 and a row, so the label's caption becomes the
        // spoken name, while the control's own object name is kept as its description.
        auto* box = control<QLineEdit>(form, "编辑框1");
        QCOMPARE(spoken_name(box), QString("高度"));
        QCOMPARE(box->accessibleDescription(), QString("编辑框1"));
        // Exactly one Label relation is expected, and it must point at the very 标签1 widget, not at
        // a copy of its text.
        const auto relations =
            QAccessible::queryAccessibleInterface(box)->relations(QAccessible::Label);
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations.first().first->object(), control<QLabel>(form, "标签1"));
        // The label's text is read as it is now, not as it was at creation.
        control<QLabel>(form, "标签1")->setText("宽度");
        QCOMPARE(spoken_name(box), QString("宽度"));

        // 标签3 starts empty and speaks nothing; its name must pick up later setText calls, as a
        // status line that changes would.
        auto* changing = control<QLabel>(form, "标签3");
        QCOMPARE(spoken_name(changing), QString());
        changing->setText("放大倍数:10");
        QCOMPARE(spoken_name(changing), QString("放大倍数:10"));

        // The picker is named by the label to its left, followed by its colour as # and six
        // upper-case hex digits: black at creation, then 0x33, 0x99, 0xff reads #3399FF.
        auto* picker = control<ColourPickerButton>(form, "颜色选择器1");
        QCOMPARE(spoken_name(picker), QString("文字颜色 #000000"));
        picker->setColour(QColor(0x33, 0x99, 0xff));
        QCOMPARE(spoken_name(picker), QString("文字颜色 #3399FF"));

        // The output box gets a fixed name for what it holds rather than a label's caption, as the
        // "code box" case above also expects.
        QCOMPARE(spoken_name(control<QWidget>(form, "编辑框2")), QString("生成的代码"));
    }

    // The accessibility factory is installed before the window and its controls are created, so
    // the interfaces queried below can come from it and carry the Button and Link roles.
    void pressable_pictures_and_links_read_as_such() {
        install_accessibility_factory();
        // The two rows that end in true are the ones checked below as pressable; 图片框2 lacks that
        // value and must not read as a button.
        const ControlRow rows[] = {
            {"图片框1", picture_box, nullptr, "", 0, 0, 88, 31, true},
            {"超级链接框1", hyperlink, nullptr, "设计论坛", 0, 40, 176, 16, true},
            {"图片框2", picture_box, nullptr, "", 0, 60, 88, 31},
            {"外形框1", shape_box, nullptr, "", 0, 100, 88, 31},
        };
        // The sub-window itself must read as a Window named by its title, so a screen reader can
        // announce the frame before its controls.
        SubWindow window("窗口", 200, 100);
        create_controls(&window, rows);

        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window);
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), QString("窗口"));

        const struct {
            const char* control;
            QAccessible::Role role;
        } pressable[] = {{"图片框1", QAccessible::Button}, {"超级链接框1", QAccessible::Link}};
        // For each pressable control the role is checked, then the accessible press action is
        // triggered, which must emit pressed exactly once, as a click would.
        for (const auto& p : pressable) {
            auto* label = control<ClickableLabel>(window, p.control);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
            QCOMPARE(iface->role(), p.role);
            QAccessibleActionInterface* actions = iface->actionInterface();
            QVERIFY(actions);
            QSignalSpy pressed(label, &ClickableLabel::pressed);
            actions->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(pressed.count(), 1);
        }
        QCOMPARE(spoken_name(control<QWidget>(window, "超级链接框1")), QString("设计论坛"));
        // A picture that does nothing stays a picture.
        QVERIFY(
            QAccessible::queryAccessibleInterface(control<QWidget>(window, "图片框2"))->role() !=
            QAccessible::Button);
    }
};

// QTEST_MAIN creates the application and runs each private slot; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(FormControlNamesTest)
#include "form_control_names_test.moc"
