#include "app/Game.h"
#include "platform/content/Content.h"
#include "support/PlatformTest.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <fstream>
#include <functional>
#include <sstream>

namespace quietus {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// A number at the edges of its range and past them: given as `$` in the file's text.
struct Bounded {
    std::string text; // a template's or an asset's
    std::string place;
    double lowest;
    double highest;
    double step = 1;               // past either edge
    bool isAlsoPastAFloat = false; // tried far beyond what a float holds as well
};

// A shipped file as it stands, to be changed by a test.
Json Shipped(const std::string& name) {
    std::ifstream text(Content::PathOf(name + ".json"));
    return Json::Parse(std::string(std::istreambuf_iterator<char>(text), {}));
}

class AllContent : public PlatformTest {
protected:
    GameDefinition Game() const override {
        GameDefinition game;
        game.registerTypes = RegisterGameTypes;
        return game;
    }

    // Read at the edges, and refused by its file, field and range past them.
    void ExpectHeldToItsRange(const Bounded& bounded, int& count) const {
        const auto& [text, place, lowest, highest, step, isAlsoPastAFloat] = bounded;
        std::vector<double> values{lowest, highest, lowest - step, highest + step};
        if (isAlsoPastAFloat) {
            values.insert(values.end(), {-1e39, 1e39});
        }
        for (const double value : values) {
            const std::string name = fmt::format("bounded/Number{}", ++count);
            std::string file = text;
            file.replace(file.find('$'), 1, fmt::format("{}", value));
            AddContent(name, file);
            if (value >= lowest && value <= highest) {
                ASSERT_NO_THROW(Content::Check(name)) << place << " = " << value;
            } else {
                ASSERT_THAT([&] { Content::Check(name); },
                            ThrowsMessage<ContentError>(HasSubstr(fmt::format("{}.json: {}: {} lies outside {}..{}",
                                                                              name, place, value, lowest, highest))));
            }
        }
    }
};

// Every asset, template and scene: an unknown field, a wrong type or a dangling reference fails with its file and
// place.
TEST_F(AllContent, Loads) {
    std::vector<std::string> files = Content::List();
    // Translations are flat tables, which have tests of their own.
    std::erase_if(files, [](const std::string& file) { return file.starts_with("i18n/"); });
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        try {
            Content::Check(file);
        } catch (const std::exception& error) {
            ADD_FAILURE() << file << ": " << error.what();
        }
    }
}

// A count that multiplies what is built or spawned.
TEST_F(AllContent, RefusesCountsThatMultiplyWorkPastTheirRangeByTheirField) {
    int count = 0;
    for (const Bounded& bounded : std::vector<Bounded>{
             {R"({"MeshRenderer": {"model": {"box": 1, "repeat": $}}})", "MeshRenderer.model.repeat", 1, 256},
             {R"({"MeshRenderer": {"model": {"box": 1, "around": $}}})", "MeshRenderer.model.around", 1, 256},
             {R"({"MeshRenderer": {"model": {"cylinder": [1, 1], "sides": $}}})", "MeshRenderer.model.sides", 0, 256},
             {R"({"MeshRenderer": {"model": {"torus": [1, 0.2], "arc": $}}})", "MeshRenderer.model.arc", 1, 360, 0.5},
             {R"({"ParticleSystem": {"burst": $}})", "ParticleSystem.burst", 0, 400},
             {R"({"ParticleSystem": {"rate": $}})", "ParticleSystem.rate", 0, 10'000, 0.5},
             {R"({"ParticleSystem": {"ratePerDistance": $}})", "ParticleSystem.ratePerDistance", 0, 1'000, 0.5},
             {R"({"TrailRenderer": {"time": $}})", "TrailRenderer.time", 0, 10, 0.5},
             {R"({"Camera": {"pictureSize": $}})", "Camera.pictureSize", 0, 4096}, // both sides
             {R"({"NavMeshSurface": {"settings": {"cellSize": $}}})", "NavMeshSurface.settings.cellSize", 0.0625, 1,
              0.0005},
             {R"({"FieldOfView": {"frameSkip": $}})", "FieldOfView.frameSkip", 1, 60},
             {R"({"FieldOfView": {"meshResolution": $}})", "FieldOfView.meshResolution", 0, 4, 0.5},
             {R"({"FieldOfView": {"edgeResolveIterations": $}})", "FieldOfView.edgeResolveIterations", 0, 32},
             {R"({"SparkleBurst": {"count": $}})", "SparkleBurst.count", 0, 400},
             {R"({"RewardsSpinPanel": {"spinsRounders": $}})", "RewardsSpinPanel.spinsRounders", 0, 100},
             {R"({"FlyingRewardsPanel": {"flyingSettings": {"MaxObjects": $}}})",
              "FlyingRewardsPanel.flyingSettings.MaxObjects", 0, 200},
             {R"({"FlyingRewardsPanel": {"flyingSettings": {"MaxObjectsForSpecialRewardsMultiplier": $}}})",
              "FlyingRewardsPanel.flyingSettings.MaxObjectsForSpecialRewardsMultiplier", 0, 10, 0.5},
             {R"({"FlyingRewardsPanel": {"flyingSettings": {"CountByOneObject": $}}})",
              "FlyingRewardsPanel.flyingSettings.CountByOneObject", 1, 1'000'000},
             {R"({"type": "EnemyData", "ProjectilesSequenceAmount": $})", "ProjectilesSequenceAmount", 1, 100},
             {R"({"type": "EnemyData", "BurstProjectilesAmount": $})", "BurstProjectilesAmount", 1, 100},
             {R"({"type": "Configs", "MoneySpawnSettings": {"MoneyPrefabsAmountHide": $}})",
              "MoneySpawnSettings.MoneyPrefabsAmountHide", 0, 100},
             {R"({"type": "Configs", "MoneySpawnSettings": {"MoneyPrefabsAmountDefalut": $}})",
              "MoneySpawnSettings.MoneyPrefabsAmountDefalut", 0, 100},
             {R"({"type": "Configs", "DropableConfigs": {"BoxDropCapacity": $}})", "DropableConfigs.BoxDropCapacity", 0,
              100},
             {R"({"type": "Configs", "DropableConfigs": {"DropablePrefabs": [{"DropsAmount": $}]}})",
              "DropableConfigs.DropablePrefabs[0].DropsAmount", 0, 100},
             {R"({"type": "BoxInfo", "RewardsCount": $})", "RewardsCount", 0, 100},
             {R"({"type": "AbilititesShopConfigs", "Randoms": $})", "Randoms", 0, 200},
         }) {
        ExpectHeldToItsRange(bounded, count);
    }
}

// Any other number keeps to one range that no shipped value comes near, whichever way it is read, unless its field
// declares a narrower one; a number too large for a float is refused by the same range.
TEST_F(AllContent, RefusesAnyNumberPastItsRangeByItsFileAndField) {
    constexpr double kAny = 1'000'000;
    int count = 0;
    for (const Bounded& bounded : std::vector<Bounded>{
             {R"({"TrailRenderer": {"leastSpeed": $}})", "TrailRenderer.leastSpeed", -kAny, kAny, 1, true},
             {R"({"TrailRenderer": {"time": $}})", "TrailRenderer.time", 0, 10, 0.5, true},
             {R"({"Canvas": {"order": $}})", "Canvas.order", -kAny, kAny},
             {R"({"MeshRenderer": {"model": {"torus": [$, 0.04]}}})", "MeshRenderer.model.torus[0]", -kAny, kAny, 1,
              true},
             {R"({"type": "Configs", "PlayerSettings": {"PlayerDefaultAnimationMovementSpeed": $}})",
              "PlayerSettings.PlayerDefaultAnimationMovementSpeed", -kAny, kAny, 1, true},
             {R"({"type": "Configs", "PlayerSettings": {"MaxArmorValue": $}})", "PlayerSettings.MaxArmorValue", 0, kAny,
              0.5},
             {R"({"type": "EnemyData", "FOVAngle": $})", "FOVAngle", 0, 360, 0.5, true},
             {R"({"type": "EnemyData", "MinFOVAngle": $})", "MinFOVAngle", 0, 360, 0.5},
             {R"({"type": "AnimatorController", "floats": {"IdleAnimationSpeed": $},
                  "layers": [{"states": {"A": {}}}]})",
              "floats.IdleAnimationSpeed", -kAny, kAny, 1, true},
             {R"({"type": "AnimatorController", "floats": {"Pace": 0},
                  "layers": [{"states": {"A": {}}, "transitions": [{"from": "A", "to": "A", "when": "Pace > $"}]}]})",
              "layers[0].transitions[0]", -kAny, kAny},
         }) {
        ExpectHeldToItsRange(bounded, count);
    }
}

// What bounds a clamp or a random draw in the code cannot reverse it: an amount is not below 0, however it is reached,
// and the least of a range lies not above its most.
TEST_F(AllContent, RefusesTheBoundsOfARangeReversedByTheirFileAndField) {
    constexpr double kAny = 1'000'000;
    int count = 0;
    for (const Bounded& bounded : std::vector<Bounded>{
             {R"({"type": "EnemyData", "Health": $})", "Health", 0, kAny},
             {R"({"type": "DynamicBalance", "InitValue": $, "Length": 0})", "InitValue", 0, kAny, 0.5},
             {R"({"type": "CustomBalance", "Values": [1, $]})", "Values[1]", 0, kAny, 0.5},
             {R"({"type": "GrassBoxData", "MaxWavingAngle": $})", "MaxWavingAngle", 0, 360, 0.5},
             {R"({"type": "Configs", "DropableConfigs": {"ForceRandomizeAngle": $}})",
              "DropableConfigs.ForceRandomizeAngle", 0, 360, 0.5},
         }) {
        ExpectHeldToItsRange(bounded, count);
    }

    const std::pair<std::string, std::string> reversed[] = {
        {R"({"type": "DynamicBalance", "InitValue": 0.5, "Length": -0.8, "Curve": [[0, 0], [1, 1]]})",
         "Length: it takes the value to -0.3"},
        {R"({"type": "Configs", "LevelRewardsData": {"DiamondsByDiamondsLevel": [20, 10]}})",
         "LevelRewardsData.DiamondsByDiamondsLevel: DiamondsByDiamondsLevel gives a range from 20 to 10"},
        {R"({"AudioManager": {"AudioGroup": [{"Name": "Pop", "MinimumPith": 1.1, "MaximumPitch": 0.9}]}})",
         "AudioManager.AudioGroup[0]: MinimumPith is 1.1 and MaximumPitch is 0.9: they bound one range"},
    };
    for (const auto& [text, refusal] : reversed) {
        const std::string name = fmt::format("bounded/Reversed{}", ++count);
        AddContent(name, text);
        EXPECT_THAT([&] { Content::Check(name); },
                    ThrowsMessage<ContentError>(HasSubstr(fmt::format("{}.json: {}", name, refusal))));
    }
    const std::pair<std::string, std::string> kept[] = {
        {R"({"type": "DynamicBalance", "InitValue": 0.8, "Length": -0.8})", "a value that falls to 0"},
        {R"({"type": "Configs", "LevelRewardsData": {"DiamondsByDiamondsLevel": [7, 7]}})", "a range of one"},
    };
    for (const auto& [text, why] : kept) {
        const std::string name = fmt::format("bounded/Kept{}", ++count);
        AddContent(name, text);
        EXPECT_NO_THROW(Content::Check(name)) << why;
    }

    // The player's most health, which once left a heal clamped between 0 and -1.
    Json skin = Shipped("economy/skins/Agent");
    skin["BalanceInfos"].AsArray().front()["InitValue"] = -1;
    Content::Add("economy/skins/Agent", std::move(skin));
    EXPECT_THAT([] { Content::Check("economy/skins/Agent"); },
                ThrowsMessage<ContentError>(HasSubstr(
                    "economy/skins/Agent.json: BalanceInfos[UpgradeHealth].InitValue: -1 lies outside 0..1000000")));
}

// Every list and object holds at most 4,096 entries, so that a slip of a digit or two is refused before anything is
// made from it: given as `$` in the file's text.
TEST_F(AllContent, RefusesAListOfTooManyEntriesByItsFileAndField) {
    struct Listed {
        std::string text;
        std::string place;
        std::size_t entries;
    };
    int count = 0;
    for (const auto& [text, place, entries] : std::vector<Listed>{
             {R"({"children": $})", "children", 4096},
             {R"({"children": $})", "children", 100'000},
             {R"({"type": "AnimatorController", "layers": $})", "layers", 100'000},
             {R"({"type": "AnimationLibrary", "clips": {"Walk": {"loop": true, "events": $}}})", "clips.Walk.events",
              4097},
         }) {
        const std::string name = fmt::format("long/List{}", ++count);
        std::string file = text;
        file.replace(file.find('$'), 1, fmt::format("[{}]", fmt::join(std::vector<std::string>(entries, "{}"), ", ")));
        AddContent(name, file);
        if (entries <= 4096) {
            EXPECT_NO_THROW(Content::Check(name)) << place;
        } else {
            EXPECT_THAT([&] { Content::Check(name); },
                        ThrowsMessage<ContentError>(HasSubstr(fmt::format(
                            "{}.json: {}: it holds {} entries, and at most 4096 are allowed", name, place, entries))));
        }
    }
}

// The slip that once made two billion placements and took gigabytes before anything failed.
TEST_F(AllContent, RefusesAPropWithTwoBillionCopiesByItsFileAndField) {
    const std::string name = "level/props/Pushables";
    std::stringstream text;
    text << std::ifstream(Content::PathOf(name + ".json")).rdbuf();
    std::string mutant = text.str();
    const std::string around = R"("around": 4)";
    mutant.replace(mutant.find(around), around.size(), R"("around": 2147483647)");
    AddContent(name, mutant);
    EXPECT_THAT([&] { Content::Check(name); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(
                    "level/props/Pushables.json: templates.Crate.MeshRenderer.model.pieces[2].around: "
                    "2147483647 lies outside 1..256")));
}

// A guard whose model has lost its animator is refused by name, and so is a level that places one, before any of it
// runs.
TEST_F(AllContent, RefusesAGuardWhoseModelLacksItsAnimator) {
    Json model = Shipped("art/characters/Guard");
    ASSERT_TRUE(model.Erase("Animator"));
    Content::Add("art/characters/Guard", std::move(model));

    const std::string refusal =
        "characters/enemies/Guard.json: DefaultEnemy: it needs an Animator on its node or below";
    for (const char* file : {"characters/enemies/Guard", "levels/rooms/Lasers"}) {
        EXPECT_THAT([&] { Content::Check(file); }, ThrowsMessage<ContentError>(HasSubstr(refusal))) << file;
    }
    EXPECT_NO_THROW(Content::Check("art/characters/Guard")); // a portrait has no need of one
}

// A name that the code looks up in the same file, or in the tree that a template makes, must find something there.
TEST_F(AllContent, RefusesANameThatTheCodeLooksUpAndFindsNothingByItsFileAndField) {
    struct Slipped {
        std::string file;
        std::function<void(Json&)> slip;
        std::string refusal;
        std::string checked = file; // the file refused
    };
    for (
        const auto& [file, slip, refusal, checked] : std::vector<Slipped>{
            {"animations/Enemy",
             [](Json& controller) { controller["layers"].AsArray()[1]["mask"].AsArray()[0] = "Spline"; },
             R"(art/characters/Guard.json: the Animator of "Guard" needs a node named "Spline" below it, to which the )"
             R"(layer "Pistol" of "animations/Enemy" is masked)",
             "art/characters/Guard"},
            {"art/characters/Toxic", [](Json& model) { model.Erase("template"); },
             R"(art/characters/Toxic.json: the MeshRenderer of "Toxic" needs a node named "Head" below it)"},
            {"economy/skins/Quickel",
             [](Json& skin) {
                 Json& curves = skin["BalanceInfos"];
                 curves.AsArray().push_back(Json(curves.AsArray().front()));
             },
             R"(economy/skins/Quickel.json: BalanceInfos: two balance curves are named "UpgradeHealth")"},
        }) {
        Json mutant = Shipped(file);
        slip(mutant);
        Content::Add(file, std::move(mutant));
        EXPECT_THAT([&] { Content::Check(checked); }, ThrowsMessage<ContentError>(HasSubstr(refusal))) << file;
    }
}

} // namespace
} // namespace quietus
