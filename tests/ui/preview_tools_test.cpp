// The three small tools of the tools page: the HTML preview, the translation window and
// the calculator button.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "app/main_window/main_window.h"
#include "base/text/gb18030.h"
#include "fake_platform.h"
#include "tools/calculator/calculator_button.h"
#include "tools/preview/preview_window.h"
#include "tools/translate/translate_window.h"
#include "tools/web/embedded_browser.h"
#include "tools/web/web_library.h"

using pannorix::BrowserFactory;
using pannorix::EmbeddedBrowser;
using pannorix::PreviewWindow;
using pannorix::TranslateWindow;
using pannorix::testing::FakePlatform;

namespace {

// Browsers that remember where they were sent instead of loading anything.
class RecordingBrowsers : public BrowserFactory {
  public:
    // Every address any browser made by this factory was sent to, in order; all its browsers
    // append to this one vector, and init clears it before each test.
    std::vector<QUrl> navigations;

    // Each browser keeps a reference to `navigations`, so the factory has to outlive every browser
    // it creates.
    EmbeddedBrowser* create_browser(QWidget* parent) override {
        return new Browser(parent, navigations);
    }

  private:
    class Browser : public EmbeddedBrowser {
      public:
        Browser(QWidget* parent, std::vector<QUrl>& log) : EmbeddedBrowser(parent), log_(log) {}
        // Records the address instead of loading it, so tests can compare addresses without a web
        // engine running.
        void navigate(const QUrl& address) override { log_.push_back(address); }

      private:
        std::vector<QUrl>& log_;
    };
};

// Object names, titles and texts in these tests are Chinese, so every expected QString is built
// explicitly from the UTF-8 literal.
QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// Looks the control up by object name. A missing control yields a null QRect, so the QCOMPARE
// against the expected rectangle fails instead of dereferencing null.
QRect geometry_of(QWidget& window, const char* name) {
    auto* control = window.findChild<QWidget*>(text(name));
    return control ? control->geometry() : QRect();
}

}  // namespace

class PreviewToolsTest : public QObject {
    Q_OBJECT

    FakePlatform platform_;
    // Declared before `preview_`, so it is destroyed after the window, and the browsers'
    // references to `navigations` stay valid until then.
    RecordingBrowsers browsers_;
    std::unique_ptr<PreviewWindow> preview_;

    // Found by object name on each call; this is null if the window has no child with that name.
    QPlainTextEdit* code_box() const {
        return preview_->findChild<QPlainTextEdit*>(text("编辑框1"));
    }
    QPushButton* preview_button() const { return preview_->findChild<QPushButton*>(text("按钮1")); }
    // Setting the text directly moves no focus, so the box's emptying on entry cannot wipe the
    // code before the preview button is clicked.
    void type_code(const QString& code) {
        code_box()->setPlainText(code);
        QTest::mouseClick(preview_button(), Qt::LeftButton);
    }
    // The expected path is `temporary_dir` followed directly by `cs.html`;
    // a_directory_without_separator_still_gets_one checks the case where the directory lacks a
    // trailing separator.
    std::string preview_path() const { return platform_.temporary_dir + "cs.html"; }

  private slots:
    // Each test starts with a fresh platform, an empty navigation log and a new window, so files,
    // messages and addresses from earlier tests cannot leak in. Waiting for exposure lets mouse
    // and focus events reach real widgets.
    void init() {
        platform_ = FakePlatform{};
        browsers_.navigations.clear();
        preview_ = std::make_unique<PreviewWindow>(platform_, browsers_);
        preview_->show();
        QVERIFY(QTest::qWaitForWindowExposed(preview_.get()));
    }

    // Destroys the window before the next init overwrites the `platform_` and `browsers_` it was
    // built with.
    void cleanup() { preview_.reset(); }

    // Checks the fixed layout, the hint text in the box and the scroll bar policy. The window must
    // not navigate anywhere before the preview button is pressed.
    void preview_window_opens_with_its_controls_and_the_hint() {
        QCOMPARE(preview_->windowTitle(), text("HTML预览"));
        QCOMPARE(preview_->size(), QSize(999, 669));
        QCOMPARE(geometry_of(*preview_, "超文本浏览框1"), QRect(8, 8, 976, 440));
        QCOMPARE(geometry_of(*preview_, "按钮1"), QRect(8, 456, 976, 32));
        QCOMPARE(geometry_of(*preview_, "编辑框1"), QRect(8, 496, 976, 144));
        QCOMPARE(preview_button()->text(), text("预览"));
        QCOMPARE(code_box()->toPlainText(), text("/代码请粘贴至此/"));
        QCOMPARE(code_box()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(browsers_.navigations.empty());
    }

    // The hint itself and an empty box are previewed like any other code. The last row uses
    // characters outside the Basic Multilingual Plane, so any legacy encoding would alter the
    // bytes.
    void preview_writes_the_code_and_shows_the_file_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("chinese page") << text("<p>编辑框2.内容</p>");
        QTest::newRow("the hint left in the box") << text("/代码请粘贴至此/");
        QTest::newRow("empty box") << QString();
        QTest::newRow("beyond GBK") << text("<b>𠀀 😀</b>");
    }

    // The written file must be exactly a UTF-8 byte-order mark followed by the code's UTF-8 bytes,
    // and the browser must be sent once to that file's local URL with no message shown.
    void preview_writes_the_code_and_shows_the_file() {
        QFETCH(QString, code);
        type_code(code);
        // UTF-8 behind a byte-order mark, which the browser honours above any declaration.
        QCOMPARE(platform_.files.at(preview_path()), "\xEF\xBB\xBF" + code.toStdString());
        QCOMPARE(browsers_.navigations,
                 std::vector<QUrl>{QUrl::fromLocalFile(QString::fromStdString(preview_path()))});
        QVERIFY(platform_.messages.empty());
    }

    // Both previews write to the same path, so the fake store holds one file with the second text.
    // Each click navigates again, twice to the same URL, so the browser reloads.
    void a_second_preview_replaces_the_first() {
        type_code(text("<p>一</p>"));
        type_code(text("<p>二</p>"));
        QCOMPARE(platform_.files.size(), 1u);
        QCOMPARE(platform_.files.at(preview_path()), std::string("\xEF\xBB\xBF<p>二</p>"));
        QCOMPARE(browsers_.navigations.size(), 2u);
        QCOMPARE(browsers_.navigations[0], browsers_.navigations[1]);
    }

    // With no trailing `/` on the directory, the tool must insert one;
    // `/tmp/private-previewcs.html` would fail the count.
    void a_directory_without_separator_still_gets_one() {
        platform_.temporary_dir = "/tmp/private-preview";
        type_code("x");
        QVERIFY(platform_.files.count("/tmp/private-preview/cs.html"));
    }

    // After one successful preview, the next write fails: exactly one message must name the path
    // and carry `owned` set, and the last navigation must be about:blank rather than the earlier
    // page.
    void an_unwritable_preview_is_reported_and_the_old_page_taken_down() {
        type_code(text("<p>旧</p>"));
        platform_.files_writable = false;
        type_code(text("<p>新</p>"));
        QCOMPARE(platform_.messages.size(), 1u);
        QVERIFY(QString::fromStdString(platform_.messages[0].text)
                    .contains(QString::fromStdString(preview_path())));
        QVERIFY(platform_.messages[0].owned);
        QCOMPARE(browsers_.navigations.back(), QUrl("about:blank"));
    }

    // `left_by` -1 sends no focus-out first. Mouse, tab and first window activation empty the box.
    // Re-entry by window activation or popup after leaving the same way keeps the text.
    void the_code_box_empties_when_the_user_enters_it_data() {
        QTest::addColumn<int>("left_by");  // -1: the box did not have the focus
        QTest::addColumn<int>("entered_by");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("mouse") << -1 << int(Qt::MouseFocusReason) << true;
        QTest::newRow("tab") << int(Qt::TabFocusReason) << int(Qt::BacktabFocusReason) << true;
        QTest::newRow("first entry activates the window")
            << -1 << int(Qt::ActiveWindowFocusReason) << true;
        QTest::newRow("window left and reactivated")
            << int(Qt::ActiveWindowFocusReason) << int(Qt::ActiveWindowFocusReason) << false;
        QTest::newRow("context menu closed")
            << int(Qt::PopupFocusReason) << int(Qt::PopupFocusReason) << false;
    }

    // Previewing first gives the box content and exactly one navigation; the focus-in may change
    // only the box, never the browser.
    void the_code_box_empties_when_the_user_enters_it() {
        QFETCH(int, left_by);
        QFETCH(int, entered_by);
        QFETCH(bool, emptied);
        type_code(text("<p>已预览</p>"));
        // A focus-out is sent only when the row gives a reason, so the box can tell returning
        // after deactivation or a popup from a fresh entry.
        if (left_by >= 0) {
            QFocusEvent focus_out(QEvent::FocusOut, Qt::FocusReason(left_by));
            QCoreApplication::sendEvent(code_box(), &focus_out);
        }
        QFocusEvent focus_in(QEvent::FocusIn, Qt::FocusReason(entered_by));
        QCoreApplication::sendEvent(code_box(), &focus_in);
        QCOMPARE(code_box()->toPlainText().isEmpty(), emptied);
        // The browser goes on showing the last preview.
        QCOMPARE(browsers_.navigations.size(), 1u);
    }

    // Clicking in must empty the box when it first receives focus, which clears the hint. It must
    // empty it again after focus moved to the button and text was pasted.
    void clicking_into_the_box_empties_it_every_time() {
        QTest::mouseClick(code_box()->viewport(), Qt::LeftButton);
        QVERIFY(code_box()->toPlainText().isEmpty());
        code_box()->setPlainText("<p>pasted</p>");
        preview_button()->setFocus();
        QTest::mouseClick(code_box()->viewport(), Qt::LeftButton);
        QVERIFY(code_box()->toPlainText().isEmpty());
    }

    // Emptying must be an edit the undo history records: a single Ctrl+Z brings back both lines
    // exactly.
    void emptying_the_box_is_one_step_that_undo_takes_back() {
        code_box()->setPlainText(text("<p>第一行</p>\n<p>第二行</p>"));
        preview_button()->setFocus();
        QTest::mouseClick(code_box()->viewport(), Qt::LeftButton);
        QVERIFY(code_box()->toPlainText().isEmpty());
        QTest::keyClick(code_box(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(code_box()->toPlainText(), text("<p>第一行</p>\n<p>第二行</p>"));
    }

    // The first pass sets the variable to an empty value, and the default page must still have the
    // path /translate. The second pass must load exactly the override. The window navigates while
    // being constructed, without being shown.
    void translate_window_loads_the_translation_page() {
        for (const QByteArray& override_url :
             {QByteArray(), QByteArray("http://127.0.0.1:9/translate")}) {
            qputenv("PANNORIX_TRANSLATE_URL", override_url);
            browsers_.navigations.clear();
            TranslateWindow window(platform_, browsers_);
            QCOMPARE(window.windowTitle(), text("百度翻译"));
            QCOMPARE(window.size(), QSize(1030, 398));
            QCOMPARE(browsers_.navigations.size(), 1u);
            QCOMPARE(browsers_.navigations[0].path(), QString("/translate"));
            if (!override_url.isEmpty()) QCOMPARE(browsers_.navigations[0], QUrl(override_url));
        }
        // Unset so later tests in this run get the default address again.
        qunsetenv("PANNORIX_TRANSLATE_URL");
    }

    // The browser and the four frames have fixed rectangles, some of them partly outside the
    // window at negative offsets.
    void translate_window_frames_the_browser() {
        TranslateWindow window(platform_, browsers_);
        QCOMPARE(geometry_of(window, "超文本浏览框1"), QRect(8, 8, 1024, 352));
        QCOMPARE(geometry_of(window, "外形框1"), QRect(8, 359, 1040, 88));
        QCOMPARE(geometry_of(window, "外形框2"), QRect(1014, 8, 58, 440));
        QCOMPARE(geometry_of(window, "外形框3"), QRect(0, -6, 1040, 16));
        QCOMPARE(geometry_of(window, "外形框4"), QRect(-8, 8, 18, 440));
    }

    // The candidates are first a path that does not exist, then an existing empty file that cannot
    // load as a library. Both times the window opens, and the browser area shows a label naming
    // the package and the library. Preview still writes the file.
    void without_the_web_library_the_window_opens_and_says_why() {
        QTemporaryDir folder;
        const QString not_a_library = folder.filePath("libpannorix_web.so");
        QFile(not_a_library).open(QIODevice::WriteOnly);
        for (const QStringList& candidates :
             {QStringList{folder.filePath("missing/libpannorix_web.so")},
              QStringList{not_a_library}}) {
            PreviewWindow window(platform_, pannorix::load_browsers(candidates));
            auto* browser = window.findChild<QWidget*>(text("超文本浏览框1"));
            const QString shown = browser->findChild<QLabel*>()->text();
            QVERIFY(shown.contains("qt6-webengine"));
            QVERIFY(shown.contains("libpannorix_web.so"));
            window.findChild<QPushButton*>(text("按钮1"))->click();
            QVERIFY(platform_.files.count(preview_path()));
        }
    }

    // Every candidate for an install directory must be absolute and end with the library's file
    // name, so none is resolved through the loader's search path.
    void the_web_library_is_looked_for_only_by_absolute_path() {
        for (const QString& path : pannorix::web_library_candidates("/opt/pannorix/bin")) {
            QVERIFY2(QDir::isAbsolutePath(path), qPrintable(path));
            QVERIFY(path.endsWith("/libpannorix_web.so"));
        }
    }

    // The first start records "calc" with no message. With `programs_start` false, the failed
    // start must show exactly one message that names gnome-calculator.
    void calculator_starts_without_waiting_or_says_what_to_install() {
        pannorix::start_calculator(platform_);
        QCOMPARE(platform_.started_programs, std::vector<std::string>{"calc"});
        QVERIFY(platform_.messages.empty());

        platform_.programs_start = false;
        pannorix::start_calculator(platform_);
        QCOMPARE(platform_.messages.size(), 1u);
        QVERIFY(QString::fromStdString(platform_.messages[0].text).contains("gnome-calculator"));
    }

    // The button 按钮12 on page 5 of the main window must start the same program as
    // start_calculator.
    void calculator_button_is_bound() {
        pannorix::MainWindow main_window(platform_);
        main_window.page(5)->findChild<QPushButton*>(text("按钮12"))->click();
        QCOMPARE(platform_.started_programs, std::vector<std::string>{"calc"});
    }
};

QTEST_MAIN(PreviewToolsTest)
#include "preview_tools_test.moc"
