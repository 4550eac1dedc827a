// The badge's account encoding on a long account, beside its floor: the one conversion
// of the whole account to UTF-8 that the encoding cannot do without.
#include <benchmark/benchmark.h>

#include <string>

#include "base/text/gb18030.h"
#include "generators/messenger/account_encoding.h"

namespace {

std::string long_account() {
    std::string account;
    while (account.size() < 100'000) account += pannorix::from_utf8("旗舰店kd36_");
    return account;
}

void BM_EncodeAccount(benchmark::State& state) {
    const std::string account = long_account();
    for (auto _ : state) benchmark::DoNotOptimize(pannorix::encode_account(account));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(account.size()));
}
BENCHMARK(BM_EncodeAccount)->Unit(benchmark::kMillisecond);

void BM_FloorOneConversion(benchmark::State& state) {
    const std::string account = long_account();
    for (auto _ : state) benchmark::DoNotOptimize(pannorix::to_utf8(account));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(account.size()));
}
BENCHMARK(BM_FloorOneConversion)->Unit(benchmark::kMillisecond);

}  // namespace
