#pragma once

#include "core/data/FieldKey.h"
#include "platform/content/Describe.h"
#include "platform/object/Log.h"

#include <algorithm>
#include <functional>
#include <map>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

namespace quietus {

// Saved values addressed by id, each a field whose key is the array's key followed by the id. Only the values are
// saved: which ids exist is decided anew by the capacity. Everything goes in the order of the ids.
//
// Content can preset one, giving the defaults from id 0 on: {"key": "score", "fileName": "Scores", "elements": [5, 0]}.
template <class T>
class FieldArray {
public:
    using Predicate = std::function<bool(const T&)>;

    // For an array whose names come from content.
    FieldArray() = default;
    FieldArray(std::string key, std::string fileName, int capacity, bool autoSave)
        : _autoSave(autoSave), _key(std::move(key)), _fileName(std::move(fileName)) {
        for (int id = 0; id < capacity; ++id) {
            GetFieldKey(id);
        }
    }

    void Read(const FieldReader& reader) {
        const auto preset = reader.As<Preset>();
        if (const std::optional<std::string> unset = FieldList::Of(preset).UnsetField()) {
            reader.Fail(fmt::format("it needs {}", *unset));
        }
        *this = FieldArray(preset.key, preset.fileName, 0, preset.autoSave);
        for (const T& value : preset.elements) {
            Emplace(LastId() + 1, value);
        }
    }

    const std::string& Key() const { return _key; }
    const std::string& FileName() const { return _fileName; }
    int Count() const { return static_cast<int>(_elements.size()); }
    int LastId() const { return _elements.empty() ? -1 : _elements.rbegin()->first; }
    bool HasKey(int id) const { return _elements.contains(id); }

    // These two create an element that is missing.
    FieldKey<T>& GetFieldKey(int id) { return Emplace(id, T{}); }
    const T& operator[](int id) { return GetFieldKey(id).Value(); }

    // A new element is saved at once, even without auto-save.
    void Set(int id, T value) {
        const bool isNew = !HasKey(id);
        FieldKey<T>& field = GetFieldKey(id);
        field.SetValue(std::move(value));
        if (isNew) {
            if (_autoSave) {
                Log::Info("Save");
            }
            field.Save();
        }
    }

    void Add(T value) { Set(LastId() + 1, std::move(value)); }

    template <class List>
    void AddRange(const List& collection) {
        for (const T& value : collection) {
            Add(value);
        }
    }

    void SaveAll() const {
        for (const auto& [id, field] : _elements) {
            field.Save();
        }
    }

    // These two give a default value when nothing matches.
    T Find(const Predicate& match) const {
        const std::vector<T> found = FindAll(match);
        return found.empty() ? T{} : found.front();
    }
    T FindLast(const Predicate& match) const {
        const std::vector<T> found = FindAll(match);
        return found.empty() ? T{} : found.back();
    }

    std::vector<T> FindAll(const Predicate& match) const {
        RequireMatch(match);
        std::vector<T> found = ToList();
        std::erase_if(found, std::not_fn(match));
        return found;
    }

    void ForEach(const std::function<void(const T&)>& func) const {
        if (!func) {
            throw std::invalid_argument("The func has a null value!...");
        }
        std::ranges::for_each(ToList(), func);
    }

    // An id, not a position; -1 when no value equals the item.
    int IndexOf(const T& item) const {
        const auto found =
            std::ranges::find_if(_elements, [&](const auto& element) { return element.second.Value() == item; });
        return found == _elements.end() ? -1 : found->first;
    }
    bool Contains(const T& item) const { return IndexOf(item) != -1; }

    // These two also delete the key from the file.
    bool Remove(const T& item) { return Contains(item) && RemoveAt(IndexOf(item)); }
    bool RemoveAt(int id) {
        const auto removed = _elements.extract(id);
        if (removed) {
            removed.mapped().DeleteKey();
        }
        return !removed.empty();
    }

    // Leaves the keys in the file.
    int RemoveAll(const Predicate& match) {
        RequireMatch(match);
        return static_cast<int>(std::erase_if(_elements, [&](const auto& it) { return match(it.second.Value()); }));
    }

    // A snapshot, which is also the way to walk the array.
    std::vector<T> ToList() const {
        std::vector<T> values;
        for (const auto& [id, field] : _elements) {
            values.push_back(field.Value());
        }
        return values;
    }
    std::vector<T> ToArray() const { return ToList(); }

    std::map<int, T> ToDictionary() const {
        std::map<int, T> values;
        for (const auto& [id, field] : _elements) {
            values.emplace(id, field.Value());
        }
        return values;
    }

private:
    struct Preset {
        std::string key;
        std::string fileName;
        bool autoSave = true;
        std::vector<T> elements;

        void Describe(FieldVisitor& fields) {
            DESCRIBE(fields, key, fileName, autoSave, elements);
            fields.MustName(fileName, FilesManager::CheckFileName);
        }
    };

    FieldKey<T>& Emplace(int id, const T& defaultValue) {
        return _elements.try_emplace(id, _key + std::to_string(id), _fileName, defaultValue, _autoSave).first->second;
    }

    static void RequireMatch(const Predicate& match) {
        if (!match) {
            throw std::invalid_argument("The match has a null value!...");
        }
    }

    bool _autoSave = true;
    std::string _key;
    std::string _fileName;
    std::map<int, FieldKey<T>> _elements;
};

} // namespace quietus
