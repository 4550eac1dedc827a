#include "tools/web/web_library.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPluginLoader>
#include <QVBoxLayout>

#include "tools/web/embedded_browser.h"

namespace pannorix {
namespace {

// The file looked for in each folder, also named in the error text when no candidate exists.
constexpr const char* library_file = "libpannorix_web.so";

// Stands where a browser would when the web-engine library is missing or broken.
class MissingBrowser : public EmbeddedBrowser {
  public:
    MissingBrowser(QWidget* parent, const QString& reason) : EmbeddedBrowser(parent) {
        auto* text =
            new QLabel(QString::fromUtf8("网页组件无法加载，不能显示网页。\n请重新安装 Pannorix "
                                         "（需要 qt6-webengine 组件）。\n\n") +
                           reason,
                       this);
        text->setAlignment(Qt::AlignCenter);
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        (new QVBoxLayout(this))->addWidget(text);
    }
    void navigate(const QUrl&) override {}
};

// Lives as long as the application, as a loaded library's factory does.
class MissingBrowserFactory : public QObject, public BrowserFactory {
  public:
    MissingBrowserFactory(QString reason, QObject* owner)
        : QObject(owner), reason_(std::move(reason)) {}
    EmbeddedBrowser* create_browser(QWidget* parent) override {
        return new MissingBrowser(parent, reason_);
    }

  private:
    QString reason_;
};

}  // namespace

BrowserFactory& load_browsers(const QStringList& candidates) {
    QStringList failures;
    for (const QString& path : candidates) {
        // Absent files add no error, so failures holds only files that exist but did not load.
        if (!QFileInfo::exists(path)) continue;
        // Never unloaded: the engine cannot be restarted within a process.
        auto* loader = new QPluginLoader(path, qApp);
        // The loader is parented to qApp, so the returned factory stays valid until the
        // application is destroyed.
        if (auto* factory = qobject_cast<BrowserFactory*>(loader->instance())) return *factory;
        failures << loader->errorString();
    }
    // Example: neither candidate exists, so the reason is the one line naming the file; two broken
    // files give their two errors joined by a newline.
    if (failures.isEmpty()) failures << QString("%1 not found").arg(library_file);
    return *new MissingBrowserFactory(failures.join('\n'), qApp);
}

BrowserFactory& web_browsers() {
    // The reference is bound once, and C++ makes that first initialisation happen on one thread
    // only.
    static BrowserFactory& factory =
        load_browsers(web_library_candidates(QCoreApplication::applicationDirPath()));
    return factory;
}

EmbeddedBrowser* place_browser(BrowserFactory& browsers, QWidget* window, QRect geometry) {
    EmbeddedBrowser* browser = browsers.create_browser(window);
    const QString name = QString::fromUtf8("超文本浏览框1");
    browser->setObjectName(name);
    browser->setAccessibleName(name);
    browser->setAccessibleDescription(name);
    browser->setGeometry(geometry);
    return browser;
}

QStringList web_library_candidates(const QString& program_directory) {
    const QDir program(program_directory);
    return {
        program.absoluteFilePath(library_file),
        QDir::cleanPath(program.absoluteFilePath(PANNORIX_WEB_LIBRARY_DIR) + '/' + library_file)};
}

void prepare_web_engine_environment() {
    // An effective user id of 0 means the process runs as root.
    if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

}  // namespace pannorix
