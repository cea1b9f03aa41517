/*
 * Fills a row with one numbered point for each mission of an environment and colours the points by
 * progress. Init must come before CreateMissionsLayout, as it stores the level data and clears the
 * old points. CreateNewFullMissionsCounter clones the whole node, then fills the clone's row
 * through this object, so the points of both rows sit in _createdMissionPoints.
 */
#include "ui/screens/menu/MissionsCounter.h"

#include "flow/progress/ILevelsData.h"
#include "flow/progress/ILevelsGroup.h"
#include "platform/content/Describe.h"
#include "platform/time/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace quietus {
namespace {

constexpr float kPointPopSeconds = 0.2f;
constexpr float kPointPopStagger = 0.1f; // seconds for each mission played

} // namespace

void MissionsCounter::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _missionCounterLayout, _envireName, _currentMissionColor, _prevMissionColor, _nextMissionColor,
             _envireMissionPointPrefab);
    // CreatePoint dereferences these parts without a test, so the prefab's shape is checked here.
    // Inactive texts count, as they do there.
    fields.NeedsThat([this](const Node&) -> std::optional<std::string> {
        if (!_envireMissionPointPrefab) {
            return std::nullopt; // refused as empty
        }
        const Node& point = _envireMissionPointPrefab.PrototypeNode();
        if (point.ChildCount() == 0 || !point.Child(0).GetComponent<Image>() ||
            !point.GetComponentInChildren<Text>(Search::IncludeInactive)) {
            return "\"envireMissionPointPrefab\" to make a node whose first child has an Image, and a Text below it";
        }
        return std::nullopt;
    });
}

void MissionsCounter::Init(const Ref<ILevelsData>& levelsData, const Ref<ILevelsGroup>& levelsGroup,
                           const std::string& areaName) {
    _envireName->SetText(areaName);
    _levelsData = levelsData;
    _levelsGroup = levelsGroup;
    for (const Ref<Node>& point : std::exchange(_createdMissionPoints, {})) {
        // Points of a cloned row can be gone already, destroyed along with that row.
        if (point) {
            // Immediate, because the node may be cloned straight after and must have an empty row
            // by then.
            point->DestroyNow();
        }
    }
}

Ref<Node> MissionsCounter::CreateMissionsLayout(int missionID, bool isAnimateScale) {
    // From the second cycle on the first mission is not listed, so the place is found by looking, not by counting.
    const std::span<const Ref<MissionData>> missions = _levelsGroup->GetMissionsOfEnvire(missionID);
    const MissionData* playing = &_levelsGroup->GetMissionDataByID(missionID);
    // Compares addresses, not contents. A mission that is not listed takes the first place.
    const auto found = std::ranges::find(missions, playing, &Ref<MissionData>::Get);
    const int current = found == missions.end() ? 0 : static_cast<int>(found - missions.begin());

    for (int i = 0; i < std::ssize(missions); ++i) {
        // For global mission 7 in third place, current is 2, so the points get indexes 5, 6, 7 and
        // onwards, labelled 6, 7, 8.
        const int globalIndex = _levelsData->GlobalMissionID() - current + i;
        const Color& otherColor = i < current ? _prevMissionColor : _nextMissionColor;
        Node& point =
            CreatePoint(_missionCounterLayout, i == current ? _currentMissionColor : otherColor, globalIndex + 1);
        if (isAnimateScale) {
            point.SetLocalScale(0.f);
            Tweens::Scale(point, 1.f, kPointPopSeconds)
                .SetEase(Ease::OutBack)
                .SetDelay(static_cast<float>(globalIndex) * kPointPopStagger);
        }
    }
    return GetNode();
}

Ref<Node> MissionsCounter::CreateNewFullMissionsCounter(const Ref<ILevelsData>& levelsData,
                                                        const Ref<ILevelsGroup>& levelsGroup, int missionID) {
    _levelsData = levelsData;
    _levelsGroup = levelsGroup;
    const Ref<Node> copy = Templates::Clone(GetNode(), GetNode().Parent());
    const MissionsCounter& counter = *copy->GetComponent<MissionsCounter>();
    counter.GetEnvireText()->SetText(_levelsGroup->GetEnvireOfMission(missionID)->EnvireName);
    for (int i = 0; i < std::ssize(_levelsGroup->GetMissionsOfEnvire(missionID)); ++i) {
        // Numbers run on from the environment's recorded start: a start of 4 gives 5, 6 and 7 for
        // three missions, all in the colour of earlier ones.
        CreatePoint(counter.GetLayout(), _prevMissionColor, _levelsData->LastStartMissionOfEnvire() + 1 + i);
    }
    return copy;
}

Node& MissionsCounter::CreatePoint(const Ref<Node>& layout, const Color& color, int number) {
    Node& point = *_createdMissionPoints.emplace_back(_envireMissionPointPrefab.Instantiate(layout));
    point.Child(0).GetComponent<Image>()->SetTint(color);
    point.GetComponentInChildren<Text>(Search::IncludeInactive)->SetText(std::to_string(number));
    return point;
}

} // namespace quietus
