#include "platform/storage/SaveFile.h"

#include "platform/object/Log.h"
#include "platform/storage/FileOperations.h"

namespace quietus {
namespace {

constexpr std::string_view kBackupSuffix = ".bak";
constexpr std::string_view kDamagedSuffix = ".damaged";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr int kSaveIndent = 2;

bool HoldsValue(const std::string& text, std::string_view key, const Json* value) {
    try {
        return value && Json::Parse(text).At(key) == *value;
    } catch (const JsonError&) {
        return false;
    }
}

} // namespace

SaveFile::SaveFile(std::filesystem::path path, FileOperations& files, Callback<> onWriteFailed)
    : _path(std::move(path)), _files(&files), _onWriteFailed(std::move(onWriteFailed)) {
    const Reading reading = ReadFrom(_path);
    _mustSetAside = reading == Reading::Damaged;
    // A file can also be missing because the last run set it aside and then could not write.
    if (_mustSetAside || (reading == Reading::Missing && _files->Exists(Sibling(kDamagedSuffix)))) {
        ReadFrom(Sibling(kBackupSuffix));
        _hasUnsavedChanges = true;
        WriteIfChanged();
    }
}

void SaveFile::DeleteKey(std::string_view key) {
    _hasUnsavedChanges |= _values.Erase(key);
    WriteIfChanged();
}

void SaveFile::DeleteAll() {
    _hasUnsavedChanges |= !_values.AsObject().empty();
    _values = Json::MakeObject();
    WriteIfChanged();
}

void SaveFile::Release() {
    --_holds;
    WriteIfChanged();
}

SaveFile::Reading SaveFile::ReadFrom(const std::filesystem::path& file) {
    try {
        std::optional<std::string> text = _files->Read(file);
        if (!text) {
            return Reading::Missing;
        }
        _values = Json::MakeObject(Json::Parse(*text).AsObject());
        _lastGoodText = _textAsFound = std::move(*text);
        return Reading::Good;
    } catch (const std::exception& error) {
        Log::Warning("Cannot read {}: {}", file.string(), error.what());
        return Reading::Damaged;
    }
}

std::filesystem::path SaveFile::Sibling(std::string_view suffix) const {
    return _path.string().append(suffix);
}

std::filesystem::path SaveFile::DamagedCopy(int number) const {
    return Sibling(number == 1 ? std::string(kDamagedSuffix) : fmt::format("{}{}", kDamagedSuffix, number));
}

void SaveFile::SetAside() {
    int number = 1;
    while (_files->Exists(DamagedCopy(number))) {
        ++number;
    }
    _files->Rename(_path, DamagedCopy(number));
    _mustSetAside = false;
}

void SaveFile::KeepAsDamaged(std::string_view key) const {
    if (_textAsFound.empty()) {
        return;
    }
    try {
        int number = 1;
        for (; const std::optional<std::string> kept = _files->Read(DamagedCopy(number)); ++number) {
            if (HoldsValue(*kept, key, _values.Find(key))) {
                return;
            }
        }
        _files->Replace(DamagedCopy(number), std::exchange(_textAsFound, {}), Sibling(kTemporarySuffix));
    } catch (const std::exception& error) {
        Log::Warning("Cannot keep a copy of {}: {}", _path.string(), error.what());
    }
}

void SaveFile::ReportUnfit(std::string_view key) const {
    Log::Warning("Cannot read \"{}\" in {}; using the default", key, _path.string());
    KeepAsDamaged(key);
}

void SaveFile::Put(std::string_view key, Json value) {
    if (const Json* stored = _values.Find(key); !stored || *stored != value) {
        _values[key] = std::move(value);
        _hasUnsavedChanges = true;
    }
    WriteIfChanged();
}

void SaveFile::WriteIfChanged() {
    if (!_hasUnsavedChanges || _holds > 0) {
        return;
    }
    try {
        Write();
        _hasUnsavedChanges = false;
    } catch (const std::exception& error) {
        Log::Error("Cannot save {}: {}", _path.string(), error.what());
        _onWriteFailed();
    }
}

void SaveFile::Write() {
    if (_mustSetAside) {
        SetAside();
    }
    std::string text = _values.Dump(kSaveIndent);
    const std::filesystem::path temporary = Sibling(kTemporarySuffix);
    _files->CreateDirectories(_path.parent_path());
    // Each of the two is replaced whole, the backup first, so that at every step one of them holds the last good text
    // and the other a good one: a disk that fills part way leaves them both readable.
    if (!_lastGoodText.empty() && _files->Exists(_path)) {
        _files->Replace(Sibling(kBackupSuffix), _lastGoodText, temporary);
    }
    _files->Replace(_path, text, temporary);
    _lastGoodText = std::move(text);
}

} // namespace quietus
