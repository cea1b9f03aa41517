#include "abuse/AbuseTest.h"

#include "platform/content/Json.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace quietus {

int AbuseTest::Size(int everyday, int full) {
    const char* size = std::getenv("QUIETUS_ABUSE");
    return size && std::string_view(size) == "full" ? full : everyday;
}

std::vector<int> AbuseTest::Cases(int count) {
    const char* only = std::getenv("QUIETUS_ABUSE_CASE");
    std::vector<int> cases;
    for (int number = GetParam(); number < count; number += Shards()) {
        if (!only || number == std::stoi(only)) {
            cases.push_back(number);
        }
    }
    return cases;
}

void AbuseTest::Report(std::string_view line) {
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
