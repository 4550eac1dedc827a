#include "tools/web/engine/web_engine_plugin.h"

#include <QCoreApplication>
#include <QOpenGLContext>

#include "tools/web/engine/web_engine_browser.h"

// Part of QtGui's exported interface but not of its public headers. The engine's own
// start-up calls it when the engine is linked into a program; loaded later, as here, it
// is left undone and the engine would use a context that does not exist.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace pannorix {
namespace {

// The context the engine shares its pictures through, made when the first browser is,
// so that a program that never shows a web page never starts OpenGL.
void provide_shared_context() {
    if (QOpenGLContext::globalShareContext()) return;
    auto* context = new QOpenGLContext(qApp);
    // Without OpenGL the engine draws in software; it only needs the context to exist.
    context->create();
    qt_gl_set_global_share_context(context);
}

}  // namespace

EmbeddedBrowser* WebEnginePlugin::create_browser(QWidget* parent) {
    provide_shared_context();
    return new WebEngineBrowser(parent);
}

}  // namespace pannorix
