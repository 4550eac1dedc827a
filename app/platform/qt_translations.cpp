/*
 * Installs Qt's own Simplified Chinese translation into the application, taking the first
 * catalogue that loads from Qt's translations directory.
 */
#include "app/platform/qt_translations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace pannorix {

void install_translations(QApplication& app) {
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // qtbase_zh_CN is tried first, then qt_zh_CN.
    for (const char* name : {"qtbase_zh_CN", "qt_zh_CN"}) {
        auto* translator = new QTranslator(&app);
        if (translator->load(QString::fromLatin1(name), directory)) {
            QApplication::installTranslator(translator);
            // Only one translator is ever installed: the first that loads.
            return;
        }
        // A translator that failed to load would otherwise stay a child of the application until
        // it quits.
        delete translator;
    }
}

}  // namespace pannorix
