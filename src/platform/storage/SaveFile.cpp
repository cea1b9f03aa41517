#include "platform/storage/SaveFile.h"

#include "platform/object/Log.h"
#include "platform/storage/FileOperations.h"

#include <utility>

namespace quietus {
namespace {

constexpr std::string_view kBackupSuffix = ".bak";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr int kSaveIndent = 2;

// Throws for text that is not a save.
Json Parsed(const std::string& text) {
    return Json::MakeObject(Json::Parse(text).AsObject());
}

// The text of a file that holds a whole save; nothing for any other.
std::optional<std::string> WholeText(FileOperations& files, const std::filesystem::path& file) {
    try {
        std::optional<std::string> text = files.Read(file);
        if (text) {
            Parsed(*text);
        }
        return text;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool HoldsValue(FileOperations& files, const std::filesystem::path& file, std::string_view key, const Json* value) {
    try {
        const std::optional<std::string> text = files.Read(file);
        return value && text && Json::Parse(*text).At(key) == *value;
    } catch (const std::exception&) {
        return false; // a copy that cannot be read shows nothing
    }
}

} // namespace

SaveFile::SaveFile(std::filesystem::path path, FileOperations& files, Callback<> onWriteFailed, Callback<> onWritten)
    : _path(std::move(path)),
      _files(&files),
      _onWriteFailed(std::move(onWriteFailed)),
      _onWritten(std::move(onWritten)) {
    const Reading reading = ReadFrom(_path);
    if (reading == Reading::Good) {
        return;
    }
    // A file can also be missing because it was removed, or because the last run set it aside and then could not
    // write. Either way the last good copy takes its place.
    _mustSetAside = reading == Reading::Damaged;
    const bool hasBackup = ReadFrom(Sibling(kBackupSuffix)) == Reading::Good;
    if (hasBackup && !_mustSetAside) {
        Log::Warning("{} is missing; using its backup", _path.string());
    }
    if (hasBackup || _mustSetAside) {
        _hasUnsavedChanges = true;
        WriteIfChanged();
    }
}

void SaveFile::TidyUp(const std::filesystem::path& path, FileOperations& files) {
    files.RemoveLeftover(path.string().append(kTemporarySuffix));
    const std::filesystem::path backup = path.string().append(kBackupSuffix);
    const std::optional<std::string> text = WholeText(files, path);
    if (!text || !files.Exists(backup) || WholeText(files, backup)) {
        return; // a damaged file is set aside when it is loaded, and a missing backup is written by the next save
    }
    Log::Warning("{} is damaged; writing it anew from {}", backup.string(), path.string());
    try {
        files.Replace(backup, *text, path.string().append(kTemporarySuffix));
    } catch (const std::exception& error) {
        Log::Warning("Cannot mend {}: {}", backup.string(), error.what());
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
        _values = Parsed(*text);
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

void SaveFile::SetAside() {
    _files->SetAside(_path);
    _mustSetAside = false;
}

void SaveFile::KeepAsDamaged(std::string_view key) const {
    if (_textAsFound.empty()) {
        return;
    }
    try {
        int number = 1;
        for (; _files->Exists(FileOperations::DamagedCopy(_path, number)); ++number) {
            if (HoldsValue(*_files, FileOperations::DamagedCopy(_path, number), key, _values.Find(key))) {
                return;
            }
        }
        _files->Replace(FileOperations::DamagedCopy(_path, number), std::exchange(_textAsFound, {}),
                        Sibling(kTemporarySuffix));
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
    } catch (const std::exception& error) {
        // Once a file is behind, it is tried again at every chance, and each of those would say the same.
        if (!std::exchange(_isBehind, true)) {
            Log::Error("Cannot save {}: {}", _path.string(), error.what());
        }
        _onWriteFailed();
        return;
    }
    _hasUnsavedChanges = false;
    _isBehind = false;
    _onWritten();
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
