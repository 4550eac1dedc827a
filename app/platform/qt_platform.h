#pragma once
// The platform on a Linux (or any Qt) desktop.

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include "base/platform/platform.h"

namespace pannorix {

class QtPlatform : public QObject, public Platform {
    Q_OBJECT
  public:
    explicit QtPlatform(QObject* parent = nullptr);
    ~QtPlatform() override;

    int message_box(const std::string& text, int flags, const std::string& title,
                    WindowHandle* owner = nullptr) override;
    void set_clipboard_text(const std::string& text) override;
    void shell_open(const std::string& target) override;
    bool run_program(const std::string& command_line) override;
    HttpResponse http_get(const std::string& url) override;
    std::optional<std::int32_t> registry_read(const std::string& path) override;
    bool registry_write(const std::string& path, std::int32_t value) override;
    bool registry_delete(const std::string& path) override;
    bool file_exists(const std::string& path) override;
    bool write_file(const std::string& path, const std::string& bytes) override;
    std::string temporary_directory() override;
    std::string data_directory() override;
    int start_timer(int period_ms, std::function<void()> callback) override;
    void trim_working_set() override;
    bool apply_skin(const std::string& skin_path) override;
    void process_events() override;
    void wait_with_events(int milliseconds) override;
    void end_program(int exit_code) override;
    bool tray_available() override;
    void set_tray_icon(const std::string& tooltip) override;
    void remove_tray_icon() override;

  signals:
    // 1 single click, 2 double click, 3 context menu request.
    void trayActivated(int kind);

  private:
    QPointer<QSystemTrayIcon> tray_;
};

}  // namespace pannorix
