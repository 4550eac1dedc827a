#pragma once
// A Platform that records every call and answers from a script, for tests of the
// logic and of the windows' handlers.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/platform/platform.h"

namespace pannorix::testing {

struct ShownMessage {
    std::string text;  // UTF-8
    MessageStyle style;
    std::string title;  // UTF-8
    bool owned = false;
};

// A style in words, e.g. "yes/no" or "ok, warning, system modal", for readable checks.
std::string describe(const MessageStyle& style);

// A request made with http_get whose answer has not been delivered yet.
struct PendingRequest {
    HttpRequest request;
    std::function<void(HttpResponse)> done;
};

class FakePlatform : public Platform {
  public:
    // Every call in order, one line each in UTF-8, e.g. "message_box 当前为最新版本.".
    std::vector<std::string> calls;

    std::vector<ShownMessage> messages;
    std::deque<MessageAnswer> message_answers;  // answered in order; ok when empty
    std::function<void()> on_message_box;       // runs while a message box is "open"

    std::string clipboard;            // UTF-8
    std::vector<std::string> opened;  // shell_open targets
    std::vector<std::string> started_programs;
    bool programs_start = true;

    // Requests are answered only when a test says so, as the network answers later than
    // the request is made: answer_http delivers what the script holds for each URL.
    std::map<std::string, HttpResponse> http_responses;  // by URL; unknown: not transferred
    std::vector<std::string> http_requests;              // the URL of each request, in order
    std::vector<HttpRequest> http_sent;                  // each request whole, in order
    std::deque<PendingRequest> pending_http;

    std::map<std::string, std::int32_t> registry;
    bool registry_writable = true;  // false: every write fails, as on a read-only home
    std::map<std::string, std::string> files;
    bool files_writable = true;
    std::string temporary_dir = "/tmp/fake-private/";
    std::string data_dir = "/tmp/fake-data/";

    struct Timer {
        int period_ms;
        std::function<void()> callback;
    };
    std::vector<Timer> timers;
    int working_set_trims = 0;
    std::vector<std::string> applied_skins;

    bool tray_host = true;
    bool tray_icon_shown = false;
    std::string tray_tooltip;
    std::function<void(TrayEvent)> tray_events;  // given with the icon; empty without one
    int exit_code = -1;

    MessageAnswer message_box(const std::string& text, const MessageStyle& style,
                              const std::string& title, WindowHandle* owner) override;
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

    // A page served with status 200.
    void serve(const std::string& url, const std::string& body);
    // Answers the requests pending now, oldest first, from http_responses; requests made
    // while answering wait for the next call. Returns how many were answered.
    int answer_http();
    // The user acts on the tray icon; nothing happens when no icon is shown.
    void tray_event(TrayEvent event);
};

}  // namespace pannorix::testing
