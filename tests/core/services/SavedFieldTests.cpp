/*
 * Covers values kept in JSON files: when a field writes, how arrays restore their elements, how a
 * switch announces changes, and how faulty JSON is handled. Relaunch stands between writing and
 * reading wherever a test must prove that a value came from the file and not from memory. The
 * fixture also listens to the switch and records what it hears.
 */
#include "core/data/FieldArray.h"
#include "core/data/IBinarySearchExtensions.h"
#include "core/data/JsonConverter.h"
#include "core/random/IntelligentRandom.h"
#include "core/settings/Senser.h"
#include "support/PlatformTest.h"

namespace quietus {
namespace {

class SavedFields : public PlatformTest, public ISenserUpdated {
protected:
    static FieldKey<int> Coins(bool autoSave = true) { return {"total", "Coins", 5, autoSave}; }
    void OnSenserUpdated(bool isEnable) override { announced.push_back(isEnable); }

    std::vector<bool> announced;
};

TEST_F(SavedFields, TouchTheFileOnlyForAChange) {
    Coins().SetValue(5);
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "data/Coins.json"));

    Coins().SetValue(9);
    Coins(/*autoSave=*/false).SetValue(11);
    Relaunch();
    EXPECT_EQ(Coins().Value(), 9);

    Coins().SetValue(5); // the default differs from what is stored
    Relaunch();
    // Had the write been skipped because 5 is the default, the stored 9 would come back here.
    EXPECT_EQ(Coins().Load(0), 5);
}

TEST_F(SavedFields, SavedBeforeTheyAreReadKeepWhatWasStored) {
    Coins().SetValue(9);
    // This field object has not read its value yet; saving it must not put the default 5 over the
    // stored 9.
    Coins().Save();
    Relaunch();
    EXPECT_EQ(Coins().Value(), 9);
}

TEST_F(SavedFields, NeedAPlainFileName) {
    EXPECT_THROW(FieldKey<int>("key", ""), std::invalid_argument);
    // A name with a path in it could reach files outside the data folder.
    EXPECT_THROW(FieldKey<int>("key", "../preferences"), std::invalid_argument);
    FieldArray<int> preset; // content that names no file is refused as it is read, not at the first use
    EXPECT_FALSE(JsonConverter::JsonToObject(preset, R"({"key": "score", "elements": []})"));
    EXPECT_FALSE(JsonConverter::JsonToObject(preset, R"({"key": "score", "fileName": "../scores", "elements": []})"));
}

TEST_F(SavedFields, InAnArrayGoByIdAndOnlyRemovalByIdForgetsThem) {
    FieldArray<int> scores("score", "Scores", 0, /*autoSave=*/false);
    // The values take ids 0, 1 and 2; the next line adds id 7 and leaves a gap.
    scores.AddRange(std::vector{10, 20, 30});
    scores.Set(7, 70);
    EXPECT_TRUE(scores.RemoveAt(0));
    EXPECT_FALSE(scores.Remove(99));
    EXPECT_EQ(scores.RemoveAll([](int score) { return score == 20; }), 1);
    // Although 30 is now the first element left, the answer is its id, 2, not its position.
    EXPECT_EQ(scores.IndexOf(30), 2);
    EXPECT_EQ(scores.FindLast([](int score) { return score > 0; }), 70);

    Relaunch();
    // Id 0 was removed by id and reads as 0; 20 was removed by predicate, so its stored value
    // returns.
    EXPECT_EQ(FieldArray<int>("score", "Scores", 3, false).ToList(), (std::vector{0, 20, 30}));
    FieldArray<int> preset;
    ASSERT_TRUE(JsonConverter::JsonToObject(preset, R"({"key": "score", "fileName": "Scores", "elements": [4, 5]})"));
    // Stored values win over authored ones: id 1 gives 20 instead of 5, while the forgotten id 0
    // keeps the authored 4.
    EXPECT_EQ(preset.ToList(), (std::vector{4, 20}));
}

TEST_F(SavedFields, ASwitchAnnouncesOnlyRealChanges) {
    SenserInfo info;
    SenserExtension::ResetSenserData(info, "Sound");
    // A 2 counts as off, so the SetEnable(false) below changes nothing and is not announced.
    info.isEnable.SetValue(2);
    Senser sound(info);
    sound.OnProductUpdated().Subscribe(this);

    sound.SetEnable(false);
    sound.SwitchEnable();
    sound.SetEnable(true);
    sound.SetEnable(false);
    EXPECT_EQ(announced, (std::vector{true, false}));
}

TEST_F(SavedFields, BadJsonIsAWarning) {
    RandomField range{1, 2};
    EXPECT_TRUE(JsonConverter::JsonToObject(range, R"({"Max": 9})"));
    EXPECT_FALSE(JsonConverter::JsonToObject(range, R"({"Min": "low"})"));
    // The absent Min kept its 1, and the text of the wrong type altered neither value.
    EXPECT_EQ(std::pair(range.Min, range.Max), std::pair(1, 9));
}

TEST(SortedList, TakesEachValueOnceInOrder) {
    std::vector<int> list;
    for (const int value : {5, 1, 9, 5, 3}) {
        IBinarySearchExtensions::InsertSortedList(list, value);
    }
    EXPECT_EQ(list, (std::vector{1, 3, 5, 9}));
}

} // namespace

} // namespace quietus
