#pragma once

#include "app/Game.h"
#include "platform/app/Application.h"

namespace quietus {

// The real application and content, with an empty world.
class BenchmarkApplication {
public:
    void RunFrame() { _application.RunFrame(1.f / 60.f); }

private:
    Application _application{
        {.contentFolder = "content", .dataFolder = std::filesystem::temp_directory_path() / "quietus-bench"},
        {.registerTypes = RegisterGameTypes}};
};

} // namespace quietus
