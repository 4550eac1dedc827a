// The user count on the first page, read from a counter page served on the loopback
// interface through the real HTTP client.

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app/counter/counter_loader.h"
#include "app/counter/counter_page.h"
#include "app/counter/user_counter_binding.h"
#include "app/main_window/main_window.h"
#include "base/text/gb18030.h"
#include "fake_platform.h"
#include "loopback_http_server.h"

using pannorix::LoopbackHttpServer;
using pannorix::MainWindow;
using pannorix::testing::FakePlatform;

namespace {

// A counter page whose 25th DIV shows the count in the counter's label.
std::string counter_page(const std::string& count, const std::string& charset_meta = {}) {
    std::string html = "<html><head>" + charset_meta + "<title>在线人数</title></head><body>";
    for (int n = 1; n <= 40; ++n) {
        html += n == 25
                    ? "<DIV><label style=\"COLOR: yellow\" id=zxrsts>" + count + "</label></DIV>"
                    : "<div>第" + std::to_string(n) + "块</div>";
    }
    return html + "</body></html>";
}

// A main window whose counter page is the given address, its counter ticking fast so
// that a test need not wait a second per tick.
struct CounterWindow {
    explicit CounterWindow(const std::string& counter_url)
        : window((set_url(counter_url), platform)) {
        label = window.page(0)->findChild<QLabel*>(QString::fromUtf8("透明标签29"));
        loader = window.findChild<pannorix::CounterPageLoader*>();
    }
    static void set_url(const std::string& url) {
        qputenv("PANNORIX_COUNTER_URL", QByteArray::fromStdString(url));
    }
    void start_ticking() { window.counter_timer()->start(20); }

    FakePlatform platform;
    MainWindow window;
    QLabel* label = nullptr;
    pannorix::CounterPageLoader* loader = nullptr;
};

}  // namespace

class CounterUserCountTest : public QObject {
    Q_OBJECT

  private slots:
    void countFollowsThePageAndStaysEmptyWithoutMarkers() {
        LoopbackHttpServer server;
        server.set_response({200, counter_page("37")});
        CounterWindow counter(server.base_url() + "/counter");
        QVERIFY(counter.loader);
        // The page loads with the window, but the caption waits for the counter's start.
        QSignalSpy loaded(counter.loader, &pannorix::CounterPageLoader::loaded);
        QVERIFY(loaded.wait(5000));
        QCOMPARE(counter.label->text(), QString());

        counter.start_ticking();
        QTRY_COMPARE_WITH_TIMEOUT(counter.label->text(), QString("37"), 5000);
        // Assistive tools read the count too.
        QCOMPARE(counter.label->accessibleName(), QString("37"));
        server.set_response({200, counter_page("38")});
        QTRY_COMPARE_WITH_TIMEOUT(counter.label->text(), QString("38"), 5000);
        server.set_response({200, "<html><body><div id=25>38 users</div></body></html>"});
        QTRY_COMPARE_WITH_TIMEOUT(counter.label->text(), QString(), 5000);
        QCOMPARE(counter.label->accessibleName(), QString("透明标签29"));
        server.set_response({200, counter_page("40")});
        QTRY_COMPARE_WITH_TIMEOUT(counter.label->text(), QString("40"), 5000);
        server.set_response({500, counter_page("41")});
        QTRY_COMPARE_WITH_TIMEOUT(counter.label->text(), QString(), 5000);
    }

    // Markup in a count is shown as its characters: read as rich text, thousands of nested
    // tables overflow the stack in Qt's layout.
    void markupInTheCountIsShownAsItsCharacters() {
        std::string bomb = "<b>7</b>";
        for (int i = 0; i < 3000; ++i) bomb += "<table><tr><td>";
        pannorix::CounterPage page;
        QVERIFY(page.begin_load());
        page.end_load(counter_page(bomb));
        QLabel label;
        label.setObjectName(QString::fromUtf8("透明标签29"));
        pannorix::refresh_user_count(page, label);
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QCOMPARE(label.text(), QString::fromStdString(bomb));
        const int literal_width = label.fontMetrics().horizontalAdvance(QString("<b>7</b><table>"));
        QVERIFY(label.sizeHint().width() >= literal_width);

        // The window's own labels are plain text from the start.
        FakePlatform platform;
        MainWindow window(platform);
        for (const QLabel* child : window.findChildren<QLabel*>()) {
            QVERIFY2(child->textFormat() == Qt::PlainText, qPrintable(child->objectName()));
        }
    }

    void gbkAndUtf8PagesBothWork() {
        LoopbackHttpServer server;
        CounterWindow counter(server.base_url() + "/counter");
        counter.start_ticking();
        const struct {
            const char* name;
            pannorix::CannedResponse response;
        } pages[] = {
            {"UTF-8 declared in the header", {200, counter_page("一百"), "utf-8"}},
            {"GBK declared in the header", {200, pannorix::from_utf8(counter_page("二百")), "gbk"}},
            {"GBK declared in the page",
             {200, pannorix::from_utf8(
                       counter_page("三百",
                                    "<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                    "charset=gb2312\">"))}},
        };
        const char* expected[] = {"一百", "二百", "三百"};
        for (std::size_t i = 0; i < std::size(pages); ++i) {
            server.set_response(pages[i].response);
            QTRY_COMPARE_WITH_TIMEOUT(counter.label->text(), QString(expected[i]), 5000);
        }
    }

    // A counter page that never answers: the window goes on handling its events and ticks,
    // one request stays in flight, and the caption stays empty.
    void silentServerNeitherBlocksNorPilesUpRequests() {
        LoopbackHttpServer server;
        server.set_silent(true);
        CounterWindow counter(server.base_url() + "/counter");
        counter.start_ticking();
        QSignalSpy ticks(counter.window.counter_timer(), &QTimer::timeout);
        QSignalSpy loaded(counter.loader, &pannorix::CounterPageLoader::loaded);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 20, 5000);
        QVERIFY(counter.loader->page().loading());
        QCOMPARE(loaded.size(), 0);
        QCOMPARE(counter.label->text(), QString());
    }

    void refusedPortLeavesTheCaptionEmptyAndTriesAgain() {
        CounterWindow counter("http://127.0.0.1:" + std::to_string(pannorix::refused_port()));
        QSignalSpy loaded(counter.loader, &pannorix::CounterPageLoader::loaded);
        counter.start_ticking();
        QTRY_VERIFY_WITH_TIMEOUT(loaded.size() >= 3, 5000);
        QCOMPARE(counter.label->text(), QString());
    }
};

QTEST_MAIN(CounterUserCountTest)
#include "counter_user_count_test.moc"
