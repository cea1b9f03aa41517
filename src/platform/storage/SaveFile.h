#pragma once

#include "platform/object/Callback.h"
#include "platform/storage/StoredValue.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace quietus {

class FileOperations;

// One JSON file of keyed values, read once and written on every change. Nothing here throws for a bad file or disk.
//
// A write goes to a temporary file that is then renamed over the old one, whose contents are kept in "<file>.bak" in
// the same way. A failed write is logged, leaves the old file and its backup whole and takes its temporary away; the
// change stays in memory and goes out with the next write, or with `WriteIfChanged`. A file that cannot be read, or
// that is not a regular file, is set aside as "<file>.damaged", and the last good copy is used; so is that copy when
// the file is missing.
class SaveFile {
public:
    // `onWriteFailed` runs after each failed write, the one that the constructor may make included, and `onWritten`
    // after each that went through.
    SaveFile(std::filesystem::path path, FileOperations& files, Callback<> onWriteFailed = {},
             Callback<> onWritten = {});

    // For the first opening of the file in a launch, while nothing else writes it: takes away the temporary that a
    // crash or a kill left, and writes a damaged backup beside a good file anew from it.
    static void TidyUp(const std::filesystem::path& path, FileOperations& files);

    bool KeyExists(std::string_view key) const { return _values.Find(key) != nullptr; }

    // A missing value reads as the default. So does one that the type cannot hold, which is reported as damage.
    template <class T>
    T Load(std::string_view key, T defaultValue) const {
        const Json* stored = _values.Find(key);
        std::optional<T> value = stored ? FromStoredValue<T>(*stored) : std::nullopt;
        if (stored && !value) {
            ReportUnfit(key);
        }
        return std::move(value).value_or(std::move(defaultValue));
    }

    template <class T>
    void Save(std::string_view key, const T& value) {
        Put(key, ToStoredValue(value));
    }

    void DeleteKey(std::string_view key);
    void DeleteAll();

    // For whoever is about to repair a value that makes no sense: keeps the file, as this run found it, as
    // "<file>.damaged". There is one such copy a run at most, and none if an earlier one shows the same value.
    void KeepAsDamaged(std::string_view key) const;

    // While held, changes gather in memory; releasing writes them in one step. See `SaveTransaction`.
    void Hold() { ++_holds; }
    void Release();

    // Writes what has changed since the last write that went through, unless the file is held.
    void WriteIfChanged();

private:
    enum class Reading { Good, Missing, Damaged };

    Reading ReadFrom(const std::filesystem::path& file);
    std::filesystem::path Sibling(std::string_view suffix) const;
    void SetAside();
    void ReportUnfit(std::string_view key) const;

    void Put(std::string_view key, Json value);
    void Write();

    std::filesystem::path _path;
    FileOperations* _files;
    Callback<> _onWriteFailed;
    Callback<> _onWritten;
    Json _values = Json::MakeObject();
    std::string _lastGoodText;
    mutable std::string _textAsFound; // until a copy of it has been kept
    bool _hasUnsavedChanges = false;
    bool _mustSetAside = false;
    bool _isBehind = false; // its last write failed, which has been told
    int _holds = 0;
};

// Makes all changes to a file within a scope reach the disk together, or not at all.
class SaveTransaction {
public:
    explicit SaveTransaction(SaveFile& file) : _file(&file) { _file->Hold(); }
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;
    ~SaveTransaction() { _file->Release(); }

private:
    SaveFile* _file;
};

} // namespace quietus
