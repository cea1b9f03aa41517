#pragma once

#include <sys/wait.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fmt/core.h>
#include <string>
#include <utility>

// For tests that run real programs.

namespace quietus {

// A shell command, run in the folder of the built programs.
class Shell {
public:
    explicit Shell(const std::string& command) {
        const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        _output = popen(fmt::format("cd '{}' && {{ {}; }} 2>&1", programs.string(), command).c_str(), "r");
    }
    ~Shell() { Finish(); }

    // Empty once the command has ended.
    std::string ReadLine() {
        std::array<char, 4096> line{};
        return std::fgets(line.data(), line.size(), _output) ? line.data() : "";
    }

    // Waits for it to end, and answers its exit code.
    int Finish() {
        if (_output) {
            for (std::string line = ReadLine(); !line.empty(); line = ReadLine()) {
                printed += line;
            }
            const int status = pclose(std::exchange(_output, nullptr));
            _exitCode = WEXITSTATUS(status);
        }
        return _exitCode;
    }

    std::string printed;

private:
    std::FILE* _output;
    int _exitCode = -1;
};

// An X server of its own, and DISPLAY pointing at it.
class VirtualDisplay {
public:
    VirtualDisplay() {
        _process = std::stoi(_server.ReadLine());
        setenv("DISPLAY", fmt::format(":{}", std::stoi(_server.ReadLine())).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
    }
    ~VirtualDisplay() { kill(_process, SIGTERM); }

private:
    // The time-out ends it should the test crash.
    Shell _server{
        "echo $$; exec timeout 3600 Xvfb -displayfd 1 -screen 0 800x800x24 -noreset -nolisten tcp 2>/dev/null"};
    pid_t _process = 0;
};

} // namespace quietus
