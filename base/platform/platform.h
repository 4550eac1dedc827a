#pragma once
// The operating-system services the program's logic needs. The core calls only this
// interface; QtPlatform realises it on the desktop, FakePlatform records it in tests.
// Every text crossing it is program text (GB18030).
//
// Two capabilities that only some windows need stand beside it as interfaces of their
// own, each with a desktop realisation and a substitute for tests: ScreenSource
// (tools/picker/screen_source.h), how the colour picker reads the screen, and
// BrowserFactory (tools/web/embedded_browser.h), the web engine loaded on first use.
// They deal in Qt pictures and widgets, which this Qt-free interface never sees.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pannorix {

// What a message box offers and what the user chose. The desktop realisation maps these
// onto its own dialogs; the core never sees a platform's numbering.
enum class MessageButtons { ok, yes_no };
enum class MessageIcon { none, information, warning };
// application: the box blocks the program's windows; system: it also stays above the
// windows of every other program.
enum class MessageModality { application, system };
enum class MessageAnswer { ok, yes, no };

struct MessageStyle {
    MessageButtons buttons = MessageButtons::ok;
    MessageIcon icon = MessageIcon::none;
    MessageModality modality = MessageModality::application;

    bool operator==(const MessageStyle&) const = default;
};

struct HttpHeader {
    std::string name;
    std::string value;

    bool operator==(const HttpHeader&) const = default;
};

// A GET request: the address and the fields sent after the usual ones (a conditional
// request's validators).
struct HttpRequest {
    std::string url;
    std::vector<HttpHeader> headers;
};

struct HttpResponse {
    bool transferred = false;              // false: no connection, time-out or transfer error
    long status = 0;                       // HTTP status code when transferred
    std::string body;                      // the bytes received, whatever the status
    std::vector<HttpHeader> headers = {};  // the header fields, in order; may be left out

    bool succeeded() const { return transferred && status >= 200 && status <= 299; }
    // The value of the last field called `name` (ASCII letter case ignored), or nothing.
    std::optional<std::string_view> header(std::string_view name) const {
        const auto same_name = [name](const HttpHeader& field) {
            if (field.name.size() != name.size()) return false;
            for (std::size_t i = 0; i < name.size(); ++i) {
                const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
                if (lower(field.name[i]) != lower(name[i])) return false;
            }
            return true;
        };
        for (auto field = headers.rbegin(); field != headers.rend(); ++field) {
            if (same_name(*field)) return std::string_view(field->value);
        }
        return std::nullopt;
    }
};

// An opaque window of the UI layer, used only to own a message box.
struct WindowHandle;

// What the user did to the notification-area icon.
enum class TrayEvent { click, double_click, context_menu };

class Platform {
  public:
    virtual ~Platform() = default;

    // Shows a modal message box and returns once the user has answered it. An empty
    // title means the default title "信息：".
    virtual MessageAnswer message_box(const std::string& text, const MessageStyle& style,
                                      const std::string& title, WindowHandle* owner = nullptr) = 0;
    virtual void set_clipboard_text(const std::string& text) = 0;
    // Opens an address or file in its default handler.
    virtual void shell_open(const std::string& target) = 0;
    // Starts a program without waiting; false when it could not be started.
    virtual bool run_program(const std::string& command_line) = 0;
    // Starts a GET request and returns at once, so no window waits for the network.
    // `done` runs later on the GUI thread with the response, never during this call; a
    // caller that may be gone by then guards its own state.
    virtual void http_request(const HttpRequest& request,
                              std::function<void(HttpResponse)> done) = 0;
    void http_get(const std::string& url, std::function<void(HttpResponse)> done) {
        http_request({url, {}}, std::move(done));
    }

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

    // The notification-area icon (program icon, given tooltip). What the user does to it
    // reaches `on_event` on the GUI thread until the icon is set again or removed.
    virtual bool tray_available() = 0;
    virtual void set_tray_icon(const std::string& tooltip,
                               std::function<void(TrayEvent)> on_event) = 0;
    virtual void remove_tray_icon() = 0;
};

}  // namespace pannorix
