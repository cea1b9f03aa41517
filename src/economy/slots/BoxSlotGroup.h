#pragma once

#include "core/data/FieldKey.h"
#include "economy/rewards/Box.h"
#include "economy/wallets/IMoneyManager.h"
#include "platform/time/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quietus {

// The definition of one timed slot.
class BoxSlotGroupInfo final : public Asset {
public:
    quietus::CurrencyType CurrencyType = quietus::CurrencyType::None; // counts the boxes that wait in it
    quietus::BoxType BoxType = quietus::BoxType::None;
    int TimeRequiedByMin = 240;
    int InitTimeStarted = -1;
    // Local time in ticks, negative while the timer has never run. Made on loading, in the file that content names.
    std::optional<FieldKey<std::int64_t>> TimeStartedField;

    void Describe(FieldVisitor& fields) override;

private:
    void OnLoaded() override;

    std::string _fileName;
};

namespace BoxSlotExtenstion {

// Gives the slot a new stored start time in that file.
void RestDataBoxSlotGroup(BoxSlotGroupInfo& info, const std::string& fileName);

} // namespace BoxSlotExtenstion

// The boxes of one kind that wait to be opened, and their timer, which runs on the device's clock. A slot's very first
// box is ready at once. After that, the wait starts when a box is opened or arrives in the empty slot.
class BoxSlotGroup final : public Object, public ICurrencyUpdated {
public:
    // Throws when no box of the slot's type is registered.
    BoxSlotGroup(const Ref<BoxSlotGroupInfo>& info, int boxesCollected);

    IBox& GetBox() const { return *_box; }
    BoxType GetBoxType() const { return _box->Type(); }
    const std::vector<RewardRarityConfig>& RarityConfig() const { return _box->Configs(); }
    int BoxesCollected() const { return _boxesCollected; }

    TimeSpan TimeRequied() const;
    TimeSpan RemainingTime() const;
    bool BoxReadyToOpen() const;
    // "00:00:00" while no box waits.
    std::string RemainingTimeToString() const;

    void ResetTimer();
    void DecreaseTime(int minutes);
    void DecreaseTime(TimeSpan span);

    void OnCurrencyUpdated(const ParametersUpdate& parameters) override;

private:
    void OnBoxAdded(int total);
    void OnBoxRemoved();
    bool HasTimerEverRun() const;
    void SetTimeStarted(DateTime time);

    Ref<BoxSlotGroupInfo> _info;
    Ref<IBox> _box;
    int _boxesCollected;
    DateTime _timeStarted;
};

} // namespace quietus
