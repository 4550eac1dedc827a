// The picker's client of the desktop's screenshot portal, over a private session bus
// against a fake portal that follows the portal's protocol: each call returns a Request
// object path (named after the caller and its handle_token), and the answer comes later
// as that object's Response signal. Each case scripts what the desktop does.

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "tools/picker/screenshot_portal.h"

using namespace pannorix;

namespace {

// The portal's well-known bus name and object path. The fake owns this name on the private bus, so
// the client under test reaches the fake exactly as it would reach the desktop.
const QString portal_service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portal_path = QStringLiteral("/org/freedesktop/portal/desktop");

// What the fake desktop does with a call of one method.
enum class Answer {
    missing,              // the method is not there
    picture_ours,         // a picture in the program's own temporary folder
    picture_elsewhere,    // a picture in a folder of the desktop's
    picture_on_own_path,  // a picture, on a request path the portal chose (older portals)
    picture_unreadable,   // a URI of a file that is not there
    colour,               // the colour 0.2, 0.6, 1.0
    cancel,               // response 1: the user said no
    fail,                 // response 2: the desktop could not
    silent,               // a request path, then no response at all
    no_reply,             // the call itself is never answered
};

// The answer of each method by name; a method not named is not there.
using Desktop = QMap<QString, Answer>;

// Which one of the four ScreenshotSource signals a case expects to arrive, and to arrive exactly
// once.
enum class Outcome { picture, colour, refused, failed };

// The colour answer's 0.2, 0.6 and 1.0, each times 255, give 51, 153 and 255. The picture answers
// are filled with the same value, so both kinds of answer are checked against one constant.
const QRgb picked_colour = qRgb(51, 153, 255);

// A dialog the desktop may have open for one request; the client closes it when it gives up.
class FakeRequest : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")
  public:
    // Holds a reference to the portal's closed list, so that list must outlive every request. The
    // portal is the parent, so the requests are destroyed with it.
    FakeRequest(QString path, QStringList& closed, QObject* parent)
        : QObject(parent), path_(std::move(path)), closed_(closed) {}
  public slots:
    // Only records the path. A case can then check that the client closed the request it
    // abandoned, and no other.
    void Close() { closed_.append(path_); }

  private:
    QString path_;
    QStringList& closed_;
};

// QDBusContext gives the slots access to the incoming call. They need it to read the sender's
// unique name, to send an error reply and to hold back the reply entirely.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
  public:
    // The connection name must differ from case to case (the test passes the data tag). This keeps
    // one case's registered objects and name separate from the next case's on its own connection.
    FakePortal(const QString& connection_name, Desktop answers, QString ours, QString elsewhere)
        : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection_name)),
          answers_(std::move(answers)),
          ours_(std::move(ours)),
          elsewhere_(std::move(elsewhere)) {
        // ExportAllSlots makes Screenshot and PickColor callable over the bus. The object is
        // registered before the name is claimed, so a caller that finds the name also finds the
        // object.
        bus_.registerObject(portal_path, this, QDBusConnection::ExportAllSlots);
        bus_.registerService(portal_service);
    }
    // Giving up the name and closing the connection lets the next case register the same name and
    // request paths again.
    ~FakePortal() override {
        bus_.unregisterService(portal_service);
        QDBusConnection::disconnectFromBus(bus_.name());
    }

    // The methods in the order they were called. A method the desktop lacks is recorded too, so an
    // extra fallback call shows up as an extra name.
    QStringList calls;
    // The options map of each call, in call order, used to check handle_token and interactive.
    QList<QVariantMap> options;
    // Each request path handed out. When the client gives up, the test expects the last one to
    // have been closed.
    QStringList request_paths;
    QStringList closed;
    // Set only by the picture answers: the file written and the image inside it, for the test to
    // compare and to check for deletion.
    QString picture_file;
    QImage picture;

  public slots:
    // The parent window argument is ignored. Only the method name and the options decide the
    // answer.
    QDBusObjectPath Screenshot(const QString& /*parent_window*/, const QVariantMap& options) {
        return answer(QStringLiteral("Screenshot"), options);
    }
    QDBusObjectPath PickColor(const QString& /*parent_window*/, const QVariantMap& options) {
        return answer(QStringLiteral("PickColor"), options);
    }

  private:
    // Records the call before deciding anything. Because of this order, even a method answered
    // with UnknownMethod appears in calls, which the "neither method" case relies on.
    QDBusObjectPath answer(const QString& method, const QVariantMap& call_options) {
        calls.append(method);
        options.append(call_options);
        // A method the case does not name is treated as absent.
        const Answer answer = answers_.value(method, Answer::missing);
        if (answer == Answer::missing) {
            // Once an error reply is sent, Qt discards the slot's return value, so the empty path
            // returned here never reaches the client.
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method"));
            return {};
        }
        if (answer == Answer::no_reply) {
            // Marks the reply as delayed and never sends it. The client's call then stays pending
            // until the client's own deadline; no Request object exists, so nothing can be closed.
            setDelayedReply(true);
            return {};
        }
        // An older portal ignores handle_token. This fixed path cannot match the path the client
        // derives, so the client must follow the path returned in the reply to see the Response.
        const QString path = answer == Answer::picture_on_own_path
                                 ? portal_path + QStringLiteral("/request/old/7")
                                 : request_path(call_options);
        request_paths.append(path);
        // A Request object at the path lets a Close from the client reach FakeRequest and be
        // recorded. The portal, as parent, owns it.
        bus_.registerObject(path, new FakeRequest(path, closed, this),
                            QDBusConnection::ExportAllSlots);
        // The answer follows the reply, as the desktop's dialog would.
        if (answer != Answer::silent) {
            // path and answer are captured by value because the lambda runs after answer() has
            // returned. Using this as the context drops the timer if the portal is destroyed
            // first.
            QTimer::singleShot(20, this, [this, path, answer] { respond(path, answer); });
        }
        return QDBusObjectPath(path);
    }

    // The portal's rule: the caller's unique name without ':' and with '.' as '_', then
    // the caller's token.
    QString request_path(const QVariantMap& call_options) const {
        // The sender's unique name, for example ":1.42", loses its leading colon. Its dots become
        // underscores, so the path ends in /request/1_42/ followed by the token.
        QString sender = message().service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        return portal_path + QStringLiteral("/request/") + sender + QLatin1Char('/') +
               call_options.value(QStringLiteral("handle_token")).toString();
    }

    // Sends the Response for a request with code 0 and results on success, 1 on cancel and 2
    // otherwise. silent and no_reply never reach here, because no timer is started for them.
    void respond(const QString& path, Answer answer) {
        uint code = 0;
        QVariantMap results;
        switch (answer) {
            case Answer::picture_ours:
            case Answer::picture_elsewhere:
            case Answer::picture_on_own_path:
                // A 40x30 image of one colour, with a single different pixel at 3,4. Comparing the
                // whole image then catches a flipped, cropped or substituted picture.
                picture = QImage(40, 30, QImage::Format_RGB32);
                picture.fill(picked_colour);
                picture.setPixel(3, 4, qRgb(1, 2, 3));
                // The folder decides ownership. A file in ours_ is the client's to delete, and a
                // file in elsewhere_ is not.
                picture_file = QDir(answer == Answer::picture_elsewhere ? elsewhere_ : ours_)
                                   .filePath(QStringLiteral("Screenshot.png"));
                picture.save(picture_file);
                results.insert(QStringLiteral("uri"), QUrl::fromLocalFile(picture_file).toString());
                break;
            case Answer::picture_unreadable:
                // Points at a file in the client's folder that is never written, so reading it
                // fails.
                results.insert(QStringLiteral("uri"),
                               QUrl::fromLocalFile(ours_ + QStringLiteral("/gone.png")).toString());
                break;
            case Answer::colour: {
                // The colour is sent as a structure of three doubles in the 0 to 1 range, not as
                // integers.
                QDBusArgument colour;
                colour.beginStructure();
                colour << 0.2 << 0.6 << 1.0;
                colour.endStructure();
                results.insert(QStringLiteral("color"), QVariant::fromValue(colour));
                break;
            }
            case Answer::cancel:
                code = 1;
                break;
            // fail and any other answer that reaches here give code 2.
            default:
                code = 2;
                break;
        }
        // The signal comes from the request's path on the Request interface. A client that listens
        // on any other path never sees it.
        QDBusMessage signal = QDBusMessage::createSignal(
            path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        // The body is a uint code followed by a string-to-variant map.
        signal << code << results;
        bus_.send(signal);
    }

    QDBusConnection bus_;
    Desktop answers_;
    QString ours_;
    QString elsewhere_;
};

// A session bus of the test's own that starts no services, so no real portal answers.
class PrivateBus {
  public:
    // Writes a bus configuration, starts dbus-daemon with it and reads back the address it listens
    // on. It returns false if any step fails, and main then stops before any test runs.
    bool start() {
        const QString config = folder_.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        // The configuration file lives in folder_, so an invalid temporary folder fails here,
        // before anything is written.
        if (!folder_.isValid() || !file.open(QIODevice::WriteOnly)) return false;
        // A session bus that listens on a socket in the temporary folder. Its policy lets every
        // connection own any name and send to any destination, which the fake needs in order to
        // own the portal's name.
        file.write(QStringLiteral(
                       "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-BUS Bus Configuration "
                       "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/"
                       "busconfig.dtd\">\n<busconfig><type>session</type><listen>unix:tmpdir=%1"
                       "</listen><policy context=\"default\"><allow send_destination=\"*\" "
                       "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/>"
                       "</policy></busconfig>\n")
                       .arg(folder_.path())
                       .toUtf8());
        file.close();
        // --nofork keeps the daemon a child of this process, so the destructor can stop it.
        // --print-address=1 writes the address to standard output for the read below.
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
        // Waits up to 10 seconds for the daemon's first output before giving up.
        if (!daemon_.waitForReadyRead(10000)) return false;
        // The first line is the address; trimming removes its newline. An empty line counts as
        // failure.
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        return !address_.isEmpty();
    }
    // Stops the daemon and waits up to 5 seconds, so each run leaves no bus process behind.
    ~PrivateBus() {
        daemon_.terminate();
        daemon_.waitForFinished(5000);
    }
    QString address() const { return address_; }

  private:
    QTemporaryDir folder_;
    QProcess daemon_;
    QString address_;
};

}  // namespace

// QTest data columns and QFETCH need these enums registered as metatypes.
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(Outcome)

class PickerPortalTest : public QObject {
    Q_OBJECT
  private slots:
    // Checks that QApplication connected to the private bus that main started, before any case
    // relies on it.
    void initTestCase() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "no private session bus");
    }

    // The columns are: the scripted desktop; the flag passed to request(); the expected signal;
    // text expected in a failure message; the expected order of calls; and whether the last
    // request must have been closed.
    void answers_data() {
        QTest::addColumn<Desktop>("desktop");
        QTest::addColumn<bool>("one_colour_will_do");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QStringList>("message_parts");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("request_closed");

        const QString shot = QStringLiteral("Screenshot");
        const QString pick = QStringLiteral("PickColor");
        const QStringList shot_only{shot};
        const QStringList both{shot, pick};
        // Package names the user should be told to install when neither method can help.
        const QStringList install{
            QStringLiteral("xdg-desktop-portal"), QStringLiteral("xdg-desktop-portal-wlr"),
            QStringLiteral("xdg-desktop-portal-gnome"), QStringLiteral("xdg-desktop-portal-kde")};
        const QStringList not_taken{QString::fromUtf8("桌面未能截取屏幕")};
        const QStringList no_answer{QString::fromUtf8("没有应答")};
        // Builds a Desktop from a braced list of name and answer pairs, so each row states its
        // script inline.
        const auto desktop = [](std::initializer_list<std::pair<const QString, Answer>> answers) {
            return Desktop(answers);
        };

        QTest::newRow("a picture in our folder")
            << desktop({{shot, Answer::picture_ours}}) << false << Outcome::picture << QStringList()
            << shot_only << false;
        QTest::newRow("a picture in the desktop's folder")
            << desktop({{shot, Answer::picture_elsewhere}}) << true << Outcome::picture
            << QStringList() << shot_only << false;
        QTest::newRow("a picture on the portal's own request path")
            << desktop({{shot, Answer::picture_on_own_path}}) << false << Outcome::picture
            << QStringList() << shot_only << false;
        QTest::newRow("a picture that cannot be read")
            << desktop({{shot, Answer::picture_unreadable}}) << true << Outcome::failed << not_taken
            << shot_only << false;
        // A cancel ends the request. PickColor is scripted to answer but must not be called, so
        // calls stays at Screenshot alone.
        QTest::newRow("the user cancels: no colour picker after it")
            << desktop({{shot, Answer::cancel}, {pick, Answer::colour}}) << true << Outcome::refused
            << QStringList() << shot_only << false;
        QTest::newRow("the desktop fails") << desktop({{shot, Answer::fail}}) << false
                                           << Outcome::failed << not_taken << shot_only << false;
        // A failed Screenshot falls back to PickColor only because one colour will do in this row.
        // Compare the row where the desktop fails and the flag is false.
        QTest::newRow("the desktop fails, its colour picker answers")
            << desktop({{shot, Answer::fail}, {pick, Answer::colour}}) << true << Outcome::colour
            << QStringList() << both << false;
        QTest::newRow("no Screenshot, PickColor answers")
            << desktop({{pick, Answer::colour}}) << true << Outcome::colour << QStringList() << both
            << false;
        // The flag is false, so a single colour is no use. PickColor is never tried, and the
        // message names what to install.
        QTest::newRow("no Screenshot, a picture was needed")
            << desktop({{pick, Answer::colour}}) << false << Outcome::failed << install << shot_only
            << false;
        QTest::newRow("neither method")
            << desktop({}) << true << Outcome::failed << install << both << false;
        QTest::newRow("the user cancels the colour picker")
            << desktop({{pick, Answer::cancel}}) << true << Outcome::refused << QStringList()
            << both << false;
        // A request that never gets a Response must be closed once the client gives up, and the
        // message must say no answer came.
        QTest::newRow("no response to the request")
            << desktop({{shot, Answer::silent}}) << true << Outcome::failed << no_answer
            << shot_only << true;
        QTest::newRow("no response from the colour picker")
            << desktop({{pick, Answer::silent}}) << true << Outcome::failed << no_answer << both
            << true;
        // The call gets no reply, so no Request object exists. Nothing is expected to be closed,
        // yet the failure still reports no answer.
        QTest::newRow("the call is never answered")
            << desktop({{shot, Answer::no_reply}}) << false << Outcome::failed << no_answer
            << shot_only << false;
    }

    void answers() {
        QFETCH(Desktop, desktop);
        QFETCH(bool, one_colour_will_do);
        QFETCH(Outcome, outcome);
        QFETCH(QStringList, message_parts);
        QFETCH(QStringList, calls);
        QFETCH(bool, request_closed);

        QTemporaryDir ours;
        QTemporaryDir elsewhere;
        // Uses the data tag as the connection name, so each row's fake has a separate connection.
        FakePortal fake(QString::fromUtf8(QTest::currentDataTag()), desktop, ours.path(),
                        elsewhere.path());
        // The client is told ours is its own folder, which decides whether a returned picture file
        // is deleted.
        ScreenshotPortal portal(ours.path());
        // Short deadlines let the silent and no_reply rows fail well inside the 5 second wait
        // below.
        portal.setDeadlines(500, 700);
        QSignalSpy pictures(&portal, &ScreenshotSource::pictureTaken);
        QSignalSpy colours(&portal, &ScreenshotSource::colourPicked);
        QSignalSpy refusals(&portal, &ScreenshotSource::refused);
        QSignalSpy failures(&portal, &ScreenshotSource::failed);
        // Total of all four outcome signals. The client must emit exactly one per request.
        const auto answered = [&] {
            return pictures.size() + colours.size() + refusals.size() + failures.size();
        };

        // request() must return at once, with the answer arriving later through the event loop.
        portal.request(one_colour_will_do);
        // The window goes on while the desktop answers.
        QVERIFY(portal.waiting());
        QCOMPARE(answered(), 0);
        // Spins the event loop for up to 5 seconds, so bus replies, the fake's timers and the
        // client's deadlines can all run.
        QTRY_VERIFY_WITH_TIMEOUT(answered() > 0, 5000);
        // Late signals of the desktop would show here.
        QTest::qWait(100);
        // Still exactly one after the extra wait: a late Response or deadline must not cause a
        // second signal.
        QCOMPARE(answered(), 1);
        QVERIFY(!portal.waiting());

        // The exact call order shows both a missing fallback and a fallback that should not have
        // happened.
        QCOMPARE(fake.calls, calls);
        // Every call must carry a handle_token with the program's prefix; older portals receive it
        // even though they ignore it.
        for (const QVariantMap& options : fake.options) {
            QVERIFY(
                options.value(QStringLiteral("handle_token")).toString().startsWith("pannorix"));
        }
        // The first call must ask for a non-interactive capture.
        QCOMPARE(fake.options.first().value(QStringLiteral("interactive")), QVariant(false));
        // When a close is expected, it must be of the last request path only. mid(size - 1) is a
        // list of just that path.
        QCOMPARE(fake.closed, request_closed ? fake.request_paths.mid(fake.request_paths.size() - 1)
                                             : QStringList());
        switch (outcome) {
            case Outcome::picture:
                QCOMPARE(pictures.size(), 1);
                // The image in the signal must equal the image the fake saved, pixel for pixel.
                QCOMPARE(pictures.first().first().value<QImage>(), fake.picture);
                // Only a file in the program's own folder is the program's to remove.
                QCOMPARE(QFile::exists(fake.picture_file),
                         !fake.picture_file.startsWith(ours.path()));
                break;
            case Outcome::colour:
                QCOMPARE(colours.size(), 1);
                QCOMPARE(colours.first().first().value<QRgb>(), picked_colour);
                break;
            case Outcome::refused:
                QCOMPARE(refusals.size(), 1);
                break;
            case Outcome::failed:
                QCOMPARE(failures.size(), 1);
                // Each expected fragment must appear somewhere in the failure text; the failing
                // fragment is printed.
                for (const QString& part : message_parts) {
                    QVERIFY2(failures.first().first().toString().contains(part), qPrintable(part));
                }
                break;
        }
    }

    // Where nothing owns the portal's name, the user learns what to install.
    void no_portal_on_the_bus() {
        // No fake is created here, so nothing owns the portal's name on the private bus.
        ScreenshotPortal portal(QDir::tempPath());
        QSignalSpy failures(&portal, &ScreenshotSource::failed);
        // Passes true, so both methods would be acceptable, and the failure still has to name the
        // package to install.
        portal.request(true);
        QTRY_COMPARE_WITH_TIMEOUT(failures.size(), 1, 5000);
        QVERIFY(failures.first().first().toString().contains("xdg-desktop-portal"));
        QVERIFY(!portal.waiting());
    }

    // A second request while one waits is not sent to the desktop again.
    void one_request_at_a_time() {
        QTemporaryDir ours;
        // Screenshot is silent, so the first request is still waiting when the second one is made.
        FakePortal fake(QStringLiteral("twice"), {{QStringLiteral("Screenshot"), Answer::silent}},
                        ours.path(), ours.path());
        ScreenshotPortal portal(ours.path());
        // Short deadlines let the single request fail quickly inside the 5 second wait.
        portal.setDeadlines(300, 300);
        QSignalSpy failures(&portal, &ScreenshotSource::failed);
        portal.request(false);
        // A second request made while the first is waiting.
        portal.request(false);
        QTRY_COMPARE_WITH_TIMEOUT(failures.size(), 1, 5000);
        // Only one call reached the desktop, and only one failure was reported for both requests.
        QCOMPARE(fake.calls, QStringList{QStringLiteral("Screenshot")});
    }
};

// A custom main is used, because the bus must exist and its address be in the environment before
// QApplication is constructed.
int main(int argc, char** argv) {
    // Before the application, whose platform theme may reach for the session bus.
    PrivateBus bus;
    if (!bus.start()) {
        qWarning("cannot start a private session bus (dbus-daemon)");
        return 1;
    }
    // Qt's session bus connection reads this variable, so every connection in the process goes to
    // the private daemon.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    QApplication app(argc, argv);
    PickerPortalTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "picker_portal_test.moc"
