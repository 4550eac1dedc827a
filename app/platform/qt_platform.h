/*
 * Declares the Qt implementation of Platform, which the rest of the program calls for message
 * boxes, the clipboard, programs, HTTP, registry values, files, timers, skins, event handling,
 * ending the program and the tray icon. It is a QObject as well, so it can own Qt objects such as
 * the tray icon and take part in signals. Its state is the tray icon, the tray handler and the
 * HTTP worker.
 */
#pragma once
// The platform on a Linux (or any Qt) desktop.

#include <QObject>
#include <memory>

#include "base/platform/platform.h"

class QSystemTrayIcon;

namespace pannorix {

class HttpWorker;

// QObject is listed first because Qt's meta-object code requires the QObject base to come first in
// a Q_OBJECT class.
class QtPlatform : public QObject, public Platform {
    Q_OBJECT
  public:
    explicit QtPlatform(QObject* parent = nullptr);
    ~QtPlatform() override;

    // With no owner, the box has no parent window.
    MessageAnswer message_box(const std::string& text, const MessageStyle& style,
                              const std::string& title, WindowHandle* owner = nullptr) override;
    void set_clipboard_text(const std::string& text) override;
    void shell_open(const std::string& target) override;
    bool run_program(const std::string& command_line) override;
    using Platform::http_get;
    void http_request(const HttpRequest& request, std::function<void(HttpResponse)> done) override;
    std::optional<std::int32_t> registry_read(const std::string& path) override;
    bool registry_write(const std::string& path, std::int32_t value) override;
    bool registry_delete(const std::string& path) override;
    bool file_exists(const std::string& path) override;
    bool write_file(const std::string& path, const std::string& bytes) override;
    std::string temporary_directory() override;
    std::string data_directory() override;
    // Returns a timer identifier; start_memory_trim passes it on to its caller, where 0 means
    // failure.
    int start_timer(int period_ms, std::function<void()> callback) override;
    void trim_working_set() override;
    bool apply_skin(const std::string& skin_path) override;
    void process_events() override;
    void wait_with_events(int milliseconds) override;
    void end_program(int exit_code) override;
    bool tray_available() override;
    void set_tray_icon(const std::string& tooltip,
                       std::function<void(TrayEvent)> on_event) override;
    void remove_tray_icon() override;

  private:
    // Starts with no icon.
    QSystemTrayIcon* tray_ = nullptr;
    // The tray handler, kept beside the icon it belongs to.
    std::function<void(TrayEvent)> tray_events_;
    // Started with the first request; stopped before this object goes.
    std::unique_ptr<HttpWorker> http_worker_;
};

}  // namespace pannorix
