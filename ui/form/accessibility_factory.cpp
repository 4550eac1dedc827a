#include "ui/form/accessibility_factory.h"

#include <QAccessibleWidget>
#include <QDialog>

#include "ui/widgets/clickable_label.h"

namespace pannorix {
namespace {

// A clickable label that acts on a press: a picture reads as a button, a text as a
// link; both can be pressed through the accessibility bus as with the mouse.
class PressableLabelAccessible : public QAccessibleWidget {
  public:
    explicit PressableLabelAccessible(ClickableLabel* label)
        : QAccessibleWidget(label,
                            label->text().isEmpty() ? QAccessible::Button : QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override {
        if (action == pressAction()) emit static_cast<ClickableLabel*>(widget())->pressed();
    }
};

// A window made from a plain widget. A widget that is a window only until it is placed
// in another reads as what it becomes.
class WindowAccessible : public QAccessibleWidget {
  public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QAccessible::Role role() const override {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }
};

constexpr const char* picture_property = "pannorix_reads_as_picture";

bool is_program_class(const QString& class_name) {
    return class_name.startsWith(QLatin1String("pannorix::"));
}

QAccessibleInterface* program_widget_interface(const QString& class_name, QObject* object) {
    // Asked once for each class from the object's own up to QObject: answer only for the
    // object's own class, so Qt's interfaces stay for everything else.
    if (!object || !object->isWidgetType() ||
        class_name != QLatin1String(object->metaObject()->className())) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (widget->property(picture_property).toBool()) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    if (!is_program_class(class_name)) return nullptr;
    if (widget->isWindow() && !qobject_cast<QDialog*>(widget)) {
        return new WindowAccessible(widget);
    }
    auto* label = qobject_cast<ClickableLabel*>(widget);
    if (label && label->focusPolicy() != Qt::NoFocus) return new PressableLabelAccessible(label);
    return nullptr;
}

}  // namespace

void read_as_picture(QWidget* widget) { widget->setProperty(picture_property, true); }

void install_accessibility_factory() {
    static const bool installed = [] {
        QAccessible::installFactory(program_widget_interface);
        return true;
    }();
    (void)installed;
}

}  // namespace pannorix
