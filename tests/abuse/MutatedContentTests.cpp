#include "abuse/AbuseTest.h"
#include "flow/progress/ProgressShortcuts.h"
#include "platform/content/Content.h"
#include "platform/content/Describe.h"
#include "platform/content/FieldReader.h"
#include "platform/content/Json.h"
#include "platform/content/Template.h"

#include <sys/resource.h>

namespace quietus {
namespace {

constexpr rlim_t kLongestTrial = 30; // seconds of processor time; anything longer is a hang
constexpr std::string_view kPlanSymbols = " .#PXAg=clp~\t";

// The slips of a hand, a merge or a tool, one at a time.
class Mutator {
public:
    explicit Mutator(int seed) : _dice(seed) {}

    template <class List>
    auto& Any(List& list) {
        return list[_dice.Range(0, static_cast<int>(std::size(list)))];
    }

    std::string Mutate(const std::string& text) {
        constexpr float kChanceOfBadBytes = 0.1f;
        if (_dice.Value() < kChanceOfBadBytes) {
            return Garble(text);
        }
        Json document = Json::Parse(text);
        std::vector<Json*> values;
        Collect(document, values);
        Json& victim = *Any(values);
        const Json before = victim;
        Change(victim, *Any(values));
        change = fmt::format("{:.70} -> {:.70}", before.Dump(), victim.Dump());
        return document.Dump();
    }

    std::string change = "bad bytes";

private:
    static void Collect(Json& value, std::vector<Json*>& values) {
        values.push_back(&value);
        if (value.IsArray()) {
            std::ranges::for_each(value.AsArray(), [&](Json& element) { Collect(element, values); });
        } else if (value.IsObject()) {
            std::ranges::for_each(value.AsObject(), [&](Json::Member& member) { Collect(member.value, values); });
        }
    }

    std::string Garble(std::string text) {
        Any(text) = static_cast<char>(_dice.NextBits());
        return _dice.Value() < 0.5f ? text : text.substr(0, _dice.Range(0, static_cast<int>(text.size())));
    }

    void Change(Json& value, Json stranger) {
        constexpr float kChanceOfAnotherKind = 0.25f;
        const std::array<Json, 10> numbers{0,    -1,   1e-30, 500, 100'000, -100'000, 2'147'483'647, -2'147'483'648,
                                           3e38, 1e300};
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

    // Every mutant is checked as the content tests would. One that passes is then put into the real game.
    void TryMutantsOf(const std::vector<std::string>& files, int count) {
        for (const int number : Cases(count)) {
            Mutator mutator(number);
            const std::string& name = mutator.Any(files);
            const std::string text = mutator.Mutate(TextOf(name));
            const std::string what = fmt::format("case {}: {}: {}", number, name, mutator.change);
            Report(what);
            if (Loads(fmt::format("mutants/{}/{}", number, name), text)) {
                Report("  loads");
                EXPECT_EXIT(PlayAndExit(name, Json::Parse(text), number), ::testing::ExitedWithCode(0), "") << what;
            }
        }
    }

    static bool Loads(const std::string& name, const std::string& text) {
        try {
            Content::Add(name, Json::Parse(text));
            Content::Check(name);
            return true;
        } catch (const JsonError& error) {
            EXPECT_THAT(error.what(), ::testing::ContainsRegex("line [0-9]+|given twice|overflow"));
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(name + ".json: "));
        }
        return false;
    }

    // In a process of its own. The game may complain or get nowhere, so long as it neither crashes nor hangs.
    [[noreturn]] void PlayAndExit(const std::string& name, const Json& mutant, int number) {
        const rlimit limit{kLongestTrial, kLongestTrial};
        setrlimit(RLIMIT_CPU, &limit);
        CapMemory();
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
        std::_Exit(0);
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
