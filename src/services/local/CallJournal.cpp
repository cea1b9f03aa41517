#include "services/local/CallJournal.h"

#include "platform/app/Application.h"
#include "platform/time/Calendar.h"

namespace quietus {

CallJournal::CallJournal(const std::string& name, std::uintmax_t cap)
    : _path(Application::Options().dataFolder / "analytics" / (name + ".jsonl")), _cap(cap) {
    _file.exceptions(std::ios::failbit | std::ios::badbit);
}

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
    if (!_file.is_open()) {
        Open();
    }
    if (_size + line.size() > _cap) {
        _file.close();
        std::filesystem::rename(_path, std::filesystem::path(_path).replace_extension(".old.jsonl"));
        Open();
    }
    _file << line << std::flush;
    _size += line.size();
}

void CallJournal::Open() {
    std::filesystem::create_directories(_path.parent_path());
    _file.open(_path, std::ios::app | std::ios::binary);
    _size = std::filesystem::file_size(_path);
}

} // namespace quietus
