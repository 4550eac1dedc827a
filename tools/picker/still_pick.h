#pragma once
// A pick from a still of the screen: asks the desktop for a picture, shows it frozen on
// every screen and follows the pointer and the arrow keys over it, in device pixels,
// until a click or Enter picks or Esc cancels.

#include <QCursor>
#include <QObject>
#include <QPoint>
#include <memory>
#include <vector>

#include "tools/picker/still_picture.h"

namespace pannorix {

class ScreenSource;
class ScreenshotSource;
class StillScreen;
class StillWindow;

class StillPick : public QObject {
    Q_OBJECT
  public:
    StillPick(ScreenshotSource& screenshots, QObject* parent);
    ~StillPick() override;

    // `cursor` shows over the still. When `one_colour_will_do`, the desktop's own colour
    // picker may stand in for a picture.
    void start(const QCursor& cursor, bool one_colour_will_do);
    // Waiting for the desktop or showing the still.
    bool running() const { return waiting_ || still_ != nullptr; }
    // The still, read in its device pixels; only while it is shown.
    ScreenSource& still();
    const std::vector<std::unique_ptr<StillWindow>>& windows() const { return windows_; }

  signals:
    void shown();
    void pointed(QPoint device);
    void picked(QPoint device);
    void colourPicked(QRgb colour);
    void cancelled();
    void failed(const QString& message);

  private:
    void show(const QImage& picture);
    void point(StillPoint point, bool by_key);
    void pick(StillPoint point);
    void cancel();
    void close();

    ScreenshotSource& screenshots_;
    QCursor cursor_;
    bool waiting_ = false;
    std::unique_ptr<StillScreen> still_;
    std::vector<std::unique_ptr<StillWindow>> windows_;
    StillPoint point_;
};

}  // namespace pannorix
