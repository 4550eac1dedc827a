// The desktop platform's private folder for the preview file: handed out only when it is
// a real folder of this user, so that nobody else can read or swap the preview.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app/platform/qt_platform.h"
#include "tools/preview/preview_file.h"

using pannorix::QtPlatform;

// cache_ and elsewhere_ live for the whole test object. init removes the private folder before
// every slot, so each slot starts without one.
class PlatformPrivateFolderTest : public QObject {
    Q_OBJECT

    QTemporaryDir cache_;
    QTemporaryDir elsewhere_;

    QString private_folder() const {
        // The same path the platform builds: the cache location under XDG_CACHE_HOME plus
        // "/private".
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/private";
    }

    // The folder is refused, and the preview reports the failure without writing there.
    void expectRefused() {
        QtPlatform platform;
        // An empty temporary_directory is how the platform refuses the folder.
        QCOMPARE(platform.temporary_directory(), std::string());
        const pannorix::PreviewFile file = pannorix::write_preview_file(platform, "<p>x</p>");
        QVERIFY(!file.written);
        // elsewhere_ staying empty shows that nothing was written through a link to it.
        QCOMPARE(QDir(elsewhere_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }

  private slots:
    void init() {
        QVERIFY(cache_.isValid() && elsewhere_.isValid());
        // Set before any QtPlatform is created, so the cache location falls inside cache_.
        qputenv("XDG_CACHE_HOME", cache_.path().toUtf8());
        QDir(private_folder()).removeRecursively();
        // The two calls remove a folder and a link or file, whichever was left by an earlier slot.
        QFile::remove(private_folder());
        // Only the parent is created. The private folder itself is left for the platform or the
        // slot to make.
        QVERIFY(QDir().mkpath(QFileInfo(private_folder()).path()));
    }

    void ownFolderIsCreatedPrivate() {
        QtPlatform platform;
        const std::string directory = platform.temporary_directory();
        QCOMPARE(QString::fromStdString(directory), private_folder() + "/");
        struct stat info {};
        QCOMPARE(::lstat(private_folder().toUtf8().constData(), &info), 0);
        QVERIFY(S_ISDIR(info.st_mode));
        // Only the owner may read, write or enter the folder.
        QCOMPARE(info.st_mode & 0777, 0700u);
        QVERIFY(pannorix::write_preview_file(platform, "<p>x</p>").written);
    }

    void symbolicLinkIsRefused() {
        QVERIFY(QFile::link(elsewhere_.path(), private_folder()));
        expectRefused();
    }

    void anotherUsersFolderIsRefused() {
        if (::getuid() != 0) QSKIP("only root can give a folder to another user");
        QVERIFY(QDir().mkdir(private_folder()));
        // Everyone else can also read, write and enter.
        QVERIFY(QFile::setPermissions(private_folder(), QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ExeOwner | QFile::ReadOther |
                                                            QFile::WriteOther | QFile::ExeOther));
        // Hands the folder to user and group 65534, so it is no longer this process's own.
        QCOMPARE(::chown(private_folder().toUtf8().constData(), 65534, 65534), 0);
        expectRefused();
        // The refused folder stays empty as well.
        QCOMPARE(QDir(private_folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }
};

QTEST_MAIN(PlatformPrivateFolderTest)
#include "platform_private_folder_test.moc"
