// The user count on the first page, read from the counter page as the platform delivers
// it: the recording platform answers each request when the test says so.

#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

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

HttpResponse served(long status, std::string body, std::vector<pannorix::HttpHeader> headers = {}) {
    return {true, status, std::move(body), std::move(headers)};
}

// A main window on the recording platform, its counter ticking as fast as the test asks
// and its clock moved on by hand.
struct CounterWindow {
    CounterWindow() : window(platform) {
        label = window.page(0)->findChild<QLabel*>(QString::fromUtf8("透明标签29"));
        loader = window.findChild<pannorix::CounterPageLoader*>();
        if (loader) loader->set_clock([this] { return now; });
    }

    void start_ticking() { window.counter_timer()->start(1); }
    // Waits for the next tick of the counter timer.
    bool tick() {
        QSignalSpy ticked(window.counter_timer(), &QTimer::timeout);
        return ticked.wait(2000);
    }
    void advance(std::chrono::seconds time) { now += time; }
    // The request in flight is answered with `page`; true once the loader has its outcome.
    bool answer(const HttpResponse& page) {
        QSignalSpy loaded(loader, &pannorix::CounterPageLoader::loaded);
        platform.http_responses[url] = page;
        return platform.answer_http() == 1 && (!loaded.isEmpty() || loaded.wait(5000));
    }
    // A minute later the page is fetched again and answers with `page`; a tick shows it.
    bool show_next(const HttpResponse& page) {
        const long before = requests();
        advance(std::chrono::seconds(60));
        return tick() && requests() == before + 1 && answer(page) && tick();
    }
    long requests() const {
        return std::count(platform.http_requests.begin(), platform.http_requests.end(), url);
    }
    const pannorix::HttpRequest& last_request() const { return platform.http_sent.back(); }

    const std::string url = pannorix::endpoints::counter_url();
    FakePlatform platform;
    MainWindow window;
    QLabel* label = nullptr;
    pannorix::CounterPageLoader* loader = nullptr;
    std::chrono::steady_clock::time_point now{};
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
        QVERIFY(counter.answer(served(200, counter_page("37"))));
        QCOMPARE(counter.label->text(), QString());

        counter.start_ticking();
        QVERIFY(counter.tick());
        QCOMPARE(counter.label->text(), QString("37"));
        // Assistive tools read the count too.
        QCOMPARE(QAccessible::queryAccessibleInterface(counter.label)->text(QAccessible::Name),
                 QString("37"));
        QVERIFY(counter.show_next(served(200, counter_page("38"))));
        QCOMPARE(counter.label->text(), QString("38"));
        QVERIFY(
            counter.show_next(served(200, "<html><body><div id=25>38 users</div></body></html>")));
        QCOMPARE(counter.label->text(), QString());
        QCOMPARE(QAccessible::queryAccessibleInterface(counter.label)->text(QAccessible::Name),
                 QString());
        QVERIFY(counter.show_next(served(200, counter_page("40"))));
        QCOMPARE(counter.label->text(), QString("40"));
        QVERIFY(counter.show_next(served(500, counter_page("41"))));
        QCOMPARE(counter.label->text(), QString());
    }

    // Markup in a count is shown as its characters: read as rich text, thousands of nested
    // tables overflow the stack in Qt's layout.
    void markupInTheCountIsShownAsItsCharacters() {
        std::string bomb = "<b>7</b>";
        for (int i = 0; i < 3000; ++i) bomb += "<table><tr><td>";
        CounterWindow counter;
        QVERIFY(counter.answer(served(200, counter_page(bomb))));
        counter.start_ticking();
        QVERIFY(counter.tick());
        QLabel& label = *counter.label;
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QCOMPARE(label.text(), QString::fromStdString(bomb));
        const int literal_width = label.fontMetrics().horizontalAdvance(QString("<b>7</b><table>"));
        QVERIFY(label.sizeHint().width() >= literal_width);

        // The window's own labels are plain text from the start.
        for (const QLabel* child : counter.window.findChildren<QLabel*>()) {
            QVERIFY2(child->textFormat() == Qt::PlainText, qPrintable(child->objectName()));
        }
    }

    void gbkAndUtf8PagesBothWork() {
        CounterWindow counter;
        QVERIFY(counter.answer(HttpResponse{}));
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
            QVERIFY2(counter.show_next(served(200, page.page)), page.name);
            QCOMPARE(counter.label->text(), QString(page.count));
        }
    }

    // Between fetches every tick writes the last count, and the page is fetched again only
    // once the last answer's time has run out: a minute by default, longer or shorter as
    // the answer's caching fields or the page's own refresh say.
    void thePageIsFetchedOnlyAsOftenAsItAllows() {
        const struct {
            const char* name;
            HttpResponse page;
            int seconds;
        } cases[] = {
            {"nothing stated", served(200, counter_page("1")), 60},
            {"max-age", served(200, counter_page("2"), {{"Cache-Control", "max-age=300"}}), 300},
            {"no-cache", served(200, counter_page("3"), {{"Cache-Control", "no-cache"}}), 60},
            {"page refresh",
             served(200, counter_page("4", "<meta http-equiv=refresh content=\"15\">")), 15},
            {"a failed fetch", HttpResponse{}, 60},
        };
        for (const auto& c : cases) {
            CounterWindow counter;
            QVERIFY2(counter.answer(c.page), c.name);
            counter.start_ticking();
            counter.advance(std::chrono::seconds(c.seconds - 1));
            for (int i = 0; i < 5; ++i) QVERIFY(counter.tick());
            QVERIFY2(counter.requests() == 1, c.name);
            counter.advance(std::chrono::seconds(1));
            QVERIFY(counter.tick());
            QVERIFY2(counter.requests() == 2, c.name);
        }
    }

    // The page is asked for only if it changed; an unchanged one (a 304, or the same bytes
    // again) is not read again and keeps its count and pace.
    void unchangedPagesAreAskedForConditionallyAndNotReadAgain() {
        CounterWindow counter;
        QVERIFY(counter.last_request().headers.empty());
        const std::vector<pannorix::HttpHeader> validators = {
            {"ETag", "\"v1\""}, {"Last-Modified", "Sun, 13 Dec 2026 01:00:00 GMT"}};
        const std::string page = counter_page("37", "<meta http-equiv=refresh content=120>");
        QVERIFY(counter.answer(served(200, page, validators)));
        counter.start_ticking();
        QVERIFY(counter.tick());
        QCOMPARE(counter.label->text(), QString("37"));

        const std::vector<pannorix::HttpHeader> conditional = {
            {"If-None-Match", "\"v1\""}, {"If-Modified-Since", "Sun, 13 Dec 2026 01:00:00 GMT"}};
        QSignalSpy loaded(counter.loader, &pannorix::CounterPageLoader::loaded);
        for (const HttpResponse& unchanged :
             {served(304, ""), served(200, page, validators), served(200, page)}) {
            counter.advance(std::chrono::seconds(120));
            QVERIFY(counter.tick());
            QCOMPARE(counter.last_request().headers, conditional);
            loaded.clear();
            counter.platform.http_responses[counter.url] = unchanged;
            QCOMPARE(counter.platform.answer_http(), 1);
            // Known at once: nothing was handed to the reader.
            QCOMPARE(loaded.size(), 1);
            QVERIFY(!counter.loader->busy());
            QVERIFY(counter.tick());
            QCOMPARE(counter.label->text(), QString("37"));
        }
        // The page's own refresh still sets the pace after a 304.
        counter.advance(std::chrono::seconds(119));
        QVERIFY(counter.tick());
        QCOMPARE(counter.requests(), 4);

        // A changed page is read, off the GUI thread: its count comes after the answer.
        counter.advance(std::chrono::seconds(1));
        QVERIFY(counter.tick());
        loaded.clear();
        counter.platform.http_responses[counter.url] = served(200, counter_page("38"));
        QCOMPARE(counter.platform.answer_http(), 1);
        QCOMPARE(loaded.size(), 0);
        QVERIFY(counter.loader->busy());
        QVERIFY(loaded.wait(5000));
        QVERIFY(counter.tick());
        QCOMPARE(counter.label->text(), QString("38"));

        // After a failed fetch there is no page to compare with: the next request is plain.
        QVERIFY(counter.show_next(HttpResponse{}));
        QCOMPARE(counter.label->text(), QString());
        QVERIFY(counter.show_next(served(200, counter_page("39"))));
        QVERIFY(counter.platform.http_sent.back().headers.empty());
        QCOMPARE(counter.label->text(), QString("39"));
    }

    // A counter page that never answers: the window goes on handling its events and ticks,
    // one request stays in flight, and the caption stays empty.
    void silentPageNeitherBlocksNorPilesUpRequests() {
        CounterWindow counter;
        QSignalSpy loaded(counter.loader, &pannorix::CounterPageLoader::loaded);
        QSignalSpy ticks(counter.window.counter_timer(), &QTimer::timeout);
        counter.start_ticking();
        counter.advance(std::chrono::hours(1));
        QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 20, 5000);
        QVERIFY(counter.loader->busy());
        QCOMPARE(counter.requests(), 1);
        QCOMPARE(loaded.size(), 0);
        QCOMPARE(counter.label->text(), QString());
    }

    // The page may answer after the main window, and its loader, are gone.
    void anAnswerAfterTheWindowIsGoneIsDropped() {
        FakePlatform platform;
        platform.serve(pannorix::endpoints::counter_url(), counter_page("37"));
        { MainWindow window(platform); }
        QCOMPARE(platform.answer_http(), 1);
    }

    // The window may go while a page is being read.
    void aReadingWhenTheWindowGoesIsDropped() {
        auto counter = std::make_unique<CounterWindow>();
        counter->platform.serve(counter->url, counter_page("37"));
        QCOMPARE(counter->platform.answer_http(), 1);
        counter.reset();
        QTest::qWait(10);
    }
};

QTEST_MAIN(CounterUserCountTest)
#include "counter_user_count_test.moc"
