// The user count on the first page, read from the counter page as the platform delivers
// it: the recording platform answers each request when the test says so.

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "app/counter/counter_loader.h"
#include "app/counter/counter_page.h"
#include "app/counter/user_counter_binding.h"
#include "app/main_window/main_window.h"
#include "base/endpoints/endpoints.h"
#include "base/text/gb18030.h"
#include "fake_platform.h"

using pannorix::HttpResponse;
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

HttpResponse served(long status, std::string body) { return {true, status, std::move(body)}; }

// A main window on the recording platform, its counter ticking as fast as the test asks.
struct CounterWindow {
    CounterWindow() : window(platform) {
        label = window.page(0)->findChild<QLabel*>(QString::fromUtf8("透明标签29"));
        loader = window.findChild<pannorix::CounterPageLoader*>();
    }

    void start_ticking() { window.counter_timer()->start(1); }
    // Waits for the next tick of the counter timer.
    bool tick() {
        QSignalSpy ticked(window.counter_timer(), &QTimer::timeout);
        return ticked.wait(2000);
    }
    // The counter page answers the request in flight with `page`, and a tick follows.
    bool show(const HttpResponse& page) {
        platform.http_responses[url] = page;
        return platform.answer_http() == 1 && tick();
    }
    long requests() const {
        return std::count(platform.http_requests.begin(), platform.http_requests.end(), url);
    }

    const std::string url = pannorix::endpoints::counter_url();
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
        CounterWindow counter;
        QVERIFY(counter.loader);
        // The page is requested with the window, but the caption waits for the counter's start.
        QCOMPARE(counter.requests(), 1);
        QSignalSpy loaded(counter.loader, &pannorix::CounterPageLoader::loaded);
        counter.platform.serve(counter.url, counter_page("37"));
        QCOMPARE(counter.platform.answer_http(), 1);
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(counter.label->text(), QString());

        counter.start_ticking();
        QVERIFY(counter.tick());
        QCOMPARE(counter.label->text(), QString("37"));
        // Assistive tools read the count too.
        QCOMPARE(counter.label->accessibleName(), QString("37"));
        QVERIFY(counter.show(served(200, counter_page("38"))));
        QCOMPARE(counter.label->text(), QString("38"));
        QVERIFY(counter.show(served(200, "<html><body><div id=25>38 users</div></body></html>")));
        QCOMPARE(counter.label->text(), QString());
        QCOMPARE(counter.label->accessibleName(), QString("透明标签29"));
        QVERIFY(counter.show(served(200, counter_page("40"))));
        QCOMPARE(counter.label->text(), QString("40"));
        QVERIFY(counter.show(served(500, counter_page("41"))));
        QCOMPARE(counter.label->text(), QString());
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
        CounterWindow counter;
        counter.start_ticking();
        const struct {
            const char* name;
            std::string page;
            const char* count;
        } pages[] = {
            {"UTF-8 without a declaration", counter_page("一百"), "一百"},
            {"GBK without a declaration", pannorix::from_utf8(counter_page("二百")), "二百"},
            {"GBK declared in the page",
             pannorix::from_utf8(
                 counter_page("三百",
                              "<meta http-equiv=\"Content-Type\" content=\"text/html; "
                              "charset=gb2312\">")),
             "三百"},
        };
        for (const auto& page : pages) {
            QVERIFY2(counter.show(served(200, page.page)), page.name);
            QCOMPARE(counter.label->text(), QString(page.count));
        }
    }

    // A counter page that never answers: the window goes on handling its events and ticks,
    // one request stays in flight, and the caption stays empty.
    void silentPageNeitherBlocksNorPilesUpRequests() {
        CounterWindow counter;
        QSignalSpy loaded(counter.loader, &pannorix::CounterPageLoader::loaded);
        QSignalSpy ticks(counter.window.counter_timer(), &QTimer::timeout);
        counter.start_ticking();
        QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 20, 5000);
        QVERIFY(counter.loader->page().loading());
        QCOMPARE(counter.requests(), 1);
        QCOMPARE(loaded.size(), 0);
        QCOMPARE(counter.label->text(), QString());
    }

    void failedFetchLeavesTheCaptionEmptyAndTriesAgain() {
        CounterWindow counter;
        QSignalSpy loaded(counter.loader, &pannorix::CounterPageLoader::loaded);
        counter.start_ticking();
        for (int attempt = 0; attempt < 3; ++attempt) {
            QVERIFY(counter.show(HttpResponse{}));
            QCOMPARE(counter.label->text(), QString());
        }
        QCOMPARE(loaded.size(), 3);
        QCOMPARE(counter.requests(), 4);
    }

    // The page may answer after the main window, and its loader, are gone.
    void anAnswerAfterTheWindowIsGoneIsDropped() {
        FakePlatform platform;
        platform.serve(pannorix::endpoints::counter_url(), counter_page("37"));
        { MainWindow window(platform); }
        QCOMPARE(platform.answer_http(), 1);
    }
};

QTEST_MAIN(CounterUserCountTest)
#include "counter_user_count_test.moc"
