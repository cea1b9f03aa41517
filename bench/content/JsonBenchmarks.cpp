#include "platform/content/Json.h"

#include <benchmark/benchmark.h>

#include <fmt/core.h>

namespace quietus {
namespace {

// One flat object, like a preferences file that has gathered a key for every level, offer and event over years of play.
Json ObjectOf(benchmark::State& state) {
    Json::Members members;
    for (int number = 0; number < state.range(); ++number) {
        members.push_back({fmt::format("OFFER_SEEN_{}", number), number});
    }
    return Json::MakeObject(std::move(members));
}

void ReadAnObject(benchmark::State& state) {
    const std::string text = ObjectOf(state).Dump(2);
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(Json::Parse(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReadAnObject)->ArgName("keys")->Arg(1'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

void WriteAnObject(benchmark::State& state) {
    const Json object = ObjectOf(state);
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(object.Dump(2));
    }
}
BENCHMARK(WriteAnObject)->ArgName("keys")->Arg(1'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quietus
