// The version page, the counter page and the status service served by a hostile server:
// for every attack at once, the window goes on answering while it runs and each check
// ends as it must (no word about updates or the specified question, an empty or plain
// count, the offline badge). Each attack gets a main window of its own and every request
// a network worker of its own, so the slow attacks run side by side.

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/counter/counter_loader.h"
#include "app/main_window/main_window.h"
#include "app/platform/qt_platform.h"
#include "app/update/update_check.h"
#include "base/endpoints/endpoints.h"
#include "fake_platform.h"
#include "hostile_http_server.h"

using pannorix::HostileAttack;
using pannorix::MainWindow;

namespace {

// The recording platform with a real network: message boxes are recorded and answered
// No, requests go over the wire, each on a worker of its own.
class NetworkedPlatform : public pannorix::testing::FakePlatform {
  public:
    NetworkedPlatform() { message_answers.assign(8, pannorix::MessageAnswer::no); }
    void http_request(const pannorix::HttpRequest& request,
                      std::function<void(pannorix::HttpResponse)> done) override {
        http_requests.push_back(request.url);
        networks_.push_back(std::make_unique<pannorix::QtPlatform>());
        networks_.back()->http_request(request, std::move(done));
    }

  private:
    std::vector<std::unique_ptr<pannorix::QtPlatform>> networks_;
};

enum class Update { silent, newer_question };
enum class Count { empty, empty_or_42, plain_markup };

struct Expected {
    HostileAttack attack;
    Update update;
    Count count;
};

// An attack that fails the transfer says nothing about versions; a page that arrives
// whole without "1.6" is a page without this version. The status service is offline
// under every attack.
const std::vector<Expected> expected_outcomes = {
    {HostileAttack::silent, Update::silent, Count::empty},
    {HostileAttack::drip, Update::silent, Count::empty},
    {HostileAttack::not_found, Update::silent, Count::empty},
    {HostileAttack::server_error, Update::silent, Count::empty},
    {HostileAttack::huge_body, Update::silent, Count::empty},
    {HostileAttack::endless_chunks, Update::silent, Count::empty},
    {HostileAttack::garbage, Update::silent, Count::empty},
    {HostileAttack::zero_bytes, Update::silent, Count::empty},
    {HostileAttack::redirect_loop, Update::silent, Count::empty},
    {HostileAttack::redirect_file, Update::silent, Count::empty},
    {HostileAttack::gzip_bomb, Update::newer_question, Count::empty},
    {HostileAttack::nested_page, Update::newer_question, Count::empty_or_42},
    {HostileAttack::rich_text_bomb, Update::newer_question, Count::plain_markup},
};

std::string rich_text_bomb_count() {
    std::string markup;
    for (int i = 0; i < 3000; ++i) markup += "<table><tr><td>";
    return markup;
}

// One attack's main window, its counter, online check and update check pointed at it.
struct AttackedWindow {
    AttackedWindow(const pannorix::HostileHttpServer& server, const Expected& expected)
        : expected(expected), window((set_addresses(server, expected.attack), platform)) {
        loader = window.findChild<pannorix::CounterPageLoader*>();
        count = window.page(0)->findChild<QLabel*>(QString::fromUtf8("透明标签29"));
        online = window.page(1)->findChild<QLabel*>(QString::fromUtf8("透明标签44"));
        check = window.page(1)->findChild<QPushButton*>(QString::fromUtf8("按钮9"));
        counter_loaded = std::make_unique<QSignalSpy>(loader, &pannorix::CounterPageLoader::loaded);
        window.counter_timer()->start(50);
        check->click();
        pannorix::check_for_update(platform, pannorix::endpoints::version_url(),
                                   pannorix::endpoints::download_url(),
                                   [this] { update_finished = true; });
    }

    static void set_addresses(const pannorix::HostileHttpServer& server, HostileAttack attack) {
        const QByteArray base = QByteArray::fromStdString(server.base_url(attack));
        qputenv("PANNORIX_COUNTER_URL", base + "/counter.html");
        qputenv("PANNORIX_STATUS_SERVICE_BASE", base);
        qputenv("PANNORIX_VERSION_URL", base + "/item/1");
    }

    bool finished() const {
        return update_finished && !counter_loaded->isEmpty() && !loader->busy() &&
               check->isEnabled();
    }

    Expected expected;
    NetworkedPlatform platform;
    MainWindow window;
    pannorix::CounterPageLoader* loader = nullptr;
    QLabel* count = nullptr;
    QLabel* online = nullptr;
    QPushButton* check = nullptr;
    std::unique_ptr<QSignalSpy> counter_loaded;
    bool update_finished = false;
};

class HostileServerTest : public QObject {
    Q_OBJECT

  private slots:
    void everyAttackEndsAsSpecifiedWhileTheWindowAnswers() {
        pannorix::HostileHttpServer server;
        std::vector<std::unique_ptr<AttackedWindow>> windows;
        for (const Expected& expected : expected_outcomes) {
            windows.push_back(std::make_unique<AttackedWindow>(server, expected));
            windows.back()->window.show();
        }

        // A timer of the window's thread keeps firing while the attacks run: the longest
        // gap between its ticks says whether the window answered at all.
        using Clock = std::chrono::steady_clock;
        auto last_tick = Clock::now();
        Clock::duration longest_gap{};
        QTimer heartbeat;
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            const auto now = Clock::now();
            longest_gap = std::max(longest_gap, now - last_tick);
            last_tick = now;
        });
        heartbeat.start(20);
        const auto all_finished = [&] {
            for (const auto& attacked : windows) {
                if (!attacked->finished()) return false;
            }
            return true;
        };
        // The program's own time-outs end the slowest attacks within seconds.
        QVERIFY(QTest::qWaitFor(all_finished, 30000));
        QTest::qWait(200);  // a few counter ticks show the last loads
        QVERIFY2(longest_gap < std::chrono::seconds(2), "the window stopped answering");

        for (const auto& attacked : windows) {
            const std::string name(pannorix::attack_name(attacked->expected.attack));
            const char* attack = name.c_str();
            const auto& shown = attacked->platform.messages;
            if (attacked->expected.update == Update::silent) {
                QVERIFY2(shown.empty(), attack);
            } else {
                QVERIFY2(shown.size() == 1 && shown[0].text == "有新版本,是否跳转更新地址!",
                         attack);
                QVERIFY2(attacked->platform.opened.empty(), attack);
            }

            QVERIFY2(attacked->online->text() == QString::fromUtf8("离线!"), attack);

            const QString count = attacked->count->text();
            QVERIFY2(attacked->count->textFormat() == Qt::PlainText, attack);
            switch (attacked->expected.count) {
                case Count::empty:
                    QVERIFY2(count.isEmpty(), attack);
                    break;
                case Count::empty_or_42:
                    QVERIFY2(count.isEmpty() || count == "42", attack);
                    break;
                case Count::plain_markup:
                    QVERIFY2(count.isEmpty() || count.toStdString() == rich_text_bomb_count(),
                             attack);
                    break;
            }
            // Redirects are never followed, so each attack was asked once per check.
            QVERIFY2(server.requests(attacked->expected.attack) == 3, attack);
        }
    }
};

}  // namespace

QTEST_MAIN(HostileServerTest)
#include "hostile_server_test.moc"
