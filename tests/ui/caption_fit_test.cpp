// Every caption fits the box its control gives it, at every scale the desktop may use: the
// test runs once per scale (QT_SCALE_FACTOR). Captions keep their boxes; where a text
// would not fit, its font is made to fit.

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTabWidget>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/counter/counter_loader.h"
#include "app/main_window/main_window.h"
#include "app/platform/interface_font.h"
#include "base/endpoints/endpoints.h"
#include "fake_platform.h"
#include "generators/carousel/carousel_window.h"
#include "generators/countdown/countdown_window.h"
#include "generators/poster/poster_window.h"
#include "generators/snippets/background_window.h"
#include "generators/snippets/category_removal_window.h"
#include "generators/snippets/slice_fix_window.h"
#include "picker_fake_screen.h"
#include "tools/picker/colour_picker_window.h"
#include "ui/form/window_controls.h"

using namespace pannorix;
using pannorix::testing::FakePlatform;
using pannorix::testing::FakeScreen;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

QString where(const QWidget* control) {
    return control->window()->windowTitle() + " / " + control->objectName();
}

// The width a control leaves for its caption, or -1 where it shows none.
int caption_space(const QWidget* control) {
    if (auto* box = qobject_cast<const QGroupBox*>(control)) {
        if (box->title().isEmpty()) return -1;
        // The frame's label sits inside its left and right margin.
        return box->width() - 2 * box->style()->pixelMetric(QStyle::PM_LayoutLeftMargin) / 2;
    }
    if (auto* check = qobject_cast<const QAbstractButton*>(control)) {
        if (check->text().isEmpty()) return -1;
        QStyleOptionButton option;
        option.initFrom(check);
        if (qobject_cast<const QRadioButton*>(check)) {
            return check->style()
                ->subElementRect(QStyle::SE_RadioButtonContents, &option, check)
                .width();
        }
        if (qobject_cast<const QCheckBox*>(check)) {
            return check->style()
                ->subElementRect(QStyle::SE_CheckBoxContents, &option, check)
                .width();
        }
        // A push button's caption stays inside its frame.
        const int frame = check->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, check);
        return check->width() - 2 * frame;
    }
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty() || label->wordWrap()) return -1;
        return label->contentsRect().width() - 2 * label->margin();
    }
    return -1;
}

QString caption_of(const QWidget* control) {
    if (auto* box = qobject_cast<const QGroupBox*>(control)) return box->title();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    return {};
}

// Every control below `window` whose caption is wider than its space, with both widths.
QStringList cut_captions(QWidget* window) {
    QStringList cut;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const int space = caption_space(control);
        if (space < 0) continue;
        const QString caption = caption_of(control);
        int width = 0;
        for (const QString& line : caption.split('\n')) {
            width = std::max(width, QFontMetrics(control->font()).horizontalAdvance(line));
        }
        if (width > space) {
            cut << QString("%1 \"%2\": %3 > %4").arg(where(control), caption).arg(width).arg(space);
        }
    }
    // A label of several lines, wrapped or broken in its text, fits when its lines fit its
    // height. Where no readable size lets them, its first line shows whole from the top
    // and the whole text is its tooltip.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const bool wrapped = label->wordWrap();
        if (label->text().isEmpty() || (!wrapped && !label->text().contains('\n'))) continue;
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        const int height =
            metrics
                .boundingRect(QRect(0, 0, room.width(), 10000),
                              (wrapped ? Qt::TextWordWrap : 0) | label->alignment(), label->text())
                .height();
        const bool first_line_whole = !wrapped && (label->alignment() & Qt::AlignTop) &&
                                      metrics.height() <= room.height() &&
                                      label->toolTip() == label->text();
        if (height > room.height() && !first_line_whole) {
            cut << QString("%1 \"%2\": %3 high > %4")
                       .arg(where(label), label->text())
                       .arg(height)
                       .arg(room.height());
        }
    }
    return cut;
}

// Every one-line edit box whose text would not fit its height.
QStringList cut_edit_boxes(QWidget* window) {
    QStringList cut;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(
                                                  QStyle::PM_DefaultFrameWidth, &option, edit)
                                            : 0;
        const QRect text_area =
            edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit) -
            edit->textMargins();
        const int height = QFontMetrics(edit->font()).height();

        if (height > text_area.height()) {
            cut << QString("%1: %2 high > %3").arg(where(edit)).arg(height).arg(text_area.height());
        }
    }
    return cut;
}

// A counter page whose 25th DIV shows the count in the counter's label.
std::string counter_page(const std::string& count) {
    std::string html = "<html><head><title>count</title></head><body>";
    for (int n = 1; n <= 40; ++n) {
        html += n == 25
                    ? "<DIV><label style=\"COLOR: yellow\" id=zxrsts>" + count + "</label></DIV>"
                    : "<div>-</div>";
    }
    return html + "</body></html>";
}

// Where a label's text ends, from the label's left edge, as its alignment places it.
int count_text_right(const QLabel& label) {
    const QRect room = label.contentsRect();
    const int width = QFontMetrics(label.font()).horizontalAdvance(label.text());
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    if (align & Qt::AlignRight) return room.right() + 1;
    if (align & Qt::AlignHCenter) return room.left() + (room.width() + width) / 2;
    return room.left() + width;
}

struct WindowCase {
    const char* title;
    std::function<QWidget*(Platform&)> make;
};

}  // namespace

class CaptionFitTest : public QObject {
    Q_OBJECT

    FakeScreen screen_;

  private slots:
    void initTestCase() {
        use_chinese_interface_font();
        // Desktops commonly default to an 11-point interface font, larger than the forms'.
        QFont desktop = QApplication::font();
        desktop.setPointSize(11);
        QApplication::setFont(desktop);
        qInfo("scale %s", qPrintable(qEnvironmentVariable("QT_SCALE_FACTOR", "1")));
    }

    void every_caption_and_edit_box_fits_on_every_page_and_window() {
        const WindowCase windows[] = {
            {"main window", [](Platform& p) -> QWidget* { return new MainWindow(p); }},
            {"category removal", make_window<CategoryRemovalWindow>},
            {"background", make_window<BackgroundWindow>},
            {"slice fix", make_window<SliceFixWindow>},
            {"carousel", make_window<CarouselWindow>},
            {"poster", make_window<PosterWindow>},
            {"countdown", make_window<CountdownWindow>},
            {"colour picker",
             [this](Platform& p) -> QWidget* {
                 return new ColourPickerWindow(p, screen_, nullptr);
             }},
        };
        QStringList cut;
        for (const WindowCase& row : windows) {
            FakePlatform platform;
            std::unique_ptr<QWidget> window(row.make(platform));
            window->setAttribute(Qt::WA_DeleteOnClose, false);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            // The main window's pages are built and fitted as they are shown.
            if (auto* main = qobject_cast<MainWindow*>(window.get())) {
                for (int page = 0; page < main->tabs()->count(); ++page) {
                    main->tabs()->setCurrentIndex(page);
                }
            }
            cut << cut_captions(window.get()) << cut_edit_boxes(window.get());
        }
        QVERIFY2(cut.isEmpty(), qPrintable("\n" + cut.join('\n')));
    }

    // The count stands in the gap of "当前共有      位美工正在使用软件": however many
    // users there are, it ends before "位".
    void the_user_count_ends_before_the_word_after_its_gap() {
        for (const char* users : {"7", "999", "1000", "25806", "123456"}) {
            FakePlatform platform;
            platform.http_responses[endpoints::counter_url()] = {
                true, 200, counter_page(users), {}};
            MainWindow window(platform);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            auto* loader = window.findChild<CounterPageLoader*>();
            QSignalSpy loaded(loader, &CounterPageLoader::loaded);
            QCOMPARE(platform.answer_http(), 1);
            QVERIFY(!loaded.isEmpty() || loaded.wait(5000));
            QSignalSpy ticked(window.counter_timer(), &QTimer::timeout);
            window.counter_timer()->start(1);
            QVERIFY(ticked.wait(2000));

            auto* line = control<QLabel>(&window, "透明标签31");
            auto* count = control<QLabel>(&window, "透明标签29");
            QCOMPARE(count->text(), u(users));
            const int gap_end =
                line->x() + QFontMetrics(line->font()).horizontalAdvance(u("当前共有      "));
            const int count_end = count->x() + count_text_right(*count);
            QVERIFY2(
                count_end <= gap_end,
                qPrintable(
                    QString("%1 users end at %2, past %3").arg(users).arg(count_end).arg(gap_end)));
        }
    }
};

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
