// One tick of the usage counter (parse the counter page and select its DIV) on flat pages
// of 20 KB to 8 MB, on pages whose count is only decided at their end, and on hostile
// pages, with the peak memory of one tick; the resident memory over 10,000 ticks.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "app/counter/counter_page.h"
#include "app/counter/user_count.h"
#include "base/text/gb18030.h"

namespace pannorix {
namespace {

// A hosted-homepage page of about `bytes`: blocks of Chinese text, links and pictures;
// the counter's label sits in the 25th DIV when with_counter is set.
std::string counter_page(std::size_t bytes, bool with_counter) {
    std::string html =
        "<html><head><title>在线人数统计</title>"
        "<style>.item{color:#333;margin:2px}</style></head><body>";
    int div = 0;
    while (html.size() < bytes) {
        ++div;
        if (with_counter && div == 25) {
            html +=
                "<div class=\"count\">当前在线 <LABEL style=\"COLOR: yellow\" id=zxrsts>1234"
                "</LABEL> 人</div>";
            continue;
        }
        html += "<div class=\"item\" id=\"i" + std::to_string(div) +
                "\"><a href=\"http://example.com/p/" + std::to_string(div) +
                "\" title=\"商品\"><img src=\"/img/" + std::to_string(div) +
                ".jpg\" width=\"120\"></a><p>这是第" + std::to_string(div) +
                "件商品的介绍文字，包括价格与&nbsp;说明。</p><span>¥" + std::to_string(div * 3) +
                "</span></div>\n";
    }
    return html + "</body></html>";
}

// A page of `bytes` that opens `opening` again and again and never closes it.
std::string nested_page(std::size_t bytes, const std::string& opening) {
    std::string html = "<html><body>";
    while (html.size() < bytes) html += opening;
    return html;
}

CounterPage loaded_page(std::string html) {
    CounterPage page;
    page.begin_load();
    page.end_load(std::move(html));
    return page;
}

long resident_kib() {
    long pages_total = 0, pages_resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages_total, &pages_resident) != 2) pages_resident = 0;
        std::fclose(statm);
    }
    return pages_resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long status_kib(const char* field) {
    long kib = -1;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const std::size_t length = std::strlen(field);
        while (std::fgets(line, sizeof line, status)) {
            if (std::strncmp(line, field, length) == 0) kib = std::atol(line + length);
        }
        std::fclose(status);
    }
    return kib;
}

// The peak resident memory that `work` adds, run once in a child process limited to
// 4 GiB of address space and 60 s; -1 when the child did not finish within them. The
// child returns its heap to the system and resets its peak first, so that memory the
// parent freed but kept is not counted as free.
double peak_kib_of(const std::function<void()>& work) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        const rlimit memory{4L << 30, 4L << 30};
        setrlimit(RLIMIT_AS, &memory);
        alarm(60);
        malloc_trim(0);
        if (FILE* clear_refs = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", clear_refs);  // resets the peak resident size
            std::fclose(clear_refs);
        }
        const long before = status_kib("VmRSS:");
        work();
        const long peak = status_kib("VmHWM:") - before;
        _exit(write(pipe_ends[1], &peak, sizeof peak) == sizeof peak ? 0 : 1);
    }
    close(pipe_ends[1]);
    long peak = -1;
    if (child < 0 || read(pipe_ends[0], &peak, sizeof peak) != sizeof peak) peak = -1;
    close(pipe_ends[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    return static_cast<double>(peak);
}

// One tick on `html`: the peak memory first (a page that blows the limits is reported and
// not timed), then the time.
void tick_on(benchmark::State& state, std::string html) {
    const CounterPage page = loaded_page(std::move(html));
    state.counters["page_kib"] = static_cast<double>(page.document()->size()) / 1024;
    const double peak = peak_kib_of([&page] { benchmark::DoNotOptimize(read_user_count(page)); });
    state.counters["peak_kib"] = peak;
    if (peak < 0) {
        state.SkipWithError("the tick passed 4 GiB or 60 s");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(read_user_count(page));
}

// Arg: the page's size in KiB; the counter sits in the 25th DIV.
void BM_CounterTick(benchmark::State& state) {
    tick_on(state, counter_page(static_cast<std::size_t>(state.range(0)) * 1024, true));
}
BENCHMARK(BM_CounterTick)
    ->Arg(20)
    ->Arg(200)
    ->Arg(2048)
    ->Arg(8192)
    ->ArgName("kib")
    ->Unit(benchmark::kMillisecond);

// A page of 200 KiB without the counter, so every DIV is compared.
void BM_CounterTickWithoutCounter(benchmark::State& state) {
    tick_on(state, counter_page(200 * 1024, false));
}
BENCHMARK(BM_CounterTickWithoutCounter)->Unit(benchmark::kMillisecond);

// The worst cases of a page parsed in growing parts: the counter's label at the end of a
// page of `kib` KiB of paragraphs, so that the whole page is parsed, after `opening`.
std::string counter_at_end(std::size_t kib, const std::string& opening) {
    std::string html = "<html><body>" + opening;
    while (html.size() < kib * 1024) html += "<p>这是一段介绍文字，包括价格与说明。</p>\n";
    return html + "<div id=25><LABEL style=\"COLOR: yellow\" id=zxrsts>1234</LABEL></div>";
}
void BM_CounterTickCountAtEnd(benchmark::State& state) {
    tick_on(state, counter_at_end(static_cast<std::size_t>(state.range(0)), {}));
}
// Behind 500 open DIVs, just within the nesting that is parsed.
void BM_CounterTickCountAtEndBehindNesting(benchmark::State& state) {
    std::string nesting;
    for (int level = 0; level < 500; ++level) nesting += "<div>";
    tick_on(state, counter_at_end(static_cast<std::size_t>(state.range(0)), nesting));
}
BENCHMARK(BM_CounterTickCountAtEnd)
    ->Arg(2048)
    ->Arg(8192)
    ->ArgName("kib")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CounterTickCountAtEndBehindNesting)
    ->Arg(2048)
    ->ArgName("kib")
    ->Unit(benchmark::kMillisecond);

// 8 MiB of the markup that costs the parser most memory for its size, without the
// counter: the most that one parse may hold.
void BM_CounterTickMostNodes(benchmark::State& state) {
    std::string html = "<html><body>";
    while (html.size() < 8 << 20) html += "<a>";
    tick_on(state, html);
}
BENCHMARK(BM_CounterTickMostNodes)->Unit(benchmark::kMillisecond);

// Hostile pages nested as deep as their size allows; arg: the size in KiB.
void BM_CounterTickNestedB(benchmark::State& state) {
    tick_on(state, nested_page(static_cast<std::size_t>(state.range(0)) * 1024, "<b>"));
}
void BM_CounterTickNestedTable(benchmark::State& state) {
    tick_on(state, nested_page(static_cast<std::size_t>(state.range(0)) * 1024, "<table><tr><td>"));
}
void BM_CounterTickNestedDiv(benchmark::State& state) {
    tick_on(state, nested_page(static_cast<std::size_t>(state.range(0)) * 1024, "<div>"));
}
BENCHMARK(BM_CounterTickNestedB)->Arg(24)->Arg(100)->ArgName("kib")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CounterTickNestedTable)
    ->Arg(24)
    ->Arg(100)
    ->ArgName("kib")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CounterTickNestedDiv)
    ->Arg(24)
    ->Arg(100)
    ->ArgName("kib")
    ->Unit(benchmark::kMillisecond);

// What a finished fetch costs beside the GUI thread: the page's bytes to UTF-8.
void BM_CounterPageDecode(benchmark::State& state) {
    const std::string utf8 = counter_page(200 * 1024, true);
    const HttpResponse response{true, 200, state.range(0) == 1 ? from_utf8(utf8) : utf8};
    for (auto _ : state) benchmark::DoNotOptimize(loaded_document(response));
}
BENCHMARK(BM_CounterPageDecode)->Arg(0)->Arg(1)->ArgName("gbk")->Unit(benchmark::kMillisecond);

// 10,000 ticks, about three hours of the running program: resident memory must not grow.
void BM_CounterTicksResidentMemory(benchmark::State& state) {
    const CounterPage page = loaded_page(counter_page(200 * 1024, true));
    for (auto _ : state) {
        benchmark::DoNotOptimize(read_user_count(page));  // warm up the allocator
        malloc_trim(0);
        const long before = resident_kib();
        for (int tick = 0; tick < 10000; ++tick) benchmark::DoNotOptimize(read_user_count(page));
        malloc_trim(0);
        const long after = resident_kib();
        state.counters["rss_before_kib"] = static_cast<double>(before);
        state.counters["rss_after_kib"] = static_cast<double>(after);
        state.counters["rss_growth_kib"] = static_cast<double>(after - before);
    }
}
BENCHMARK(BM_CounterTicksResidentMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pannorix
