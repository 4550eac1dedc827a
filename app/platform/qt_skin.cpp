#include "app/platform/qt_skin.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include "base/skin/skin_palette.h"

namespace pannorix {
namespace {

QColor colour(std::uint32_t rgb) { return QColor::fromRgb(rgb); }

QPalette palette_of(const SkinPalette& skin) {
    QPalette palette;
    palette.setColor(QPalette::Window, colour(skin.window));
    palette.setColor(QPalette::WindowText, colour(skin.text));
    palette.setColor(QPalette::Base, colour(skin.base));
    palette.setColor(QPalette::AlternateBase, colour(skin.window));
    palette.setColor(QPalette::Text, colour(skin.text));
    palette.setColor(QPalette::Button, colour(skin.button));
    palette.setColor(QPalette::ButtonText, colour(skin.text));
    palette.setColor(QPalette::Highlight, colour(skin.accent));
    palette.setColor(QPalette::HighlightedText, colour(skin.accent_text));
    palette.setColor(QPalette::Link, colour(skin.accent));
    palette.setColor(QPalette::ToolTipBase, colour(skin.base));
    palette.setColor(QPalette::ToolTipText, colour(skin.text));
    palette.setColor(QPalette::Mid, colour(skin.frame));
    palette.setColor(QPalette::Dark, colour(skin.frame).darker(130));
    palette.setColor(QPalette::Light, colour(skin.base));
    return palette;
}

QString style_sheet_of(const SkinPalette& skin) {
    const QString accent = colour(skin.accent).name();
    const QString frame = colour(skin.frame).name();
    const QString button = colour(skin.button).name();
    const QString window = colour(skin.window).name();
    return QStringLiteral(
               "QTabWidget::pane { border: 1px solid %2; top: -1px; background: %4; }"
               "QTabBar::tab { background: %3; border: 1px solid %2; padding: 3px 9px;"
               " margin-right: 1px; border-top-left-radius: 3px; border-top-right-radius: 3px; }"
               "QTabBar::tab:selected { background: %4; border-bottom-color: %4;"
               " border-top: 2px solid %1; }"
               "QPushButton { background: %3; border: 1px solid %2; border-radius: 3px; }"
               "QPushButton:hover { border-color: %1; }"
               "QPushButton:pressed { background: %1; color: white; }"
               "QGroupBox { border: 1px solid %2; border-radius: 3px; }")
        .arg(accent, frame, button, window);
}

// The sheet of the skin applied last: while it is the application's sheet, that skin's
// Fusion is the style under it (a sheet style answers no name of its own).
QString& applied_sheet() {
    static QString sheet;
    return sheet;
}

// The sheet restyles every widget over the base style anyway; setting a Fusion that is
// already in place (Qt's default where the desktop names no style, or an earlier skin's)
// would restyle every widget once more before the first paint.
bool fusion_in_place() {
    if (!qApp->styleSheet().isEmpty()) return qApp->styleSheet() == applied_sheet();
    return QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

}  // namespace

bool apply_skin_file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    const auto skin = parse_skin_palette(std::string_view(bytes.constData(), bytes.size()));
    if (!skin) return false;
    if (!fusion_in_place()) {
        if (QStyle* fusion = QStyleFactory::create("Fusion")) QApplication::setStyle(fusion);
    }
    QApplication::setPalette(palette_of(*skin));
    applied_sheet() = style_sheet_of(*skin);
    qApp->setStyleSheet(applied_sheet());
    return true;
}

}  // namespace pannorix
