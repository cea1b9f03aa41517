#include "abuse/AbuseTest.h"

#include "platform/content/Json.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

namespace quietus {
namespace {

constexpr auto kMemoryCheckInterval = std::chrono::milliseconds(20); // a runaway grows by a gigabyte a second
constexpr long kMegabyte = 1'000'000;

using Line = std::array<char, 512>;

// The line that began the case under way, in memory that the watchers forked off below share.
Line& CaseLine() {
    static auto* line =
        static_cast<Line*>(mmap(nullptr, sizeof(Line), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    return *line;
}

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

// None once the process has ended.
std::optional<long> ResidentBytes(const std::string& statm) {
    long pages = 0;
    long resident = 0;
    if (!(std::ifstream(statm) >> pages >> resident)) {
        return std::nullopt;
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// In a process of its own, so that the one watched stays single-threaded and safe to fork for a death test.
[[noreturn]] void Watch(pid_t process, long mostBytes) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != process) {
        std::_Exit(0);
    }
    const std::string statm = fmt::format("/proc/{}/statm", process);
    for (;;) {
        std::this_thread::sleep_for(kMemoryCheckInterval);
        const std::optional<long> resident = ResidentBytes(statm);
        if (!resident) {
            std::_Exit(0);
        }
        if (*resident > mostBytes) {
            const char* line = CaseLine().data();
            const std::string stop =
                fmt::format("{}: stopped, holding {} MB, more than {} MB\n", *line ? line : "before the first case",
                            *resident / kMegabyte, mostBytes / kMegabyte);
            for (const int output : {STDOUT_FILENO, STDERR_FILENO}) {
                [[maybe_unused]] const ssize_t written = write(output, stop.data(), stop.size());
            }
            kill(process, SIGKILL);
            std::_Exit(0);
        }
    }
}

} // namespace

void AbuseTest::SetUp() {
    GameplayTest::SetUp();
    CapMemory();
}

void AbuseTest::CapMemory(long mostBytes) {
    static pid_t watched = 0;
    CaseLine(); // mapped before the fork, so that both sides share it
    // Taken before the fork: a process that ends at once would leave the watcher to watch whatever adopted it.
    const pid_t self = getpid();
    if (std::exchange(watched, self) != self && fork() == 0) {
        Watch(self, mostBytes);
    }
}

int AbuseTest::Size(int everyday, int full) {
    const char* size = std::getenv("QUIETUS_ABUSE");
    return size && std::string_view(size) == "full" ? full : everyday;
}

std::vector<int> AbuseTest::Cases(int count) {
    if (const char* only = std::getenv("QUIETUS_ABUSE_CASE")) {
        const int number = std::stoi(only);
        return number % Shards() == GetParam() ? std::vector{number} : std::vector<int>{};
    }
    const int first = Setting("QUIETUS_ABUSE_FIRST", 0);
    const int end = first + Setting("QUIETUS_ABUSE_COUNT", count);
    std::vector<int> cases;
    for (int number = first + GetParam(); number < end; number += Shards()) {
        cases.push_back(number);
    }
    return cases;
}

void AbuseTest::Report(std::string_view line) {
    if (line.starts_with("case ")) {
        Line& shared = CaseLine();
        const std::size_t length = std::min(line.size(), shared.size() - 1);
        std::memcpy(shared.data(), line.data(), length);
        shared[length] = '\0';
    }
    std::cout << line << '\n' << std::flush;
}

std::string AbuseTest::ReadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

std::vector<std::filesystem::path> AbuseTest::SaveFilesIn(const std::filesystem::path& dataFolder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path().lexically_relative(dataFolder));
        }
    }
    std::ranges::sort(files);
    return files;
}

void AbuseTest::ExpectPlayable() {
    Game().Wait(3.f); // the last tap may have begun a change of scene
    EXPECT_NO_THROW(Game().Run("campaign 1 god\n onward to level")) << Json(Game().Printed()).Dump();
    EXPECT_THAT(TakeErrors(), ::testing::IsEmpty());
}

} // namespace quietus
