// Generator throughput: each generator on a realistic input. The carousel makes the
// largest output (over 5 KB from 14 substitutions) and should take well under 1 ms.

#include <benchmark/benchmark.h>

#include "base/text/gb18030.h"
#include "generators/carousel/carousel_code.h"
#include "generators/countdown/countdown_code.h"
#include "generators/navigation/navigation_css.h"
#include "generators/poster/poster_code.h"

namespace pannorix {
namespace {

// Every text field is filled so the carousel generator has its full set of substitutions to make.
// from_utf8 turns the UTF-8 literal into program text before it is stored.
void carousel(benchmark::State& state) {
    CarouselInput input;
    input.width = FullWidth::px1680;
    input.height = "520";
    input.left_arrow = "https://img.alicdn.com/imgextra/i1/left-arrow.png";
    input.right_arrow = "https://img.alicdn.com/imgextra/i1/right-arrow.png";
    input.shadow = "https://img.alicdn.com/imgextra/i1/shadow.png";
    // There are five pictures and five links. For k = 0 this gives ".../i0/主图_1680x520.jpg" and
    // the item id "5208831", so each slot differs.
    for (int k = 0; k < 5; ++k) {
        input.pictures[k] = from_utf8("https://img.alicdn.com/imgextra/i" + std::to_string(k) +
                                      "/主图_1680x520.jpg");
        input.links[k] = "https://item.taobao.com/item.htm?id=52" + std::to_string(k) + "8831";
    }
    // DoNotOptimize keeps each generated result, so the compiler cannot drop the generator call
    // from the timed loop.
    for (auto _ : state) benchmark::DoNotOptimize(make_carousel_code(input));
}
BENCHMARK(carousel);

void navigation(benchmark::State& state) {
    NavigationCssInput input;
    // Each colour gets a distinct value scaled by its index: n = 0 gives 0, n = 1 gives 0x10305
    // and n = 2 gives 0x2060A.
    for (std::size_t n = 0; n < input.colours.size(); ++n) input.colours[n] = 0x10305 * n;
    input.all_icon = "https://img.alicdn.com/imgextra/i2/all.png";
    input.first_icon = "https://img.alicdn.com/imgextra/i2/first.png";
    input.tree_margin = "10";
    input.item_padding = "15";
    for (auto _ : state) benchmark::DoNotOptimize(make_navigation_css(input));
}
BENCHMARK(navigation);

void poster(benchmark::State& state) {
    // The brace list fills PosterInput's members in their declaration order, so the values must
    // stay in that order.
    const PosterInput input{ShopKind::CShop, FullWidth::px1920, "600",
                            "https://img.alicdn.com/imgextra/i3/poster.jpg",
                            "https://shop.taobao.com/"};
    for (auto _ : state) benchmark::DoNotOptimize(make_poster_code(input));
}
BENCHMARK(poster);

void countdown(benchmark::State& state) {
    // The message is a UTF-8 literal and goes through from_utf8 to become program text. The two
    // addresses stay as written.
    const CountdownInput input{"https://img.alicdn.com/imgextra/i4/item.jpg", "2026-12-31 23:59:59",
                               from_utf8("亲,活动已经结束了哦.")};
    for (auto _ : state) benchmark::DoNotOptimize(make_countdown_code(input));
}
BENCHMARK(countdown);

}  // namespace
}  // namespace pannorix
