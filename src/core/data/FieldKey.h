#pragma once

#include "core/data/FilesManager.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/Storage.h"

#include <string>
#include <utility>

namespace quietus {

template <class T>
class IField {
public:
    virtual ~IField() = default;
    virtual const T& Value() const = 0;
    virtual bool HasValue() const = 0;
    virtual const std::string& FileName() const = 0;
};

// One saved value, under a key in a named save file. It is read from the file on first use and from memory after that,
// so two fields for one key do not see each other's writes: share a field, do not copy it.
//
// Content can preset one: {"key": "total", "fileName": "Money", "value": 0, "autoSave": false}.
template <class T>
class FieldKey final : public IField<T> {
public:
    // For a field whose names come from content.
    FieldKey() = default;

    FieldKey(std::string key, std::string fileName, T value = {}, bool autoSave = true)
        : _autoSave(autoSave), _fileName(std::move(fileName)), _key(std::move(key)), _value(std::move(value)) {
        FilesManager::CheckFileName(_fileName);
    }

    template <class Visitor>
    void Describe(Visitor& fields) {
        fields("autoSave", _autoSave);
        fields("fileName", _fileName);
        fields("key", _key);
        fields("value", _value);
        fields.MustName(_fileName, FilesManager::CheckFileName);
        fields.MustName(_key);
    }

    const std::string& Key() const { return _key; }
    const std::string& FileName() const override { return _fileName; }
    static std::filesystem::path FilePath(std::string_view fileName) { return FilesManager::PathOf(fileName); }
    SaveFile& File() const { return Storage::File(FilePath(_fileName)); }

    const T& Value() const override {
        if (!_isLoaded) {
            _value = Load();
        }
        return _value;
    }

    // With auto-save on, a value that differs is in the file when this returns.
    void SetValue(T value) {
        if (Value() == value) {
            return;
        }
        _value = std::move(value);
        if (_autoSave) {
            Save();
        }
    }

    // Whether the file holds the key.
    bool HasValue() const override { return File().KeyExists(_key); }
    void Save() const { File().Save(_key, Value()); }
    // The value in memory stays.
    void DeleteKey() const { File().DeleteKey(_key); }

    // What the file holds now. The field counts as loaded from here on, and keeps the value it has.
    T Load() const { return Load(_value); }
    T Load(T defaultValue) const {
        _isLoaded = true;
        return File().Load(_key, std::move(defaultValue));
    }

private:
    bool _autoSave = true;
    std::string _fileName;
    std::string _key;
    mutable T _value{};
    mutable bool _isLoaded = false;
};

} // namespace quietus
