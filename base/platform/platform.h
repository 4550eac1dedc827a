#pragma once
// The operating-system services the program's logic needs. The core calls only this
// interface; QtPlatform realises it on the desktop, FakePlatform records it in tests.
// Every text crossing it is program text (GB18030).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace pannorix {

// Message box results, numbered as the program has always numbered them.
enum MessageResult : int {
    result_ok = 0,
    result_cancel = 1,
    result_abort = 2,
    result_retry = 3,
    result_ignore = 4,
    result_yes = 5,
    result_no = 6,
};

// Message box flags, added together.
namespace message_flags {
inline constexpr int ok_button = 0;
inline constexpr int yes_no_buttons = 4;
inline constexpr int warning_icon = 48;
inline constexpr int information_icon = 64;
inline constexpr int system_modal = 4096;
}  // namespace message_flags

struct HttpResponse {
    bool transferred = false;  // false: no connection, time-out or transfer error
    long status = 0;           // HTTP status code when transferred
    std::string body;          // the bytes received, whatever the status

    bool succeeded() const { return transferred && status >= 200 && status <= 299; }
};

// An opaque window of the UI layer, used only to own a message box.
struct WindowHandle;

class Platform {
  public:
    virtual ~Platform() = default;

    // Shows a modal message box and returns a MessageResult. An empty title means
    // the default title "信息：".
    virtual int message_box(const std::string& text, int flags, const std::string& title,
                            WindowHandle* owner = nullptr) = 0;
    virtual void set_clipboard_text(const std::string& text) = 0;
    // Opens an address or file in its default handler.
    virtual void shell_open(const std::string& target) = 0;
    // Starts a program without waiting; false when it could not be started.
    virtual bool run_program(const std::string& command_line) = 0;
    // A GET request; the caller's window keeps repainting while it waits.
    virtual HttpResponse http_get(const std::string& url) = 0;

    // The per-user store. A path's last part after the final backslash names the value.
    virtual std::optional<std::int32_t> registry_read(const std::string& path) = 0;
    virtual bool registry_write(const std::string& path, std::int32_t value) = 0;
    virtual bool registry_delete(const std::string& path) = 0;

    virtual bool file_exists(const std::string& path) = 0;
    // Creates or replaces the whole file; never follows a symbolic link.
    virtual bool write_file(const std::string& path, const std::string& bytes) = 0;
    // A private per-user directory (mode 0700) for the preview file; ends with '/'. Empty
    // when no private directory can be had (the folder is a symbolic link or another
    // user's).
    virtual std::string temporary_directory() = 0;
    // The per-user data directory (skin file); ends with '/'.
    virtual std::string data_directory() = 0;

    // A repeating timer on the GUI thread; returns its identifier, 0 on failure.
    virtual int start_timer(int period_ms, std::function<void()> callback) = 0;
    // Hands unused memory back to the system.
    virtual void trim_working_set() = 0;
    // Applies a skin file written by attach_skin to every window of the program.
    virtual bool apply_skin(const std::string& skin_path) = 0;

    virtual void process_events() = 0;
    virtual void wait_with_events(int milliseconds) = 0;
    virtual void end_program(int exit_code) = 0;

    // The notification-area icon (program icon, given tooltip).
    virtual bool tray_available() = 0;
    virtual void set_tray_icon(const std::string& tooltip) = 0;
    virtual void remove_tray_icon() = 0;
};

}  // namespace pannorix
