/*
 * Stands in for the platform layer in tests: every override appends a one-line entry to calls and
 * stores its arguments in public fields that a test reads afterwards, while results come from
 * fields the test sets beforehand, such as message_answers, programs_start, registry_writable and
 * files_writable. HTTP is the one delayed path: http_request only queues the callback, and nothing
 * is delivered until the test calls answer_http, which looks each URL up in http_responses (filled
 * directly or by serve). Tray events reach the handler given with the icon only through
 * tray_event.
 */
#include "fake_platform.h"

#include "base/text/gb18030.h"

namespace pannorix::testing {

// Starts from the buttons and appends icon and modality in a fixed order, so a yes/no warning box
// that is system modal reads "yes/no, warning, system modal"; any other icon or modality adds
// nothing.
std::string describe(const MessageStyle& style) {
    std::string words = style.buttons == MessageButtons::yes_no ? "yes/no" : "ok";
    if (style.icon == MessageIcon::information) words += ", information";
    if (style.icon == MessageIcon::warning) words += ", warning";
    if (style.modality == MessageModality::system) words += ", system modal";
    return words;
}

MessageAnswer FakePlatform::message_box(const std::string& text, const MessageStyle& style,
                                        const std::string& title, WindowHandle* owner) {
    // Only whether an owner was given is kept, not the handle itself.
    messages.push_back({to_utf8(text), style, to_utf8(title), owner != nullptr});
    calls.push_back("message_box " + to_utf8(text));
    // The hook runs before an answer is taken, so a test can inspect or change state, even push to
    // message_answers, while the box counts as open.
    if (on_message_box) on_message_box();
    // An exhausted script answers ok, so tests that do not care about answers need not fill
    // message_answers.
    if (message_answers.empty()) return MessageAnswer::ok;
    const MessageAnswer answer = message_answers.front();
    message_answers.pop_front();
    return answer;
}

void FakePlatform::set_clipboard_text(const std::string& text) {
    clipboard = to_utf8(text);
    calls.push_back("set_clipboard_text " + clipboard);
}

void FakePlatform::shell_open(const std::string& target) {
    opened.push_back(target);
    calls.push_back("shell_open " + target);
}

bool FakePlatform::run_program(const std::string& command_line) {
    started_programs.push_back(command_line);
    calls.push_back("run_program " + command_line);
    return programs_start;
}

void FakePlatform::http_request(const HttpRequest& request,
                                std::function<void(HttpResponse)> done) {
    http_requests.push_back(request.url);
    http_sent.push_back(request);
    calls.push_back("http_get " + request.url);
    pending_http.push_back({request, std::move(done)});
}

int FakePlatform::answer_http() {
    std::deque<PendingRequest> answering;
    // Swapping the queue out first means callbacks that issue new requests add them to an empty
    // pending_http, to be answered on the next call rather than in this loop.
    answering.swap(pending_http);
    for (PendingRequest& request : answering) {
        const auto found = http_responses.find(request.request.url);
        // A URL with no scripted response gets a default-constructed HttpResponse.
        request.done(found == http_responses.end() ? HttpResponse{} : found->second);
    }
    return static_cast<int>(answering.size());
}

std::optional<std::int32_t> FakePlatform::registry_read(const std::string& path) {
    // Reads are not logged in calls; only writes and deletes are.
    const auto found = registry.find(path);
    if (found == registry.end()) return std::nullopt;
    return found->second;
}

bool FakePlatform::registry_write(const std::string& path, std::int32_t value) {
    // The attempt is logged before the writable check, so a refused write still shows in calls.
    calls.push_back("registry_write " + path + " " + std::to_string(value));
    if (!registry_writable) return false;
    registry[path] = value;
    return true;
}

bool FakePlatform::registry_delete(const std::string& path) {
    calls.push_back("registry_delete " + path);
    // Deleting a missing path is still logged and reports false.
    return registry.erase(path) > 0;
}

bool FakePlatform::file_exists(const std::string& path) { return files.count(path) > 0; }

bool FakePlatform::write_file(const std::string& path, const std::string& bytes) {
    calls.push_back("write_file " + path);
    if (!files_writable) return false;
    files[path] = bytes;
    return true;
}

std::string FakePlatform::temporary_directory() { return temporary_dir; }

std::string FakePlatform::data_directory() { return data_dir; }

int FakePlatform::start_timer(int period_ms, std::function<void()> callback) {
    timers.push_back({period_ms, std::move(callback)});
    calls.push_back("start_timer " + std::to_string(period_ms));
    // The id is the timer's 1-based position in timers; timers are only stored, and a test runs a
    // callback itself.
    return static_cast<int>(timers.size());
}

void FakePlatform::trim_working_set() { ++working_set_trims; }

bool FakePlatform::apply_skin(const std::string& skin_path) {
    applied_skins.push_back(skin_path);
    calls.push_back("apply_skin " + skin_path);
    return true;
}

void FakePlatform::process_events() {}

void FakePlatform::wait_with_events(int milliseconds) {
    calls.push_back("wait_with_events " + std::to_string(milliseconds));
}

void FakePlatform::end_program(int code) {
    exit_code = code;
    calls.push_back("end_program " + std::to_string(code));
}

bool FakePlatform::tray_available() { return tray_host; }

void FakePlatform::set_tray_icon(const std::string& tooltip,
                                 std::function<void(TrayEvent)> on_event) {
    tray_icon_shown = true;
    tray_tooltip = to_utf8(tooltip);
    tray_events = std::move(on_event);
    calls.push_back("set_tray_icon " + tray_tooltip);
}

void FakePlatform::remove_tray_icon() {
    tray_icon_shown = false;
    tray_events = nullptr;
    calls.push_back("remove_tray_icon");
}

void FakePlatform::tray_event(TrayEvent event) {
    // Copied: the handler may set or remove the icon, which replaces the callback.
    const std::function<void(TrayEvent)> handler = tray_events;
    if (tray_icon_shown && handler) handler(event);
}

void FakePlatform::serve(const std::string& url, const std::string& body) {
    // Overwrites any earlier script for the same URL.
    http_responses[url] = HttpResponse{true, 200, body};
}

}  // namespace pannorix::testing
