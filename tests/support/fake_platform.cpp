#include "fake_platform.h"

#include "base/text/gb18030.h"

namespace pannorix::testing {

int FakePlatform::message_box(const std::string& text, int flags, const std::string& title,
                              WindowHandle* owner) {
    messages.push_back({to_utf8(text), flags, to_utf8(title), owner != nullptr});
    calls.push_back("message_box " + to_utf8(text));
    if (on_message_box) on_message_box();
    if (message_answers.empty()) return result_ok;
    const int answer = message_answers.front();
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

HttpResponse FakePlatform::http_get(const std::string& url) {
    http_requests.push_back(url);
    calls.push_back("http_get " + url);
    const auto found = http_responses.find(url);
    return found == http_responses.end() ? HttpResponse{} : found->second;
}

std::optional<std::int32_t> FakePlatform::registry_read(const std::string& path) {
    const auto found = registry.find(path);
    if (found == registry.end()) return std::nullopt;
    return found->second;
}

bool FakePlatform::registry_write(const std::string& path, std::int32_t value) {
    calls.push_back("registry_write " + path + " " + std::to_string(value));
    if (!registry_writable) return false;
    registry[path] = value;
    return true;
}

bool FakePlatform::registry_delete(const std::string& path) {
    calls.push_back("registry_delete " + path);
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

void FakePlatform::set_tray_icon(const std::string& tooltip) {
    tray_icon_shown = true;
    tray_tooltip = to_utf8(tooltip);
    calls.push_back("set_tray_icon " + tray_tooltip);
}

void FakePlatform::remove_tray_icon() {
    tray_icon_shown = false;
    calls.push_back("remove_tray_icon");
}

void FakePlatform::serve(const std::string& url, const std::string& body) {
    http_responses[url] = HttpResponse{true, 200, body};
}

}  // namespace pannorix::testing
