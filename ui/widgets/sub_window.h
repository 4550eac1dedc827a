#pragma once
// A window opened from the main window: no owner, fixed title and size.

#include <QKeyEvent>
#include <QWidget>

#include "ui/widgets/caption_fit.h"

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
    // Every control exists by the first show, also those a binding adds.
    void showEvent(QShowEvent* event) override {
        if (!captions_fitted_) fit_captions(this);
        captions_fitted_ = true;
        QWidget::showEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }

  private:
    bool captions_fitted_ = false;
};

}  // namespace pannorix
