/*
 * Adds the commands that show or measure what the game is doing: the visible interface, a
 * screenshot, and a profile of frame times and memory. It can also spawn a template, so that its
 * cost can be profiled. Memory figures come from the operating system and cover the whole process.
 */
#include "platform/content/Json.h"
#include "platform/content/Template.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Interface.h"
#include "playtest/Playtest.h"
#include "playtest/Stopwatch.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <numeric>

namespace quietus {
namespace {

Json DescribeInterface() {
    Json nodes = Json::MakeArray();
    for (const VisibleNode& visible : Interface::VisibleNodes()) {
        // Corner and size are fractions of the surface, not pixels, so they do not depend on the
        // resolution.
        const Vec2 corner = Playtest::ToFraction({visible.area.min.x, visible.area.max.y});
        const Vec2 size = visible.area.Size() / Surface::Size();
        const Json rect = Json::MakeArray({Playtest::Rounded(corner.x), Playtest::Rounded(corner.y),
                                           Playtest::Rounded(size.x), Playtest::Rounded(size.y)});
        nodes.Append(Json::MakeObject({{"path", visible.node->Path()},
                                       {"text", visible.text},
                                       {"rect", rect},
                                       {"tappable", visible.isTappable}}));
    }
    return Json::MakeObject({{"ui", nodes}});
}

double ResidentMegabytes() {
    constexpr double kMegabyte = 1024.0 * 1024.0;
    double allPages = 0.0;
    double residentPages = 0.0;
    // The first two fields of `statm` are the total and the resident size, both in pages; the
    // first is read only to get past it. If the file cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives `ru_maxrss` in kilobytes, so one division is enough. It is the highest value
    // since the process began, so a later profile never shows a lower peak.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void DrawAndWait(Graphics& screen) {
    screen.Draw();
    // Waiting here charges the drawing to the frame that asked for it, and not to a later one.
    screen.Finish();
}

Json Profile(Playtest& game, float seconds, bool draw) {
    if (draw) {
        DrawAndWait(game.Screen()); // the first frame compiles the shaders
    }
    // At least one frame is run, even for 0 seconds, because the mean divides by the count and the
    // percentile needs an element.
    std::vector<double> frames(std::max(1, RoundToInt(seconds / Playtest::kFrameSeconds)));
    int drawCalls = 0;
    for (double& milliseconds : frames) {
        // Made anew in each round, so it times one frame, together with its drawing if that was
        // asked for.
        const Stopwatch watch;
        game.Frame();
        if (draw) {
            DrawAndWait(game.Screen());
            drawCalls = std::max(drawCalls, game.Screen().DrawCalls());
        }
        milliseconds = watch.Milliseconds();
    }
    // The percentile is read by position and so needs sorted times. For 200 frames the index is
    // 198, the second slowest; for a single frame it is 0. `drawCalls` is the highest count of any
    // frame, and stays 0 without `draw`.
    std::ranges::sort(frames);
    const double mean = std::reduce(frames.begin(), frames.end()) / static_cast<double>(frames.size());
    return Json::MakeObject({{"frames", frames.size()},
                             {"meanMs", Playtest::Rounded(mean)},
                             {"p99Ms", Playtest::Rounded(frames[frames.size() * 99 / 100])},
                             {"drawCalls", drawCalls},
                             {"loadMs", Playtest::Rounded(game.LoadMilliseconds())},
                             {"rssMb", Playtest::Rounded(ResidentMegabytes())},
                             {"peakMb", Playtest::Rounded(PeakMegabytes())}});
}

} // namespace

void AddReportCommands(CommandTable& table) {
    table.Add("spawn TEMPLATE", [](Playtest& game, const Arguments& arguments) {
        Template<>(arguments.Text("TEMPLATE")).Instantiate();
        game.Frame();
    });
    table.Add("shot FILE...", [](Playtest& game, const Arguments& arguments) {
        game.Screen().Screenshot().SavePng(arguments.Text("FILE"));
    });
    table.Add("profile S [draw]", [](Playtest& game, const Arguments& arguments) {
        game.Print(Profile(game, arguments.Duration("S"), arguments.Has("draw")));
    });
    table.Add("ui", [](Playtest& game, const Arguments&) { game.Print(DescribeInterface()); });
}

} // namespace quietus
