#pragma once
// The XDG desktop portal's Screenshot interface on the session bus: a non-interactive
// picture of the whole desktop, or, where the desktop cannot give one, its own colour
// picker. Every call is asynchronous and bounded in time, so the window never waits.

#include <QDBusPendingCallWatcher>
#include <QTimer>
#include <QVariantMap>
#include <string>

#include "tools/picker/screenshot_source.h"

namespace pannorix {

class ScreenshotPortal : public ScreenshotSource {
    Q_OBJECT
  public:
    // Screenshot files the portal leaves in `owned_folder` are removed once read.
    explicit ScreenshotPortal(QString owned_folder, QObject* parent = nullptr);

    void request(bool one_colour_will_do) override;
    bool waiting() const override { return !method_.isEmpty(); }

    // How long the desktop may take: a picture comes at once; picking a colour waits on
    // the user.
    static constexpr int picture_deadline_ms = 15000;
    static constexpr int colour_deadline_ms = 120000;
    // Tests of a silent desktop wait less; the program keeps the defaults.
    void setDeadlines(int picture_ms, int colour_ms);

  private slots:
    void onResponse(uint code, const QVariantMap& results);

  private:
    void call(const QString& method);
    void onCallFinished(QDBusPendingCallWatcher* call);
    void listenTo(const QString& request_path);
    void stopListening();
    // The picture did not come: the colour picker if allowed, else the message.
    void fallBack(const QString& message);
    void finish();
    void giveUp();

    QString owned_folder_;
    QString method_;  // empty when no request waits
    bool one_colour_will_do_ = false;
    QString request_path_;
    QTimer deadline_;
    int picture_deadline_ms_ = picture_deadline_ms;
    int colour_deadline_ms_ = colour_deadline_ms;
    quint64 serial_ = 0;
};

// The desktop's screenshot service when the program runs where it cannot read the screen
// itself; null where it can (X11).
ScreenshotSource* desktop_screenshots(const std::string& owned_folder);

}  // namespace pannorix
