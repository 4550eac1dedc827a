#pragma once
// A window opened from the main window: no owner, fixed title and size.

#include <QKeyEvent>
#include <QWidget>

namespace pannorix {

// Esc closes it, as it closes a dialog, unless a control used the key itself.
class SubWindow : public QWidget {
    Q_OBJECT
  public:
    SubWindow(const char* title, int width, int height) {
        setWindowTitle(QString::fromUtf8(title));
        setFixedSize(width, height);
        setAttribute(Qt::WA_DeleteOnClose);
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }
};

}  // namespace pannorix
