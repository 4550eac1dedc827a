// The link, banner, download and feedback controls of the main window: where each
// stands and where each leads.

#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>
#include <map>
#include <set>

#include "app/main_window/main_window.h"
#include "fake_platform.h"
#include "ui/widgets/clickable_label.h"

using pannorix::MainWindow;
using pannorix::testing::FakePlatform;

namespace {

// Where a control lies: x, y, width and height are relative to the group box named by group, or to
// the tab control when group is null. hand_cursor says whether the pointer shows a pointing hand
// over the control.
struct Place {
    int page;  // 1-based, as the pages are numbered on the tab strip
    const char* control;
    const char* group;  // the group box the place is relative to, or the tab control
    int x, y, width, height;
    bool hand_cursor;
};

// Every control that leads elsewhere, with its page and place.
constexpr Place places[] = {
    {1, "图片框9", "分组框1", 648, 16, 85, 333, true},
    {1, "按钮3", "分组框1", 16, 408, 80, 32, false},
    {1, "按钮4", "分组框1", 112, 408, 80, 32, false},
    {1, "超级链接框1", nullptr, 576, 488, 176, 16, true},
    {2, "图片框10", nullptr, 424, 400, 312, 88, true},
    {6, "按钮29", nullptr, 24, 88, 344, 32, false},
    {6, "按钮30", nullptr, 392, 88, 344, 32, false},
    {6, "按钮31", nullptr, 24, 136, 344, 32, false},
    {6, "按钮32", nullptr, 392, 136, 344, 32, false},
    {6, "按钮33", nullptr, 24, 184, 344, 32, false},
    {6, "按钮34", nullptr, 392, 184, 344, 32, false},
    {6, "透明标签30", nullptr, 560, 482, 192, 24, true},
    {7, "按钮16", nullptr, 24, 40, 80, 32, false},
    {7, "按钮17", nullptr, 120, 40, 80, 32, false},
    {7, "按钮18", nullptr, 216, 40, 80, 32, false},
    {7, "按钮19", nullptr, 312, 40, 80, 32, false},
    {7, "按钮20", nullptr, 408, 40, 80, 32, false},
    {7, "按钮26", nullptr, 504, 40, 80, 32, false},
    {7, "按钮23", nullptr, 24, 88, 96, 32, false},
    {7, "按钮13", nullptr, 136, 88, 96, 32, false},
    {7, "按钮24", nullptr, 248, 88, 96, 32, false},
    {7, "按钮25", nullptr, 360, 88, 96, 32, false},
    {7, "按钮22", nullptr, 472, 88, 96, 32, false},
    {7, "按钮21", nullptr, 584, 88, 96, 32, false},
    {7, "按钮27", nullptr, 24, 136, 96, 32, false},
    {7, "按钮28", nullptr, 136, 136, 96, 32, false},
    {7, "透明标签32", nullptr, 560, 482, 192, 24, true},
    {8, "图片框5", "分组框3", 8, 24, 88, 31, true},
    {8, "图片框4", "分组框3", 112, 24, 88, 31, true},
    {8, "图片框11", "分组框3", 216, 24, 88, 31, true},
    {8, "图片框12", "分组框3", 320, 24, 88, 31, true},
    {8, "图片框13", "分组框3", 424, 24, 88, 31, true},
    {8, "图片框1", "分组框3", 528, 24, 88, 31, true},
    {8, "图片框2", "分组框3", 632, 24, 88, 31, true},
    {8, "图片框3", "分组框3", 8, 64, 88, 31, true},
    {8, "图片框14", "分组框3", 112, 64, 88, 31, true},
    {8, "图片框15", "分组框3", 216, 64, 88, 31, true},
};

// The three controls that must all open one and the same chat address.
constexpr const char* feedback_controls[] = {"按钮4", "透明标签30", "透明标签32"};
// The shop pictures; each must open its own address, distinct from the others and from 图片框9's.
constexpr const char* friends_shops[] = {"图片框11", "图片框12", "图片框13", "图片框1",
                                         "图片框2",  "图片框3",  "图片框14", "图片框15"};
// The download buttons; no two of them may share an address.
constexpr const char* download_buttons[] = {"按钮29", "按钮30", "按钮31",
                                            "按钮32", "按钮33", "按钮34"};

QString name(const char* text) { return QString::fromUtf8(text); }

}  // namespace

class LinksControlsTest : public QObject {
    Q_OBJECT

  private:
    FakePlatform platform_;
    std::unique_ptr<MainWindow> window_;
    // Filled once by initTestCase and then only read by the tests that follow.
    std::map<std::string, QUrl> opened_by_;  // control -> the address it opened

    QWidget* control(const Place& place) const {
        // MainWindow::page is 0-based, so the 1-based page number is shifted down by one. The
        // search covers all of the page's descendants, matched by object name.
        return window_->page(place.page - 1)->findChild<QWidget*>(name(place.control));
    }

    // Activates the control as a user would and returns what it handed to the desktop.
    std::vector<std::string> activate(const Place& place) {
        // Switching to the control's page first makes it visible, so the mouse events reach a
        // shown widget.
        window_->tabs()->setCurrentIndex(place.page - 1);
        QWidget* widget = control(place);
        // Cleared first, so the result holds only what this one activation opened.
        platform_.opened.clear();
        // Buttons get a full click; any other control gets a press followed by a release.
        if (qobject_cast<QAbstractButton*>(widget)) {
            QTest::mouseClick(widget, Qt::LeftButton);
        } else {
            QTest::mousePress(widget, Qt::LeftButton);
            QTest::mouseRelease(widget, Qt::LeftButton);
        }
        return platform_.opened;
    }

    // at() throws for a control that initTestCase did not record, instead of quietly returning an
    // empty address.
    QUrl address_of(const char* control) const { return opened_by_.at(control); }

  private slots:
    void initTestCase() {
        window_ = std::make_unique<MainWindow>(platform_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // Each control is activated exactly once here and must hand over exactly one address. The
        // tests below check these recorded addresses without clicking again.
        for (const Place& place : places) {
            const auto opened = activate(place);
            QVERIFY2(opened.size() == 1, place.control);
            opened_by_[place.control] = QUrl(QString::fromStdString(opened.front()));
        }
    }

    void every_control_stands_at_its_place_with_its_cursor() {
        for (const Place& place : places) {
            window_->tabs()->setCurrentIndex(place.page - 1);
            QWidget* widget = control(place);
            QVERIFY2(widget, place.control);
            // With a group, the place is measured from the direct parent, whose name is checked.
            // Without one, it is measured from the tab control, tab strip included.
            QWidget* origin = place.group ? widget->parentWidget() : window_->tabs();
            if (place.group) QCOMPARE(origin->objectName(), name(place.group));
            const QRect expected(place.x, place.y, place.width, place.height);
            QCOMPARE(QRect(widget->mapTo(origin, QPoint(0, 0)), widget->size()), expected);
            QCOMPARE(widget->cursor().shape() == Qt::PointingHandCursor, place.hand_cursor);
        }
    }

    void every_control_opens_a_web_address() {
        for (const auto& [control, url] : opened_by_) {
            // Only http and https count, and the host must not be empty.
            QVERIFY2(url.isValid() && (url.scheme() == "http" || url.scheme() == "https"),
                     control.c_str());
            QVERIFY2(!url.host().isEmpty(), control.c_str());
        }
    }

    void controls_that_share_a_destination_open_the_same_address() {
        const std::vector<std::vector<const char*>> groups = {
            {"图片框9", "按钮3", "图片框4"},
            {"按钮16", "超级链接框1", "图片框5"},
            {"按钮24", "按钮25"},
        };
        for (const auto& group : groups) {
            // Each member is compared with the first member of its group. The check after the loop
            // keeps the first two groups apart.
            for (const char* member : group) QCOMPARE(address_of(member), address_of(group[0]));
        }
        QVERIFY(address_of("图片框9") != address_of("按钮16"));
    }

    void friends_shops_and_download_shares_are_all_different() {
        for (const auto& controls :
             {std::vector<const char*>(std::begin(friends_shops), std::end(friends_shops)),
              std::vector<const char*>(std::begin(download_buttons), std::end(download_buttons))}) {
            // A set of distinct addresses as large as the list means no two controls share an
            // address.
            std::set<QString> distinct;
            for (const char* control : controls) distinct.insert(address_of(control).toString());
            QCOMPARE(distinct.size(), controls.size());
        }
        for (const char* shop : friends_shops) {
            // Each shop must open on the checked host domain and must not open 图片框9's address.
            QVERIFY(address_of(shop).host().endsWith("taobao.com"));
            QVERIFY(address_of(shop) != address_of("图片框9"));
        }
    }

    void fixed_paths_and_query_keys_are_kept() {
        // Only paths, schemes and the presence of query keys are checked here, never the values of
        // those keys.
        QCOMPARE(address_of("图片框10").path(), QString("/item.htm"));
        QVERIFY(QUrlQuery(address_of("图片框10")).hasQueryItem("spm"));
        QVERIFY(QUrlQuery(address_of("图片框10")).hasQueryItem("id"));
        QVERIFY(address_of("图片框10").host().endsWith("tmall.com"));
        QVERIFY(address_of("图片框9").host().endsWith("tmall.com"));
        QVERIFY(QUrlQuery(address_of("按钮16")).hasQueryItem("fromuid"));
        QVERIFY(QUrlQuery(address_of("按钮19")).hasQueryItem("r"));
        QCOMPARE(address_of("按钮23").scheme(), QString("https"));
        QCOMPARE(address_of("按钮23").path(), QString("/explore/"));
        QCOMPARE(address_of("按钮21").path(), QString("/toplist"));
        QCOMPARE(address_of("按钮28").path(), QString("/index.aspx"));
    }

    void the_forum_link_shows_the_host_it_opens() {
        auto* link = window_->page(0)->findChild<QLabel*>(name("超级链接框1"));
        // The link text ends with the host it opens, so the visible text and the destination
        // cannot drift apart.
        QVERIFY(link->text().endsWith(address_of("超级链接框1").host()));
    }

    void feedback_asks_the_messenger_for_a_chat_with_the_author() {
        for (const char* control : feedback_controls) {
            const QUrl chat = address_of(control);
            // Every feedback control must open the same address as the first one in the list.
            QCOMPARE(chat, address_of(feedback_controls[0]));
            QCOMPARE(chat.path(), QString("/msgrd"));
            const QUrlQuery query(chat);
            QCOMPARE(query.queryItemValue("v"), QString("3"));
            QCOMPARE(query.queryItemValue("site"), QString("qq"));
            QCOMPARE(query.queryItemValue("menu"), QString("yes"));
            bool numeric = false;
            // The uin value must parse as an integer; which integer it is goes unchecked.
            query.queryItemValue("uin").toLongLong(&numeric);
            QVERIFY(numeric);
        }
    }

    void a_second_feedback_request_asks_again() {
        const Place& label = *std::find_if(std::begin(places), std::end(places), [](auto& p) {
            return std::string_view(p.control) == "透明标签32";
        });
        // Two activations in a row each hand over one address, so a repeated request is not
        // dropped.
        QCOMPARE(activate(label).size(), 1u);
        QCOMPARE(activate(label).size(), 1u);
    }

    void a_right_press_on_a_picture_does_nothing() {
        auto* banner = window_->page(7)->findChild<QLabel*>(name("图片框11"));
        platform_.opened.clear();
        // Only the left button opens an address; a right press leaves the opened list empty.
        QTest::mousePress(banner, Qt::RightButton);
        QVERIFY(platform_.opened.empty());
    }

    void every_banner_has_its_picture_at_its_size() {
        for (const Place& place : places) {
            auto* picture = qobject_cast<QLabel*>(control(place));
            // Only picture boxes carry pictures, so every other place is skipped.
            if (!QString(place.control).startsWith(name("图片框"))) continue;
            picture->grab();  // drawn when the box is first painted
            QVERIFY2(!picture->pixmap().isNull(), place.control);
            // The pixmap's device-independent size must equal the place's size, for example 88x31
            // for the pictures on page 8.
            QCOMPARE(picture->pixmap().deviceIndependentSize().toSize(),
                     QSize(place.width, place.height));
        }
    }
};

QTEST_MAIN(LinksControlsTest)
#include "links_controls_test.moc"
