// One tick of the usage counter (parse the counter page and select its DIV) on a page of
// about 200 KB, and the resident memory over 10,000 ticks.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/counter/counter_page.h"
#include "app/counter/user_count.h"
#include "base/text/gb18030.h"

namespace pannorix {
namespace {

// A hosted-homepage page of about 200 KB: nested blocks of Chinese text, links and
// pictures; the counter's label sits in the 25th DIV when with_counter is set.
std::string counter_page(bool with_counter) {
    std::string html =
        "<html><head><title>在线人数统计</title>"
        "<style>.item{color:#333;margin:2px}</style></head><body>";
    int div = 0;
    while (html.size() < 200 * 1024) {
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

CounterPage loaded_page(bool with_counter) {
    CounterPage page;
    page.begin_load();
    page.end_load(counter_page(with_counter));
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

// Arg 1: the counter's DIV is the 25th; arg 0: the page lacks it, so every DIV is compared.
void BM_CounterTick(benchmark::State& state) {
    const CounterPage page = loaded_page(state.range(0) == 1);
    state.counters["page_kib"] = static_cast<double>(page.document()->size()) / 1024;
    for (auto _ : state) benchmark::DoNotOptimize(read_user_count(page));
}
BENCHMARK(BM_CounterTick)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// What a finished fetch costs beside the GUI thread: the page's bytes to UTF-8.
void BM_CounterPageDecode(benchmark::State& state) {
    const std::string utf8 = counter_page(true);
    const HttpResponse response{true, 200, state.range(0) == 1 ? from_utf8(utf8) : utf8};
    for (auto _ : state) benchmark::DoNotOptimize(loaded_document(response));
}
BENCHMARK(BM_CounterPageDecode)->Arg(0)->Arg(1)->ArgName("gbk")->Unit(benchmark::kMillisecond);

// 10,000 ticks, about three hours of the running program: resident memory must not grow.
void BM_CounterTicksResidentMemory(benchmark::State& state) {
    const CounterPage page = loaded_page(true);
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
