#include "abuse/AbuseTest.h"
#include "flow/progress/ProgressShortcuts.h"
#include "platform/content/Content.h"
#include "platform/content/Describe.h"
#include "platform/content/FieldReader.h"
#include "platform/content/Json.h"
#include "platform/content/Template.h"
#include "platform/device/TemporaryFolder.h"
#include "support/PlatformTest.h"
#include "support/StrayFiles.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>

namespace quietus {
namespace {

constexpr rlim_t kLongestTrial = 30; // seconds of processor time; anything longer is a hang
// Seconds on the clock: a case that waits on something, as a reader of a pipe would, uses no processor time.
constexpr unsigned kLongestWait = 4 * kLongestTrial;
constexpr std::string_view kPlanSymbols = " .#PXAg=clp~\t";
// Where a parse error is, which the loader puts after the file's name.
constexpr const char* kJsonPlace = "line [0-9]+|given twice|overflow";

// What a slip leaves where a file was: other text, or something that is no file of text at all.
struct Mutant {
    std::string text;
    std::function<void(const std::filesystem::path&)> put = nullptr; // in place of the text
    bool isNeverContent = false; // not a file of text, or text that holds a NUL byte: no reader may take it
    // For a key with a NUL in it, what comes before that: a refusal that ends there was cut short by it.
    std::optional<std::string> cutAfter = std::nullopt;

    bool IsCutShort(std::string_view refusal) const {
        return cutAfter && std::ranges::any_of(std::to_array<std::string_view>({".", ": ", "["}), [&](auto opening) {
                   return refusal.ends_with(fmt::format("{}{}", opening, *cutAfter));
               });
    }

    void PutAt(const std::filesystem::path& file) const {
        std::filesystem::create_directories(file.parent_path());
        if (put) {
            put(file);
        } else {
            std::ofstream(file, std::ios::binary) << text;
        }
    }
};

// The slips of a hand, a merge, a tool or a disk, one at a time: a value changed or left empty, a number at an extreme,
// a node sent far off, a list or a library grown long, a chain of templates or assets, each naming the one before, that
// may come back to its start, a NUL byte, or something other than a file in the file's place.
class Mutator {
public:
    explicit Mutator(int seed) : _dice(seed) {}

    template <class List>
    auto& Any(List& list) {
        return list[_dice.Range(0, static_cast<int>(std::size(list)))];
    }

    // `name` is the file's own, which a chain may lead back to.
    Mutant Mutate(const std::string& name, const std::string& text) {
        constexpr float kChanceOfBadBytes = 0.08f;
        constexpr float kChanceOfNul = 0.05f;
        constexpr float kChanceOfStray = 0.07f;
        const float draw = _dice.Value();
        if (draw < kChanceOfBadBytes) {
            return {Garble(text)};
        }
        if (draw < kChanceOfBadBytes + kChanceOfNul) {
            return WithNul(text);
        }
        if (draw < kChanceOfBadBytes + kChanceOfNul + kChanceOfStray) {
            return Stray(text);
        }
        Json document = Json::Parse(text);
        using Slip = bool (Mutator::*)(const std::string&, Json&);
        constexpr std::array<Slip, 11> kSlips{&Mutator::ChangeAny, &Mutator::ChangeAny, &Mutator::ChangeAny,
                                              &Mutator::Extreme,   &Mutator::Extreme,   &Mutator::Unset,
                                              &Mutator::Unset,     &Mutator::SendAway,  &Mutator::Lengthen,
                                              &Mutator::Widen,     &Mutator::ChainBack};
        if (!(this->*Any(kSlips))(name, document)) {
            ChangeAny(name, document);
        }
        return {document.Dump()};
    }

    std::string change = "bad bytes";

private:
    // Each adds to `found` what it is after, below and including `value`.
    using Finder = void (*)(Json& value, std::vector<Json*>& found);

    static std::vector<Json*> Find(Json& document, Finder finder) {
        std::vector<Json*> found;
        finder(document, found);
        return found;
    }

    static void ForEachInside(Json& value, const std::function<void(std::string_view, Json&)>& visit) {
        if (value.IsArray()) {
            std::ranges::for_each(value.AsArray(), [&](Json& element) { visit("", element); });
        } else if (value.IsObject()) {
            std::ranges::for_each(value.AsObject(), [&](Json::Member& member) { visit(member.key, member.value); });
        }
    }

    static void Values(Json& value, std::vector<Json*>& found) {
        found.push_back(&value);
        ForEachInside(value, [&](std::string_view, Json& inner) { Values(inner, found); });
    }

    static void Numbers(Json& value, std::vector<Json*>& found) {
        if (value.IsNumber()) {
            found.push_back(&value);
        }
        ForEachInside(value, [&](std::string_view, Json& inner) { Numbers(inner, found); });
    }

    static void Lists(Json& value, std::vector<Json*>& found) {
        if (value.IsArray() && !value.AsArray().empty()) {
            found.push_back(&value);
        }
        ForEachInside(value, [&](std::string_view, Json& inner) { Lists(inner, found); });
    }

    // Members that may name something, or list what they name: texts, lists and objects.
    static void Naming(Json& value, std::vector<Json*>& found) {
        ForEachInside(value, [&](std::string_view key, Json& inner) {
            if (!key.empty() &&
                (inner.IsString() || inner.IsObject() || (inner.IsArray() && !inner.AsArray().empty()))) {
                found.push_back(&inner);
            }
            Naming(inner, found);
        });
    }

    // What stands for a node: a template, a child, an override's target, a thing placed on a level.
    static void Nodes(Json& value, std::vector<Json*>& found) {
        const auto isTemplate = [](const Json& file) {
            return file.IsObject() && !file.Find("type") && !file.Find("extends") && !file.Find("assets") &&
                   !file.Find("templates") && !file.Find("plan");
        };
        if (isTemplate(value)) {
            found.push_back(&value); // the file's own root
        }
        NodesBelow(value, found);
    }

    static void NodesBelow(Json& value, std::vector<Json*>& found) {
        ForEachInside(value, [&](std::string_view key, Json& inner) {
            if (key == "templates" || key == "overrides" || key == "children" || key == "things") {
                ForEachInside(inner, [&](std::string_view, Json& node) {
                    if (node.IsObject()) {
                        found.push_back(&node);
                    }
                });
            }
            NodesBelow(inner, found);
        });
    }

    bool ChangeAny(const std::string&, Json& document) {
        std::vector<Json*> values = Find(document, Values);
        Json& victim = *Any(values);
        const Json before = victim;
        Change(victim, *Any(values));
        Describe(before, victim);
        return true;
    }

    bool Extreme(const std::string&, Json& document) {
        const std::array<Json, 5> extremes{0, -1, 1e9, 1e30, 2'147'483'647};
        std::vector<Json*> numbers = Find(document, Numbers);
        if (numbers.empty()) {
            return false;
        }
        Json& victim = *Any(numbers);
        const Json before = victim;
        victim = Any(extremes);
        Describe(before, victim);
        return true;
    }

    // A reference left empty, as a merge that lost its side leaves it: null, or a list of nothing.
    bool Unset(const std::string&, Json& document) {
        std::vector<Json*> naming = Find(document, Naming);
        if (naming.empty()) {
            return false;
        }
        Json& victim = *Any(naming);
        const Json before = victim;
        victim = victim.IsArray() ? Json::MakeArray() : Json();
        Describe(before, victim);
        return true;
    }

    // A node placed, scaled or turned far beyond any level, by itself or by an override of one of its children.
    bool SendAway(const std::string&, Json& document) {
        std::vector<Json*> nodes = Find(document, Nodes);
        if (nodes.empty()) {
            return false;
        }
        Json& node = *Any(nodes);
        const std::array<double, 4> far{1e9, 1e20, -1e30, 2'147'483'647};
        const double distance = Any(far);
        const std::array<std::pair<const char*, Json>, 4> moves{{
            {"position", Json::MakeArray({distance, 0, distance})},
            {"scale", Json(distance)},
            {"scale", Json(0)},
            {"rotation", Json::MakeArray({distance, 0, 0})},
        }};
        const auto& [key, value] = Any(moves);
        std::vector<std::string> childNames;
        if (const Json* children = node.Find("children"); children && children->IsArray()) {
            for (const Json& child : children->AsArray()) {
                if (const Json* childName = child.Find("name"); childName && childName->IsString()) {
                    childNames.push_back(childName->AsString());
                }
            }
        }
        Json* target = &node;
        std::string whom = "a node";
        if (!childNames.empty() && _dice.Value() < 0.5f) {
            const std::string& child = Any(childNames);
            whom = fmt::format("an override of {}", child);
            target = &node["overrides"][child];
        }
        (*target)[key] = value;
        change = fmt::format("{} {} -> {}", whom, key, value.Dump());
        return true;
    }

    // A list of up to 100,000 entries, the ones it had over and over, within a few megabytes.
    bool Lengthen(const std::string&, Json& document) {
        constexpr std::size_t kMostBytes = 4'000'000;
        std::vector<Json*> lists = Find(document, Lists);
        if (lists.empty()) {
            return false;
        }
        Json::Array& list = Any(lists)->AsArray();
        const std::array<std::size_t, 2> lengths{1'000, 100'000};
        const std::size_t entryBytes = list.front().Dump().size() + 1;
        const std::size_t length = std::max(list.size(), std::min(Any(lengths), kMostBytes / entryBytes));
        const std::size_t had = list.size();
        list.reserve(length);
        for (std::size_t i = had; i < length; ++i) {
            list.push_back(list[i % had]);
        }
        change = fmt::format("{} entries -> {}", had, length);
        return true;
    }

    struct Links {
        const char* libraryKey; // none for a file that is no library
        const char* link;       // the key by which one of its entries names another
        bool isModel;
    };

    static Links LinksOf(const Json& document) {
        const bool isModel = document.Find("type") && *document.Find("type") == Json("Model");
        const char* libraryKey = document.Find("templates") ? "templates"
                                 : document.Find("assets")  ? "assets"
                                                            : nullptr;
        return {libraryKey, document.Find("templates") ? "template" : isModel ? "include" : "extends", isModel};
    }

    // A library of more entries than any object may hold, each new one naming an entry that is there, within a few
    // megabytes.
    bool Widen(const std::string&, Json& document) {
        const auto [libraryKey, link, isModel] = LinksOf(document);
        if (!libraryKey || document[libraryKey].AsObject().empty()) {
            return false;
        }
        Json::Members& entries = document[libraryKey].AsObject();
        const std::array<std::size_t, 2> lengths{kMostEntries + 1, 100'000};
        const std::size_t length = Any(lengths);
        const std::size_t had = entries.size();
        for (std::size_t i = had; i < length; ++i) {
            const std::string named = fmt::format(":{}", entries[i % had].key);
            entries.push_back({fmt::format("Slip{}", i), Json::MakeObject({{link, named}})});
        }
        change = fmt::format("{} entries -> {}, each new one with a \"{}\" of one that was there", had, length, link);
        return true;
    }

    // Entries that each name the one before, the first an entry that is there already, which may name the last in
    // turn; in a file of one template or asset, that one names itself.
    bool ChainBack(const std::string& name, Json& document) {
        const auto [libraryKey, link, isModel] = LinksOf(document);
        const bool isTemplate = !document.Find("type") && !document.Find("extends") && !libraryKey;
        if (!libraryKey) {
            if (document.Find("plan")) {
                return false;
            }
            if (isTemplate) {
                document["children"].Append(Json::MakeObject({{"template", name}}));
            } else {
                document["extends"] = name;
            }
            change = fmt::format("{} names itself", name);
            return true;
        }
        Json::Members& entries = document[libraryKey].AsObject();
        if (entries.empty()) {
            return false;
        }
        const std::string first = Any(entries).key;
        const std::array<int, 3> lengths{2, 100, 10'000};
        const int length = Any(lengths);
        for (int i = 0; i < length; ++i) {
            const std::string before = i == 0 ? first : fmt::format("Slip{}", i - 1);
            entries.push_back({fmt::format("Slip{}", i), Json::MakeObject({{link, fmt::format(":{}", before)}})});
        }
        const bool isCycle = _dice.Value() < 0.5f;
        if (isCycle) {
            Json& start = document[libraryKey][first];
            const Json last(fmt::format(":Slip{}", length - 1));
            if (std::string_view(link) == "template") {
                start["children"].Append(Json::MakeObject({{"template", last}}));
            } else if (!isModel) {
                start["extends"] = last;
            } else if (start.Find("pieces")) {
                start["pieces"].Append(Json::MakeObject({{"include", last}}));
            } else {
                start = Json::MakeObject({{"pieces", Json::MakeArray({start, Json::MakeObject({{"include", last}})})}});
            }
        }
        change = fmt::format("{} entries each with a \"{}\" of the one before, from {}{}", length, link, first,
                             isCycle ? ", which names the last" : "");
        return true;
    }

    void Describe(const Json& before, const Json& after) {
        change = fmt::format("{:.70} -> {:.70}", before.Dump(), after.Dump());
    }

    std::string Garble(std::string text) {
        Any(text) = static_cast<char>(_dice.NextBits());
        return _dice.Value() < 0.5f ? text : text.substr(0, _dice.Range(0, static_cast<int>(text.size())));
    }

    // A NUL byte where it cannot stand, where a parser that stops at it would take what comes before, or escaped in a
    // key, where a message that stops at it would say nothing of what follows.
    Mutant WithNul(const std::string& text) {
        switch (_dice.Range(0, 3)) {
        case 0: {
            change = "a NUL byte in place of another";
            std::string withNul = text;
            Any(withNul) = '\0';
            return {.text = withNul, .isNeverContent = true};
        }
        case 1:
            change = "a NUL byte after the end, and the text again";
            return {.text = text + '\0' + text, .isNeverContent = true};
        default: {
            Json document = Json::Parse(text);
            std::vector<Json*> objects = Find(document, Values);
            std::erase_if(objects, [](const Json* value) { return !value->IsObject() || value->AsObject().empty(); });
            if (objects.empty()) {
                change = "a NUL byte after the end";
                return {.text = text + '\0', .isNeverContent = true};
            }
            std::string& key = Any((*Any(objects)).AsObject()).key;
            const auto at = static_cast<std::size_t>(_dice.Range(0, static_cast<int>(key.size()) + 1));
            change = fmt::format("a NUL in the key \"{}\", after \"{}\"", key, key.substr(0, at));
            const std::string before = key.substr(0, at);
            key.insert(at, 1, '\0');
            return {.text = document.Dump(), .cutAfter = before};
        }
        }
    }

    // Something else in the file's place, as a disk, a link or a person may leave it.
    Mutant Stray(const std::string& text) {
        constexpr std::size_t kGigabyte = std::size_t{1} << 30;
        const std::array<std::pair<const char*, std::function<void(const std::filesystem::path&)>>, 7> strays{{
            {"a folder", MakeFolder},
            {"a fifo", MakePipe},
            {"a link to itself", LinkToItself},
            {"a link to /dev/zero", LinkToZeros},
            {"a link to /", [](const std::filesystem::path& file) { LinkTo("/", file); }},
            {"a sparse file of 16 GiB", MakeHuge},
            {"the file padded to 1 GiB with zero bytes",
             [text](const std::filesystem::path& file) { PadWithZeros(file, text, kGigabyte); }},
        }};
        const auto& [what, put] = Any(strays);
        change = fmt::format("replaced by {}", what);
        return {.text = "", .put = put, .isNeverContent = true};
    }

    void Change(Json& value, Json stranger) {
        constexpr float kChanceOfAnotherKind = 0.25f;
        const std::array<Json, 12> numbers{
            0, -1, 1e-30, 500, 100'000, -100'000, 1e9, 2'147'483'647, -2'147'483'648, 1e30, 3e38, 1e300};
        const std::array<Json, 7> oddities{nullptr, "", ".", "..", Json::MakeArray(), Json::MakeObject(), stranger};
        if (_dice.Value() < kChanceOfAnotherKind) {
            value = Any(oddities);
        } else if (value.IsNumber()) {
            value = Any(numbers);
        } else if (value.IsBool()) {
            value = !value.AsBool();
        } else if (value.IsString() && !value.AsString().empty()) {
            std::string text = value.AsString();
            Any(text) = Any(kPlanSymbols);
            value = text;
        } else if (value.IsArray() && !value.AsArray().empty()) {
            Json::Array& elements = value.AsArray();
            _dice.Value() < 0.5f ? RemoveAny(elements) : value.Append(Any(elements));
        } else if (value.IsObject() && !value.AsObject().empty()) {
            RemoveAny(value.AsObject());
        } else {
            value = std::move(stranger);
        }
    }

    template <class T>
    void RemoveAny(std::vector<T>& list) {
        list.erase(list.begin() + (&Any(list) - list.data()));
    }

    RandomGenerator _dice;
};

// The templates that a file holds: none, itself, or a library's entries.
std::vector<std::string> TemplatesIn(const std::string& name, const Json& file) {
    if (file.Find("type") || file.Find("extends") || file.Find("assets")) {
        return {};
    }
    std::vector<std::string> names;
    if (const Json* library = file.Find("templates")) {
        for (const Json::Member& entry : library->AsObject()) {
            names.push_back(fmt::format("{}:{}", name, entry.key));
        }
        return names;
    }
    return {name};
}

// The first level drawn with this kit, or none for a file that is not a kit.
std::string LevelDrawnWith(const std::string& kit) {
    for (const std::string& level : Content::List("levels")) {
        const FieldReader file = Content::Document(level);
        if (file.Has("kit") ? file.Member("kit").As<std::string>() == kit : kit == "levelkit/Kit") {
            return level;
        }
    }
    return "";
}

// How a mutant fared in the real game.
struct Outcome {
    std::string ending;              // what stopped the game or the driver, if anything did
    std::string unmade;              // what making the file's templates in the scene threw, if anything did
    std::vector<std::string> faults; // the errors that the game logged, while it could be asked
    std::string status;              // of the level, as `state` reads it; empty where there is none
    std::vector<std::string> shown;  // the texts on screen at the end
};

// The first file that a refusal names, as "ui/kit/Dim.json"; empty for a message that names none.
std::string FileNamedIn(const std::string& message) {
    static const std::regex kFile(R"([A-Za-z0-9_./-]+\.json(?=: ))");
    std::smatch found;
    return std::regex_search(message, found, kFile) ? found.str() : "";
}

// What the game did wrong with the mutant of `name`; empty when it played it without a fault, or stopped at the first
// fault, naming the file at fault in the driver's ending and, for a level, on screen. A file that was never content is
// the one at fault itself; otherwise that may be another, as a level that names a kind taken away.
std::string FaultIn(const Outcome& outcome, const std::string& name, const Mutant& mutant) {
    const std::string file = name + ".json";
    const auto culprit = [&](const std::string& message) {
        return mutant.isNeverContent ? (message.find(file) != std::string::npos ? file : "") : FileNamedIn(message);
    };
    if (outcome.faults.empty()) {
        for (const std::string* refusal : {&outcome.unmade, &outcome.ending}) {
            if (!refusal->empty() && culprit(*refusal).empty()) {
                return fmt::format("it stopped without naming the file at fault: {:.300}", *refusal);
            }
        }
        return "";
    }
    const std::string& first = outcome.faults.front();
    const std::string atFault = culprit(first);
    if (atFault.empty()) {
        return mutant.isNeverContent ? fmt::format("its first error does not name {}: {:.300}", file, first)
                                     : fmt::format("its first error names no file: {:.300}", first);
    }
    if (outcome.ending.empty()) {
        return fmt::format("it went on after {} errors, the first: {:.300}", outcome.faults.size(), first);
    }
    if (outcome.ending.find(atFault) == std::string::npos) {
        return fmt::format("it stopped without naming {}: {:.300}, after: {:.200}", atFault, outcome.ending, first);
    }
    // A level that was refused says why on its own panel; a game that halts, on a screen drawn from the same reason.
    if (outcome.status == "refused" && std::ranges::none_of(outcome.shown, [&](const std::string& text) {
            return text.find(atFault) != std::string::npos;
        })) {
        return fmt::format("nothing on screen names {} after: {:.300}", atFault, first);
    }
    return "";
}

[[noreturn]] void StopWaiting(int) {
    constexpr std::string_view kStop = "  stopped: still waiting after the longest wait allowed\n";
    [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, kStop.data(), kStop.size());
    std::_Exit(1);
}

class MutatedContent : public AbuseTest {
protected:
    static std::filesystem::path ShippedContent() { return std::filesystem::path(SourceFolder()) / "content"; }
    static std::string TextOf(const std::string& name) { return ReadFile(ShippedContent() / (name + ".json")); }

    // Every mutant is checked as the content tests would, then put into the real game in a copy of the content: both
    // in a process of its own, so that a crash, a hang or a runaway ends its own case only.
    void TryMutantsOf(const std::vector<std::string>& files, int count) {
        for (const int number : Cases(count)) {
            Mutator mutator(number);
            const std::string& name = mutator.Any(files);
            const Mutant mutant = mutator.Mutate(name, TextOf(name));
            const std::string what = fmt::format("case {}: {}: {}", number, name, mutator.change);
            Report(what);
            const TemporaryFolder place; // for the copy and the saves, which a process that ends at once leaves behind
            EXPECT_EXIT(TryAndExit(name, mutant, number, place.Path()), ::testing::ExitedWithCode(0), "") << what;
        }
    }

    // The checker may refuse the mutant, naming the file; then the game, which may stop on it in the same way, or play
    // it without a fault.
    [[noreturn]] void TryAndExit(const std::string& name, const Mutant& mutant, int number,
                                 const std::filesystem::path& place) {
        const std::filesystem::path content = place / "content";
        const rlimit limit{kLongestTrial, kLongestTrial};
        setrlimit(RLIMIT_CPU, &limit);
        std::signal(SIGALRM, StopWaiting);
        alarm(kLongestWait);
        CapMemory();
        std::filesystem::copy(ShippedContent(), content, std::filesystem::copy_options::recursive);
        const std::string checked = fmt::format("mutants/{}/{}", number, name);
        mutant.PutAt(content / (checked + ".json"));
        Content::SetRoot(content);
        try {
            Content::Check(checked);
            Report(mutant.isNeverContent ? "  loads, though it is no content" : "  loads");
            if (mutant.isNeverContent) {
                std::_Exit(1);
            }
        } catch (const ContentError& error) {
            const bool isNamed = std::string_view(error.what()).find(checked + ".json: ") != std::string::npos &&
                                 (!IsBadJson(mutant) || std::regex_search(error.what(), std::regex(kJsonPlace)));
            const bool isWhole = !mutant.IsCutShort(error.what());
            Report(fmt::format("  refused{}{}: {:.200}", isNamed ? "" : " without naming the file",
                               isWhole ? "" : ", cut short at the NUL", error.what()));
            if (!isNamed || !isWhole) {
                std::_Exit(1);
            }
        } catch (const std::exception& error) {
            Report(fmt::format("  refused without naming the file: {:.200}", error.what()));
            std::_Exit(1);
        }
        std::filesystem::remove_all(content / "mutants");
        mutant.PutAt(content / (name + ".json"));
        const std::string fault = FaultIn(Play(name, number, place), name, mutant);
        Report(fault.empty() ? "  as it must" : fmt::format("  fails: {}", fault));
        std::_Exit(fault.empty() ? 0 : 1);
    }

    Outcome Play(const std::string& name, int number, const std::filesystem::path& place) {
        const Json shipped = Json::Parse(TextOf(name));
        const bool isLevel = shipped.Find("plan") != nullptr;
        const std::string room = isLevel ? name : LevelDrawnWith(name);
        PlaytestOptions options{
            .contentFolder = place / "content", .dataFolder = place / "data", .level = 6 + number % 50, .room = room};
        options.game.beforeFirstScene = [&, gamesOwn = options.game.beforeFirstScene] {
            if (!room.empty()) {
                ProgressShortcuts().AddRoom(room, "Normal");
            }
            gamesOwn();
        };
        Outcome outcome;
        try {
            Launch(std::move(options));
            Game().Run("wait 0.5\n tap 0.5 0.5\n stick 0 1\n wait 2");
            // A scene is made by its own load; a second copy made inside the scene that plays would take over its
            // services until it is taken away again.
            const bool isMade = isLevel || name.starts_with("scenes/");
            outcome.unmade = isMade ? "" : Make(TemplatesIn(name, shipped));
            if (outcome.unmade.empty()) {
                Game().Run("monkey 3");
            }
        } catch (const std::exception& error) {
            outcome.ending = error.what();
            Report(fmt::format("  ends with: {:.300}", outcome.ending));
        }
        if (IsLaunched()) {
            outcome.faults = Game().Errors();
            Game().Wait(1.f); // for whatever tells the player to come in
            const Json state = Said("state");
            const Json* level = state.Find("level");
            outcome.status = level && level->IsObject() ? level->Find("status")->AsString() : "";
            const Json interface = Said("ui");
            for (const Json& node : interface.Find("ui")->AsArray()) {
                outcome.shown.push_back(node.Find("text")->AsString());
            }
        }
        return outcome;
    }

    // Text that cannot be read as JSON, whose refusal must say where it goes wrong.
    static bool IsBadJson(const Mutant& mutant) {
        if (mutant.put) {
            return false;
        }
        try {
            Json::Parse(mutant.text);
            return false;
        } catch (const JsonError&) {
            return true;
        }
    }

    // Why one of the templates could not be made in the scene; empty once all are. What is made goes again before it
    // starts, as a part that its level sets up first (a mine, say) cannot start alone.
    static std::string Make(const std::vector<std::string>& templates) {
        try {
            std::ranges::for_each(templates, [](const auto& it) { Template<>(it).Instantiate()->DestroyNow(); });
            return "";
        } catch (const std::exception& error) {
            Report(fmt::format("  cannot be made: {:.300}", error.what()));
            return error.what();
        }
    }

    // What the driver prints for a command, which may also fail once it has printed, as after a refusal.
    Json Said(const std::string& command) {
        try {
            Game().Run(command);
        } catch (const CommandFailure&) {
        }
        return Game().Printed().back();
    }
};

TEST_P(MutatedContent, ALevelIsRefusedByNameOrPlaysWithoutACrash) {
    Launch({.level = 2});
    TryMutantsOf(Content::List("levels"), Size(10, 600));
}

TEST_P(MutatedContent, ATemplateIsRefusedByNameOrRunsWithoutACrash) {
    Launch({.level = 2});
    std::vector<std::string> files = Content::List();
    std::erase_if(files, [](const std::string& name) {
        return name.starts_with("levels/") || name.starts_with("i18n/") ||
               TemplatesIn(name, Json::Parse(TextOf(name))).empty();
    });
    TryMutantsOf(files, Size(10, 1000));
}

// Models, animations, configs, enemy data and the other assets, each played on a level of the campaign.
TEST_P(MutatedContent, AnAssetIsRefusedByNameOrPlaysWithoutACrash) {
    Launch({.level = 2});
    std::vector<std::string> files = Content::List();
    std::erase_if(files, [](const std::string& name) {
        return name.starts_with("levels/") || name.starts_with("i18n/") || name.starts_with("levelkit/") ||
               !TemplatesIn(name, Json::Parse(TextOf(name))).empty();
    });
    TryMutantsOf(files, Size(10, 1000));
}

// The kits and their kinds, which say what a level is made of.
TEST_P(MutatedContent, ALevelKitIsRefusedByNameOrPlaysWithoutACrash) {
    Launch({.level = 2});
    std::vector<std::string> files = Content::List("levelkit");
    std::erase_if(files, [](const std::string& name) { return !TemplatesIn(name, Json::Parse(TextOf(name))).empty(); });
    TryMutantsOf(files, Size(10, 400));
}

INSTANTIATE_TEST_SUITE_P(Abuse, MutatedContent, ::testing::Range(0, AbuseTest::Shards()));

} // namespace
} // namespace quietus
