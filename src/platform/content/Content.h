#pragma once

#include "platform/content/Asset.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quietus {

class FieldReader;
class Json;

// Broken content. The message names the file and the place in it, and shows every character of the texts that it
// quotes, a NUL or a line break in a key included.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(std::string_view message);
};

// What an asset written in place refuses: it has no file of its own, so the reader that reads it places the refusal.
class FieldRefusal final : public ContentError {
public:
    FieldRefusal(std::string_view field, std::string_view problem);

    const std::string& Field() const { return _field; }
    const std::string& Problem() const { return _problem; }

private:
    std::string _field;
    std::string _problem;
};

// Everything under content/, by name. "configs/Configs" is the file configs/Configs.json:
//
//     {"type": "EnemyData", "extends": "enemies/Guard", "Health": 60}
//
// A file may instead be a library, {"type": "Material", "assets": {"Gold": {...}}} or {"templates": {"Sofa": {...}}}.
// Its entries are named "art/materials:Gold", and ":Gold" from inside the same file. Loading is strict and throws
// `ContentError`.
class Content {
public:
    // How deep templates may nest in templates, assets in the assets that name them (a model's includes), and nodes in
    // nodes. The deepest shipped nesting is far inside it; a chain past it is refused by name before it can exhaust the
    // stack.
    static constexpr int kDeepestNesting = 64;
    // The most bytes that a content file may hold: eight times the largest shipped, a level's music of 503 KB (the
    // largest JSON file holds 16 KB). One past it is refused unread, by its size, rather than read whole.
    static constexpr std::uintmax_t kLargestFile = 4 * 1024 * 1024;

    // Held while a template or an asset is built, which may build the others that it names. Refuses one that would
    // nest deeper than the rest allow, at the place that holds it.
    class Nesting {
    public:
        explicit Nesting(const FieldReader& place);
        ~Nesting();
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
    };

    template <class T>
    static Ref<T> Load(std::string_view name) {
        return Ref<Object>(Load(name, WantedType::Of<T>())).As<T>();
    }

    // Null when there is no asset of that name; a broken one still throws.
    template <class T>
    static Ref<T> TryLoad(std::string_view name) {
        return Exists(name) ? Load<T>(name) : nullptr;
    }

    static bool Exists(std::string_view name);

    static void SetRoot(std::filesystem::path folder);
    static const std::filesystem::path& Root();
    // Where a file such as "audio/Slash.ogg" lies. Throws for a name that leads out of the content folder.
    static std::filesystem::path PathOf(std::string_view fileName);
    // The same, once it is known to hold a regular file, or a link to one, of at most `kLargestFile` bytes: a picture
    // or a sound is read whole, or streamed, from there. Throws `ContentError`, naming the path, for anything else
    // there.
    static std::filesystem::path FileAt(std::string_view fileName);
    // Whether anything at all stands where that file goes, a link to nothing included, so that a caller for whom the
    // file is optional leaves to `FileAt` to refuse what is there as what it is, rather than take it for no file.
    static bool HasFile(std::string_view fileName);

    // Makes a document known under a name, in place of any file of that name that has not been read yet.
    static void Add(std::string name, Json document);

    // The names of all JSON files in a folder and below it, sorted; none for a folder that is not there. Throws
    // `ContentError`, naming the path, for one that cannot be walked.
    static std::vector<std::string> List(std::string_view folder = "");
    // Loads all that a file holds, be it assets or templates, to find what is broken.
    static void Check(std::string_view name);
    // Reads and checks an asset that code reads by its class's own name for it, `T::kName`, wherever it needs it.
    template <class T>
    static void CheckShared() {
        Load<T>(T::kName);
        Check(T::kName);
    }

    // The JSON behind a name. It lives as long as the application.
    static FieldReader Document(std::string_view name);
    // Whether a document is an asset rather than a template: it gives a type, or its library does, or it extends one.
    static bool IsAsset(const FieldReader& document);
    // The asset that a field names or holds in place.
    static Asset& Read(const FieldReader& field, const WantedType& wanted);

private:
    static Asset& Load(std::string_view name, const WantedType& wanted);
    static Asset& Build(const FieldReader& document, std::string_view name, const WantedType& wanted);
};

} // namespace quietus
