#include "abuse/AbuseTest.h"
#include "flow/progress/ProgressShortcuts.h"
#include "platform/content/Content.h"
#include "platform/content/Describe.h"
#include "platform/content/FieldReader.h"
#include "platform/content/Json.h"
#include "platform/content/Template.h"

#include <sys/resource.h>

#include <functional>

namespace quietus {
namespace {

constexpr rlim_t kLongestTrial = 30; // seconds of processor time; anything longer is a hang
constexpr std::string_view kPlanSymbols = " .#PXAg=clp~\t";
// Where a parse error is, which the loader puts after the file's name.
constexpr const char* kJsonPlace = "line [0-9]+|given twice|overflow";

// The slips of a hand, a merge or a tool, one at a time: a value changed, a number at an extreme, a node sent far off,
// a list grown long, or a chain of templates or assets, each naming the one before, that may come back to its start.
class Mutator {
public:
    explicit Mutator(int seed) : _dice(seed) {}

    template <class List>
    auto& Any(List& list) {
        return list[_dice.Range(0, static_cast<int>(std::size(list)))];
    }

    // `name` is the file's own, which a chain may lead back to.
    std::string Mutate(const std::string& name, const std::string& text) {
        constexpr float kChanceOfBadBytes = 0.1f;
        if (_dice.Value() < kChanceOfBadBytes) {
            return Garble(text);
        }
        Json document = Json::Parse(text);
        using Slip = bool (Mutator::*)(const std::string&, Json&);
        constexpr std::array<Slip, 8> kSlips{&Mutator::ChangeAny, &Mutator::ChangeAny, &Mutator::ChangeAny,
                                             &Mutator::Extreme,   &Mutator::Extreme,   &Mutator::SendAway,
                                             &Mutator::Lengthen,  &Mutator::ChainBack};
        if (!(this->*Any(kSlips))(name, document)) {
            ChangeAny(name, document);
        }
        return document.Dump();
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

    // Entries that each name the one before, the first an entry that is there already, which may name the last in
    // turn; in a file of one template or asset, that one names itself.
    bool ChainBack(const std::string& name, Json& document) {
        const bool isModel = document.Find("type") && *document.Find("type") == Json("Model");
        const char* libraryKey = document.Find("templates") ? "templates"
                                 : document.Find("assets")  ? "assets"
                                                            : nullptr;
        const char* link = document.Find("templates") ? "template" : isModel ? "include" : "extends";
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

class MutatedContent : public AbuseTest {
protected:
    static std::string TextOf(const std::string& name) { return ReadFile(Content::PathOf(name + ".json")); }

    // Every mutant is checked as the content tests would, and one that passes is then put into the real game: both in a
    // process of its own, so that a crash, a hang or a runaway ends its own case only.
    void TryMutantsOf(const std::vector<std::string>& files, int count) {
        for (const int number : Cases(count)) {
            Mutator mutator(number);
            const std::string& name = mutator.Any(files);
            const std::string text = mutator.Mutate(name, TextOf(name));
            const std::string what = fmt::format("case {}: {}: {}", number, name, mutator.change);
            Report(what);
            EXPECT_EXIT(TryAndExit(name, text, number), ::testing::ExitedWithCode(0), "") << what;
        }
    }

    // The game may refuse the mutant, naming the file, or complain or get nowhere, so long as it neither crashes nor
    // hangs.
    [[noreturn]] void TryAndExit(const std::string& name, const std::string& text, int number) {
        const rlimit limit{kLongestTrial, kLongestTrial};
        setrlimit(RLIMIT_CPU, &limit);
        CapMemory();
        const std::string checked = fmt::format("mutants/{}/{}", number, name);
        try {
            Content::Add(checked, Json::Parse(text));
            Content::Check(checked);
        } catch (const JsonError& error) {
            RefuseAndExit(error.what(), ::testing::Value(error.what(), ::testing::ContainsRegex(kJsonPlace)));
        } catch (const ContentError& error) {
            RefuseAndExit(error.what(), std::string_view(error.what()).find(checked + ".json: ") != std::string::npos);
        } catch (const std::exception& error) {
            RefuseAndExit(error.what(), false);
        }
        Report("  loads");
        Play(name, Json::Parse(text), number);
        std::_Exit(0);
    }

    [[noreturn]] static void RefuseAndExit(std::string_view refusal, bool isNamed) {
        Report(fmt::format("  refused{}: {:.200}", isNamed ? "" : " without naming the file", refusal));
        std::_Exit(isNamed ? 0 : 1);
    }

    void Play(const std::string& name, const Json& mutant, int number) {
        const bool isLevel = mutant.Find("plan") != nullptr;
        const std::string room = isLevel ? name : LevelDrawnWith(name);
        PlaytestOptions options{.level = 6 + number % 50, .room = room};
        options.game.beforeFirstScene = [&, gamesOwn = options.game.beforeFirstScene] {
            Content::Add(name, mutant);
            if (!room.empty()) {
                ProgressShortcuts().AddRoom(room, "Normal");
            }
            gamesOwn();
        };
        try {
            Launch(std::move(options));
            Game().Run("wait 0.5\n tap 0.5 0.5\n stick 0 1\n wait 2");
            if (!isLevel) {
                std::ranges::for_each(TemplatesIn(name, mutant), [](const auto& it) { Template<>(it).Instantiate(); });
            }
            Game().Run("monkey 3");
        } catch (const std::exception& error) {
            Report(fmt::format("  ends with: {}", error.what()));
        }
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
