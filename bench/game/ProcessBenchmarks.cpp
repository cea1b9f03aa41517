#include "platform/content/Json.h"
#include "playtest/Stopwatch.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fmt/core.h>
#include <memory>

// Start-up and memory are figures of a whole process, so these run the `playtest` program that lies beside this one.

namespace quietus {
namespace {

// What the script's `profile` commands printed.
std::vector<Json> ProfilesOf(std::string_view script) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
    const std::string command = fmt::format("printf '{}' | '{}' - 2>/dev/null", script, program.string());
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);

    std::vector<Json> profiles;
    for (std::array<char, 1024> line{}; std::fgets(line.data(), line.size(), output.get());) {
        if (Json printed = Json::Parse(line.data()); printed.Find("rssMb")) {
            profiles.push_back(std::move(printed));
        }
    }
    return profiles;
}

// `profile` draws one frame to warm up, which is the one wanted here, and then a second, whose time it reports. What
// remains is an upper bound, since it includes quitting.
void LaunchToFirstFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        const Stopwatch watch;
        const std::vector<Json> profiles = ProfilesOf("profile 0 draw\\n");
        if (profiles.empty()) {
            state.SkipWithError("playtest failed");
            break;
        }
        const double secondFrameMs = profiles.front().At("meanMs").AsNumber();
        state.SetIterationTime((watch.Milliseconds() - secondFrameMs) / 1000.0);
        state.counters["secondFrameMs"] = secondFrameMs;
    }
}
BENCHMARK(LaunchToFirstFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void MemoryOverALongRun(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        const std::vector<Json> profiles = ProfilesOf("campaign 70 god\\nprofile 0\\ncampaign 180 god\\nprofile 0\\n");
        if (profiles.size() != 2) {
            state.SkipWithError("playtest failed");
            break;
        }
        state.counters["after70Mb"] = profiles[0].At("rssMb").AsNumber();
        state.counters["after250Mb"] = profiles[1].At("rssMb").AsNumber();
        state.counters["peakMb"] = profiles[1].At("peakMb").AsNumber();
    }
}
BENCHMARK(MemoryOverALongRun)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace quietus
