#include "platform/content/Content.h"

#include "platform/content/Describe.h"
#include "platform/content/Json.h"
#include "platform/content/TypeRegistry.h"
#include "platform/levels/LevelFile.h"
#include "platform/object/Statics.h"
#include "platform/object/TypeName.h"

#include <algorithm>
#include <cerrno>
#include <fmt/core.h>
#include <fstream>
#include <map>
#include <ranges>

namespace quietus {
namespace {

struct ContentStore {
    ~ContentStore() {
        // Newest first, so that an asset may use those it refers to while it goes.
        while (!assets.empty()) {
            assets.pop_back();
        }
    }

    std::filesystem::path root = "content";
    std::map<std::string, Json, std::less<>> documents;
    std::vector<std::unique_ptr<Asset>> assets;
    std::map<std::string, Ref<Asset>, std::less<>> assetsByName;
    int nesting = 0; // templates and assets under construction, each inside the one before
};

ContentStore& TheContentStore() {
    return Statics::Get<ContentStore>();
}

// "art/materials:Gold" is the entry "Gold" of the file "art/materials".
struct ContentName {
    explicit ContentName(std::string_view name) : file(name.substr(0, name.find(':'))) {
        entry = name.substr(std::min(name.size(), file.size() + 1));
    }

    std::string_view file;
    std::string_view entry;
};

bool StaysInsideContent(const std::filesystem::path& path) {
    return path.is_relative() && std::ranges::find(path, "..") == path.end();
}

const char* LibraryKey(const FieldReader& file) {
    if (file.Has("assets")) {
        return "assets";
    }
    return file.Has("templates") ? "templates" : nullptr;
}

std::filesystem::path DocumentPath(std::string_view file) {
    return fmt::format("{}.json", file);
}

// Whatever stands at the place counts, so that a folder or a pipe there is refused as what it is, not taken for
// nothing.
bool DocumentExists(std::string_view file) {
    const std::filesystem::path path = DocumentPath(file);
    return TheContentStore().documents.contains(file) || (StaysInsideContent(path) && Content::HasFile(path.string()));
}

std::string KindOf(std::filesystem::file_type type) {
    using Type = std::filesystem::file_type;
    switch (type) {
    case Type::directory: return "a folder";
    case Type::fifo: return "a pipe";
    case Type::socket: return "a socket";
    case Type::block:
    case Type::character: return "a device";
    case Type::not_found: return "a link to nothing";
    default: return "not a file";
    }
}

// A content file must be a regular file, or a link to one, of at most `Content::kLargestFile` bytes. Anything else is
// refused unread, by its path. Gives its size.
std::uintmax_t RequireReadable(const std::filesystem::path& path) {
    const auto refuse = [&](std::string_view problem) {
        throw std::runtime_error(fmt::format("{} {}", path.string(), problem));
    };
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error && status.type() != std::filesystem::file_type::not_found) {
        refuse(fmt::format("cannot be reached: {}", error.message()));
    }
    if (!std::filesystem::is_regular_file(status)) {
        refuse(fmt::format("is {}, not a regular file", KindOf(status.type())));
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        refuse(fmt::format("cannot be measured: {}", error.message()));
    }
    if (size > Content::kLargestFile) {
        refuse(fmt::format("holds {} bytes, and a content file holds at most {}", size, Content::kLargestFile));
    }
    return size;
}

std::string ReadContentFile(const std::filesystem::path& path) {
    const std::uintmax_t size = RequireReadable(path);
    std::ifstream stream(path, std::ios::binary);
    std::string text(size, '\0');
    if (!stream.read(text.data(), static_cast<std::streamsize>(size))) {
        throw std::runtime_error(
            fmt::format("{} cannot be read: {}", path.string(), std::generic_category().message(errno)));
    }
    return text;
}

FieldReader ReadDocument(std::string_view file) {
    auto& documents = TheContentStore().documents;
    auto found = documents.find(file);
    if (found == documents.end()) {
        if (!DocumentExists(file)) {
            throw ContentError(fmt::format("{}.json: there is no such file in {}", file, Content::Root().string()));
        }
        try {
            found = documents.emplace(file, Json::Parse(ReadContentFile(Content::PathOf(DocumentPath(file).string()))))
                        .first;
        } catch (const std::exception& error) {
            throw ContentError(fmt::format("{}.json: {}", file, error.what()));
        }
    }
    return {found->second, found->first};
}

// The asset type that a link of a chain gives: its own, or that of the library that holds it. None for what is not an
// asset, as a template is.
std::optional<std::string> TypeOf(const FieldReader& link) {
    const FieldReader holder = !link.Has("type") && link.IsLibraryEntry() ? ReadDocument(link.File()) : link;
    return holder.Has("type") ? std::optional(holder.Member("type").As<std::string>()) : std::nullopt;
}

// The document, what it extends, what that extends, and so on: each an asset of one type.
std::vector<FieldReader> ExtendsChain(const FieldReader& document) {
    std::vector<FieldReader> chain{document};
    std::optional<std::string> type = TypeOf(document);
    while (chain.back().Has("extends")) {
        const FieldReader base = chain.back().Member("extends");
        const FieldReader next = Content::Document(base.AsContentName());
        // A link may leave its type to what it extends, but once the chain gives one, it ends in a link that gives it
        // too, as a template does not. A chain that gives none is of the type that its caller wants.
        const std::optional<std::string> nextType = TypeOf(next);
        if (type && !nextType && !next.Has("extends")) {
            base.Fail("it names no asset, and an asset extends only another asset");
        }
        if (type && nextType && *type != *nextType) {
            base.Fail(fmt::format("it names a {}, and a {} extends only another {}", *nextType, *type, *type));
        }
        type = type ? type : nextType;
        if (std::ranges::any_of(chain, [&](const FieldReader& link) { return &link.Value() == &next.Value(); })) {
            base.Fail("the asset extends itself");
        }
        if (std::ssize(chain) == Content::kDeepestNesting) {
            base.Fail(fmt::format("assets extend one another at most {} deep", Content::kDeepestNesting));
        }
        chain.push_back(next);
    }
    return chain;
}

std::unique_ptr<Asset> CreateAsset(const std::vector<FieldReader>& chain, const WantedType& wanted) {
    for (const FieldReader& link : chain) {
        // An entry of a library takes the library's type unless it gives its own.
        const bool inherits = !link.Has("type") && link.IsLibraryEntry();
        const FieldReader holder = inherits ? ReadDocument(link.File()) : link;
        if (holder.Has("type")) {
            const FieldReader type = holder.Member("type");
            const auto name = type.As<std::string>();
            if (wanted.createAsset && name == TypeName(wanted.type)) {
                return wanted.createAsset();
            }
            const AssetFactory factory = TypeRegistry::Instance().FindAsset(name);
            if (!factory) {
                type.Fail(fmt::format("there is no asset type \"{}\"", name));
            }
            return factory();
        }
    }
    if (!wanted.createAsset) {
        chain.front().Fail("\"type\" is missing");
    }
    return wanted.createAsset();
}

} // namespace

ContentError::ContentError(std::string_view message) : std::runtime_error(WithControlsEscaped(message)) {}

FieldRefusal::FieldRefusal(std::string_view field, std::string_view problem)
    : ContentError(fmt::format("{}: {}", field, problem)), _field(field), _problem(problem) {}

void Asset::Refuse(std::string_view field, std::string_view problem) const {
    if (_assetName.empty()) {
        throw FieldRefusal(field, problem);
    }
    Content::Document(_assetName).Place(FieldRefusal(field, problem));
}

bool Content::Exists(std::string_view name) {
    const ContentName parts(name);
    if (!DocumentExists(parts.file)) {
        return false;
    }
    if (parts.entry.empty()) {
        return true;
    }
    const FieldReader file = ReadDocument(parts.file);
    return LibraryKey(file) && file.Member(LibraryKey(file)).Has(parts.entry);
}

Content::Nesting::Nesting(const FieldReader& place) {
    if (TheContentStore().nesting == kDeepestNesting) {
        place.Fail(
            fmt::format("templates and assets nest at most {} deep, each in the one that names it", kDeepestNesting));
    }
    ++TheContentStore().nesting;
}

Content::Nesting::~Nesting() {
    --TheContentStore().nesting;
}

void Content::SetRoot(std::filesystem::path folder) {
    TheContentStore().root = std::move(folder);
}

const std::filesystem::path& Content::Root() {
    return TheContentStore().root;
}

std::filesystem::path Content::PathOf(std::string_view fileName) {
    if (!StaysInsideContent(fileName)) {
        throw ContentError(fmt::format("\"{}\" lies outside the content folder", fileName));
    }
    return Root() / fileName;
}

std::filesystem::path Content::FileAt(std::string_view fileName) {
    std::filesystem::path path = PathOf(fileName);
    try {
        RequireReadable(path);
    } catch (const std::exception& error) {
        throw ContentError(error.what());
    }
    return path;
}

bool Content::HasFile(std::string_view fileName) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(PathOf(fileName), ignored));
}

void Content::Add(std::string name, Json document) {
    if (!TheContentStore().documents.try_emplace(name, std::move(document)).second) {
        throw ContentError(fmt::format("{}.json: it has been read already", name));
    }
}

std::vector<std::string> Content::List(std::string_view folder) {
    std::vector<std::string> names;
    // A folder that is not there holds nothing; anything else that stops the walk, a file where the folder goes say,
    // is refused by its path rather than taken for an empty folder.
    const std::filesystem::path top = PathOf(folder);
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator file(top, error), end; !error && file != end;
         file.increment(error)) {
        if (file->path().extension() == ".json") {
            names.push_back(file->path().lexically_relative(Root()).replace_extension().generic_string());
        }
    }
    if (error && error != std::errc::no_such_file_or_directory) {
        throw ContentError(fmt::format("{} cannot be listed: {}", top.string(), error.message()));
    }
    for (const std::string& name : std::views::keys(TheContentStore().documents)) {
        if (folder.empty() || name.starts_with(fmt::format("{}/", folder))) {
            names.push_back(name);
        }
    }
    std::ranges::sort(names);
    names.erase(std::ranges::unique(names).begin(), names.end());
    return names;
}

void Content::Check(std::string_view name) {
    const FieldReader file = ReadDocument(name);
    const bool isAsset = file.Has("type") || file.Has("extends") || file.Has("assets");
    // An entry of a library, or a template that is a part of others, may leave fields for its user to set; the
    // templates that its fields name are made whole all the same.
    const auto load = [isAsset](std::string_view what) {
        if (isAsset) {
            Templates::MakeNamedWhole(*Load<Asset>(what));
        } else {
            Templates::MakeNamedWhole(Templates::Prototype(what));
        }
    };
    if (const char* key = LibraryKey(file)) {
        for (const auto& [entry, value] : file.Member(key).Members()) {
            load(fmt::format("{}:{}", name, entry));
        }
    } else if (isAsset) {
        load(name);
    } else if (name.starts_with("scenes/") || IsLevelFile(file)) {
        Templates::Whole(name); // a scene or a level is made as it stands
    } else {
        load(name); // any other template may be a part that leaves fields to its user
    }
}

FieldReader Content::Document(std::string_view name) {
    const ContentName parts(name);
    FieldReader file = ReadDocument(parts.file);
    const char* key = LibraryKey(file);
    if (parts.entry.empty() == (key != nullptr)) {
        file.Fail(key ? "it is a library; name one of its entries" : "it is not a library");
    }
    if (!key) {
        return file;
    }
    // A library is an object like any other, however its entries are reached.
    const FieldReader entries = file.Member(key);
    entries.Locating([&] { RequireFewEnough(entries.Value().AsObject().size()); });
    return entries.Member(parts.entry).AsLibraryEntry();
}

bool Content::IsAsset(const FieldReader& document) {
    return TypeOf(document) || document.Has("extends");
}

Asset& Content::Read(const FieldReader& field, const WantedType& wanted) {
    if (!field.Value().IsString()) {
        return Build(field.InNode(nullptr), "", wanted);
    }
    if (!wanted.assetFromName) {
        const std::string name = field.AsContentName();
        return field.Locating([&]() -> Asset& {
            try {
                return Load(name, wanted);
            } catch (const ContentError& error) {
                // A fault in another file is named at the field that led to it, which may be the slip.
                if (!std::string_view(error.what()).starts_with(fmt::format("{}.json: ", field.File()))) {
                    field.Fail(fmt::format("\"{}\" cannot be loaded: {}", name, error.what()));
                }
                throw;
            }
        });
    }
    try {
        return Load(field.Value().AsString(), wanted);
    } catch (const std::exception& error) {
        field.Fail(error.what());
    }
}

Asset& Content::Load(std::string_view name, const WantedType& wanted) {
    ContentStore& store = TheContentStore();
    if (const auto found = store.assetsByName.find(name); found != store.assetsByName.end()) {
        Asset& asset = *found->second;
        if (!wanted.matches(asset)) {
            throw std::invalid_argument(
                fmt::format("\"{}\" is a {}, not a {}", name, TypeName(typeid(asset)), TypeName(wanted.type)));
        }
        return asset;
    }
    if (wanted.assetFromName) {
        std::unique_ptr<Asset> made = wanted.assetFromName(name);
        made->_assetName = name;
        store.assetsByName.emplace(name, made);
        return *store.assets.emplace_back(std::move(made));
    }
    return Build(Document(name), name, wanted);
}

Asset& Content::Build(const FieldReader& document, std::string_view name, const WantedType& wanted) {
    const Nesting nesting(document);
    const std::vector<FieldReader> chain = ExtendsChain(document);
    std::unique_ptr<Asset> asset = CreateAsset(chain, wanted);
    if (Asset& made = *asset; !wanted.matches(made)) {
        document.Fail(fmt::format("it is a {}, not a {}", TypeName(typeid(made)), TypeName(wanted.type)));
    }

    // Known by name before its fields are read, so that assets can refer to one another.
    ContentStore& store = TheContentStore();
    asset->_assetName = name;
    if (!name.empty()) {
        store.assetsByName.emplace(name, asset);
    }
    try {
        const FieldList fields = FieldList::Of(*asset);
        for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
            fields.Read(*link, {"type", "extends"});
        }
        if (const std::optional<std::string> unset = fields.UnsetField()) {
            document.Fail(fmt::format("it needs {}", *unset));
        }
        document.Locating([&] { asset->OnLoaded(); });
    } catch (...) {
        store.assetsByName.erase(std::string(name));
        throw;
    }
    return *store.assets.emplace_back(std::move(asset));
}

} // namespace quietus
