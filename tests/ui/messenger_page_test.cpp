// The messenger page as a user meets it: generating and copying the badge, the online
// check against the recording platform's status service, and the chat button.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "app/main_window/main_window.h"
#include "base/endpoints/endpoints.h"
#include "base/text/gb18030.h"
#include "fake_platform.h"
#include "generators/messenger/messenger_badge.h"
#include "ui/qt_text.h"

using pannorix::from_utf8;
using pannorix::HttpResponse;
using pannorix::MainWindow;
using pannorix::testing::FakePlatform;

namespace {

const std::string status_base = pannorix::endpoints::status_service_base();
const std::string web_base = pannorix::endpoints::messenger_web_base();

// The messenger page of a main window, with its controls at hand.
struct MessengerPage {
    // Index 1 is selected before showing because every lookup in get() searches only
    // tabs()->widget(1), and the isVisible checks below need the window shown.
    explicit MessengerPage(pannorix::Platform& platform) : window(platform) {
        window.tabs()->setCurrentIndex(1);
        window.show();
    }

    // findChild searches the page's whole subtree by object name. A missing name aborts the run
    // through qFatal, so callers may dereference the result directly.
    template <typename Control>
    Control* get(const char* name) const {
        auto* found = window.tabs()->widget(1)->findChild<Control*>(QString::fromUtf8(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }
    QString output() const { return get<QPlainTextEdit>("编辑框10")->toPlainText(); }
    QLabel* result() const { return get<QLabel>("透明标签44"); }
    void click(const char* button) const { get<QPushButton>(button)->click(); }
    // setText sets the field's text programmatically, the same way for every field the tests fill.
    void type(const char* edit, const QString& text) const { get<QLineEdit>(edit)->setText(text); }

    MainWindow window;
};

// The account is appended unchanged, so "旗舰 店" keeps its space and an empty account leaves the
// address ending in "uids=". The tests compare requests against exactly this string.
QString status_address(const std::string& account) {
    return pannorix::qt_text(status_base +
                             "/muliuserstatus.aw?beginnum=0&site=cntaobao&uids=" + account);
}

// ensurePolished applies the style before the palette is read. Without it, a colour set through
// styling might not yet show in the palette.
QColor text_colour(QLabel* label) {
    label->ensurePolished();
    return label->palette().color(label->foregroundRole());
}

// The only message box shown so far: an error with that text, an OK button and no icon.
void expect_single_error(const FakePlatform& platform, const char* text) {
    // Checking the count first keeps the messages[0] reads below in range. A failed QCOMPARE
    // returns from this helper only, and the calling test goes on.
    QCOMPARE(platform.messages.size(), std::size_t{1});
    QCOMPARE(platform.messages[0].text, std::string(text));
    QCOMPARE(platform.messages[0].title, std::string("错误"));
    QCOMPARE(pannorix::testing::describe(platform.messages[0].style), std::string("ok"));
}

}  // namespace

class MessengerPageTest : public QObject {
    Q_OBJECT

  private slots:
    void sampleOfEachStyleFillsItsPictureBox() {
        FakePlatform platform;
        MessengerPage page(platform);
        QImage previous;
        for (const char* name : {"图片框6", "图片框7", "图片框8"}) {
            auto* box = page.get<QLabel>(name);
            // grab() paints the box offscreen.
            box->grab();  // the sample is drawn when the box is first painted
            // The picture must fill the box exactly in logical pixels, whatever the pixel ratio.
            QCOMPARE(box->pixmap().deviceIndependentSize().toSize(), box->size());
            const QImage picture = box->pixmap().toImage();
            // Something is drawn in each of the three states (online, offline, mobile).
            for (int third = 0; third < 3; ++third) {
                // The picture is cut into three column bands. For a width of 90 they are x 0–29,
                // 30–59 and 60–89. Once a pixel with non-zero alpha is found, the inner loop stops
                // running, so drawn stays true for the rest of the band.
                bool drawn = false;
                for (int x = third * picture.width() / 3; x < (third + 1) * picture.width() / 3;
                     ++x) {
                    for (int y = 0; y < picture.height() && !drawn; ++y) {
                        drawn = qAlpha(picture.pixel(x, y)) > 0;
                    }
                }
                QVERIFY2(drawn, name);
            }
            // previous starts as a null image, so the first box passes trivially. Each later box
            // must differ from the one before it.
            QVERIFY(picture != previous);
            previous = picture;
        }
    }

    void generateWritesTheBadgeOfTheCheckedStyle() {
        FakePlatform platform;
        MessengerPage page(platform);
        page.type("编辑框8", "旗舰店");
        page.type("编辑框9", "有事联系我哦");
        const struct {
            const char* radio;
            int style;
        } styles[] = {{"单选框2", 2}, {"单选框1", 1}, {"单选框3", 3}};
        // The styles are checked out of order, 2 then 1 then 3, so each click must replace the
        // previous badge rather than keep the first one.
        for (const auto& s : styles) {
            page.get<QRadioButton>(s.radio)->setChecked(true);
            page.click("按钮7");
            const std::string expected =
                pannorix::make_messenger_badge(
                    {s.style, from_utf8("旗舰店"), from_utf8("有事联系我哦")}, web_base)
                    .code;
            QCOMPARE(page.output(), pannorix::qt_text(expected));
        }
        // After the loop the last style checked is 3, and its badge is expected to carry s=12.
        QVERIFY(page.output().contains("s=12"));
        QVERIFY(page.output().contains("uid=%E6%97%97%E8%88%B0%E5%BA%97"));
        // Generating with a style chosen raises no message box at all.
        QVERIFY(platform.messages.empty());
    }

    void generateWithoutStylePromptsAndKeepsTheOutput() {
        FakePlatform platform;
        MessengerPage page(platform);
        // With no radio button checked, generating must show the error and leave this earlier text
        // untouched.
        page.get<QPlainTextEdit>("编辑框10")->setPlainText("earlier code");
        page.type("编辑框8", "shop");
        page.click("按钮7");
        expect_single_error(platform, "请先选择风格哦!");
        QCOMPARE(page.output(), QString("earlier code"));
    }

    void copyShowsTheNoticeThenCopiesTheOutputAsItIsThen() {
        FakePlatform platform;
        MessengerPage page(platform);
        page.get<QRadioButton>("单选框1")->setChecked(true);
        page.type("编辑框8", "shop");
        page.click("按钮7");
        // on_message_box runs while the notice is up. At that point the clipboard must still be
        // empty, and the output is edited.
        platform.on_message_box = [&] {
            QVERIFY(platform.clipboard.empty());
            page.get<QPlainTextEdit>("编辑框10")->appendPlainText("<!-- edited -->");
        };
        page.click("按钮8");
        QCOMPARE(platform.messages[0].text, std::string("复制成功,ctrl+v粘贴即可."));
        QCOMPARE(platform.messages[0].title, std::string("恭喜"));
        // The clipboard matches the edited output, so the copy takes the text as it stands after
        // the notice, not before it.
        QCOMPARE(QString::fromStdString(platform.clipboard), page.output());
        QVERIFY(page.output().endsWith("<!-- edited -->"));
    }

    void onlineCheckShowsTheResultInItsColour() {
        FakePlatform platform;
        MessengerPage page(platform);
        const std::string account = from_utf8("旗舰 店");
        platform.serve(pannorix::program_text(status_address(account)), "online[0]=1;");
        // The result label stays hidden until a first answer arrives.
        QVERIFY(page.result()->isHidden());

        page.type("编辑框11", "旗舰 店");
        page.click("按钮9");
        // The request is recorded on the click, but the label changes only when answer_http
        // delivers the reply.
        QCOMPARE(platform.http_requests.back(), pannorix::program_text(status_address(account)));
        platform.answer_http();
        QVERIFY(page.result()->isVisible());
        QCOMPARE(page.result()->text(), QString("在线!"));
        QCOMPARE(text_colour(page.result()), QColor(88, 48, 224));
        QCOMPARE(QAccessible::queryAccessibleInterface(page.result())->text(QAccessible::Name),
                 QString("在线!"));

        // Editing the account keeps the last result; an empty account is queried too.
        page.type("编辑框11", "");
        QCOMPARE(page.result()->text(), QString("在线!"));
        page.click("按钮9");
        // An empty account is still sent as a query, and the reply served for it reads as offline.
        QCOMPARE(platform.http_requests.back(), pannorix::program_text(status_address("")));
        platform.answer_http();
        QCOMPARE(page.result()->text(), QString("离线!"));
        QCOMPARE(text_colour(page.result()), QColor(96, 96, 96));
        QVERIFY(page.get<QPushButton>("按钮9")->isEnabled());
    }

    void onlyTheExactReplyReadsAsOnline() {
        FakePlatform platform;
        MessengerPage page(platform);
        page.type("编辑框11", "旗舰 店_1");
        // The window requests the counter page as it opens. Answering it here means each
        // answer_http below returns exactly the one status query.
        platform.answer_http();  // the counter page, requested with the window
        const std::string address = pannorix::program_text(status_address(from_utf8("旗舰 店_1")));
        const struct {
            HttpResponse reply;
            const char* shown;
        } replies[] = {{{true, 200, "online[0]=1;"}, "在线!"},
                       {{true, 200, "online[0]=1;\n"}, "离线!"},
                       {{true, 200, "online[0]=0;"}, "离线!"},
                       {{true, 200, ""}, "离线!"},
                       // No connection, a time-out or a refused one: nothing transferred.
                       {{}, "离线!"}};
        for (const auto& r : replies) {
            // Replies are keyed by address, so each round replaces the previous round's reply.
            platform.http_responses[address] = r.reply;
            // Blanking the label first means each comparison reflects only this round's reply.
            page.result()->setText("");
            page.click("按钮9");
            // The trailing-newline and "0" cases show that only the exact text "online[0]=1;"
            // reads as online. An empty reply and a default HttpResponse with nothing transferred
            // also read as offline.
            QCOMPARE(platform.answer_http(), 1);
            QCOMPARE(page.result()->text(), QString(r.shown));
            QVERIFY(page.get<QPushButton>("按钮9")->isEnabled());
        }
    }

    // While the status service keeps the user waiting the window is theirs: the check's
    // own button is off and drops clicks, everything else answers at once.
    void aHangingQueryHoldsOnlyItsOwnButton() {
        FakePlatform platform;
        MessengerPage page(platform);
        page.type("编辑框11", "shop");
        auto* check = page.get<QPushButton>("按钮9");
        page.click("按钮9");
        // The check button stays disabled from the click until its reply is answered.
        QVERIFY(!check->isEnabled());

        page.click("按钮9");
        QTest::mouseClick(check, Qt::LeftButton);
        // Both the programmatic click and the mouse click on the disabled button were dropped.
        // Only the counter page's request and the first check's request exist.
        QCOMPARE(platform.http_requests.size(), std::size_t{2});  // the counter page's and ours
        page.get<QRadioButton>("单选框1")->setChecked(true);
        page.type("编辑框8", "shop");
        page.click("按钮7");
        QVERIFY(page.output().contains("shop"));
        // The label is still hidden because no status reply has been answered yet.
        QVERIFY(page.result()->isHidden());

        platform.serve(pannorix::program_text(status_address("shop")), "online[0]=1;");
        platform.answer_http();
        QCOMPARE(page.result()->text(), QString("在线!"));
        QVERIFY(check->isEnabled());
        // The dropped clicks were not kept for later.
        QCOMPARE(platform.answer_http(), 0);
        QCOMPARE(platform.http_requests.size(), std::size_t{2});
    }

    void onlineCheckKeepsTheKeyboardFocus() {
        FakePlatform platform;
        MessengerPage page(platform);
        // The window must be active before setFocus and key clicks reach the button.
        QApplication::setActiveWindow(&page.window);
        QVERIFY(QTest::qWaitForWindowActive(&page.window));
        auto* check = page.get<QPushButton>("按钮9");
        check->setFocus();
        // Space activates the focused push button, just like a click.
        QTest::keyClick(check, Qt::Key_Space);
        platform.answer_http();
        QCOMPARE(page.result()->text(), QString("离线!"));
        // The button was disabled while it held focus, and Qt moves focus off disabled widgets.
        // Focus must be back on the button after the answer.
        QVERIFY(check->hasFocus());

        // A user who moves on while the query runs keeps the focus where they put it.
        QTest::keyClick(check, Qt::Key_Space);
        auto* account = page.get<QLineEdit>("编辑框11");
        // While the query runs, focus has moved off the disabled button but not onto the account
        // field.
        QVERIFY(QApplication::focusWidget() != account);
        account->setFocus();
        // The answer must not pull focus back to the button once the user has put it on the
        // account field.
        platform.answer_http();
        QVERIFY(account->hasFocus());
    }

    // The answer may come after the main window is gone.
    void anAnswerAfterThePageIsGoneIsDropped() {
        FakePlatform platform;
        {
            MessengerPage page(platform);
            // The click issues a status query with an empty account. The page is destroyed at the
            // closing brace, before any reply arrives.
            page.click("按钮9");
        }
        // Both the counter page's request and the query are still answered after the window is
        // gone. The test then ends with no further checks.
        QCOMPARE(platform.answer_http(), 2);
    }

    void chatOpensTheChatPageOfTheCheckedAccount() {
        FakePlatform platform;
        MessengerPage page(platform);
        page.type("编辑框8", "badge account");
        // Chat reads the account from 编辑框11, not the badge account in 编辑框8. That field is empty
        // here, so only the error appears.
        page.click("按钮10");
        expect_single_error(platform, "请输入店铺旺旺");
        QVERIFY(platform.opened.empty());

        page.type("编辑框11", "旗舰店");
        page.click("按钮10");
        // A blank-looking account of two spaces is not rejected. It goes into the address
        // untrimmed, as the second expected address shows.
        page.type("编辑框11", "  ");
        page.click("按钮10");
        const std::vector<std::string> expected{
            web_base +
                "/msg.aw?v=2&uid=%E6%97%97%E8%88%B0%E5%BA%97&site=cnalichn&s=10&charset=UTF-8",
            web_base + "/msg.aw?v=2&uid=  &site=cnalichn&s=10&charset=UTF-8"};
        QCOMPARE(platform.opened, expected);
        // Only the first, empty-account click produced a message box.
        QCOMPARE(platform.messages.size(), std::size_t{1});
    }
};

QTEST_MAIN(MessengerPageTest)
#include "messenger_page_test.moc"
