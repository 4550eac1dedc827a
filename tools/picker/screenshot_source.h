#pragma once
// Where the picker gets a still of the screen on desktops that let no program read the
// screen live (Wayland): the desktop takes the picture, or at least picks one pixel.

#include <QImage>
#include <QObject>
#include <QRgb>
#include <QString>

namespace pannorix {

class ScreenshotSource : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    ~ScreenshotSource() override;

    // Asks for a picture of the whole desktop in device pixels. When `one_colour_will_do`
    // and no picture can be had, the desktop's own picker may answer with one colour
    // instead. Exactly one signal answers, later; a request while one waits is ignored.
    virtual void request(bool one_colour_will_do) = 0;
    virtual bool waiting() const = 0;

  signals:
    void pictureTaken(const QImage& picture);
    void colourPicked(QRgb colour);
    // The user turned the desktop's request down: nothing to say.
    void refused();
    // What is missing or went wrong, in words for the user.
    void failed(const QString& message);
};

}  // namespace pannorix
