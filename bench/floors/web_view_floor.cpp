// The floor of bench/preview_window_bench.py: the smallest Qt 6 program that opens a web
// view on demand. Its window "WebViewFloor" is one button; each click opens a top-level
// web view "WebViewFloorView" of the preview's browser size, made then and deleted when
// closed. Like the preview window as the benchmark opens it, the view loads no page.
#include <unistd.h>

#include <QApplication>
#include <QPushButton>
#include <QWebEngineView>

int main(int argc, char** argv) {
    // The engine refuses to start its sandbox as root, as in the program.
    if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    QPushButton open(QStringLiteral("Open"));
    open.setWindowTitle(QStringLiteral("WebViewFloor"));
    open.resize(320, 200);
    QObject::connect(&open, &QPushButton::clicked, [] {
        auto* view = new QWebEngineView;
        view->setAttribute(Qt::WA_DeleteOnClose);
        view->setWindowTitle(QStringLiteral("WebViewFloorView"));
        view->resize(976, 440);
        view->show();
    });
    open.show();
    return app.exec();
}
