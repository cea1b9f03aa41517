#pragma once

#include "platform/content/Json.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quietus {

// The file `analytics/<name>.jsonl` in the data folder, with one JSON object a line for each call to a local service.
// A full file becomes `<name>.old.jsonl`, so the two together never exceed twice the cap. Each line goes out whole or
// not at all, and an unfinished last line that a crash left behind is cut off before the next is added. When the file
// cannot be written the journal warns once and drops the rest of the run's lines: analytics never stop the game.
// Whatever else stands in its place, a folder, a pipe, a link or a file too large to be read, is set aside unread as
// `<name>.jsonl.damaged`, and a new journal begun.
class CallJournal {
public:
    static constexpr std::uintmax_t kDefaultCap = 512 * 1024; // bytes

    explicit CallJournal(const std::string& name, std::uintmax_t cap = kDefaultCap);

    void Append(std::string_view call, const Json::Members& arguments = {});

private:
    void Write(const std::string& line);
    std::uintmax_t WholeLinesSize();

    std::filesystem::path _path;
    std::uintmax_t _cap;
    std::optional<std::uintmax_t> _size; // known once the file has been looked at
    bool _isBroken = false;
};

} // namespace quietus
