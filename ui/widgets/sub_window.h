#pragma once
// A window opened from the main window: no owner, fixed title and size.

#include <QWidget>

namespace pannorix {

class SubWindow : public QWidget {
    Q_OBJECT
  public:
    SubWindow(const char* title, int width, int height) {
        setWindowTitle(QString::fromUtf8(title));
        setFixedSize(width, height);
        setAttribute(Qt::WA_DeleteOnClose);
    }
};

}  // namespace pannorix
