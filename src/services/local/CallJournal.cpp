#include "services/local/CallJournal.h"

#include "platform/object/Log.h"
#include "platform/storage/FileOperations.h"
#include "platform/storage/Storage.h"
#include "platform/time/Calendar.h"

namespace quietus {

CallJournal::CallJournal(const std::string& name, std::uintmax_t cap)
    : _path(Storage::Folder() / "analytics" / (name + ".jsonl")), _cap(cap) {}

void CallJournal::Append(std::string_view call, const Json::Members& arguments) {
    if (_isBroken) {
        return;
    }
    Json::Members entry{{"time", Calendar::UtcNow().ToString()}, {"call", call}};
    entry.insert(entry.end(), arguments.begin(), arguments.end());
    try {
        Write(Json(std::move(entry)).Dump() + '\n');
    } catch (const std::system_error& error) {
        _isBroken = true;
        Log::Warning("{} cannot be written: {}", _path.string(), error.what());
    }
}

void CallJournal::Write(const std::string& line) {
    if (line.size() > _cap) {
        return;
    }
    FileOperations& disk = Storage::Disk();
    if (!_size) {
        disk.CreateDirectories(_path.parent_path());
        disk.MakeRoomFor(_path); // lines are added only to a file of our own, never through a link
        _size = WholeLinesSize();
    }
    if (*_size + line.size() > _cap) {
        const std::filesystem::path old = std::filesystem::path(_path).replace_extension(".old.jsonl");
        disk.MakeRoomFor(old);
        disk.Rename(_path, old);
        _size = 0;
    }
    disk.Append(_path, line);
    *_size += line.size();
}

// The size of the file, once whatever follows its last line break has been cut off.
std::uintmax_t CallJournal::WholeLinesSize() {
    const std::optional<std::string> text = Storage::Read(_path);
    if (!text || text->empty() || text->back() == '\n') {
        return text ? text->size() : 0;
    }
    const std::size_t whole = text->rfind('\n') + 1; // 0 when there is no line break at all
    Storage::Disk().Truncate(_path, whole);
    return whole;
}

} // namespace quietus
