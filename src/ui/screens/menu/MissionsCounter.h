#pragma once

#include "platform/content/Template.h"
#include "platform/math/Color.h"
#include "platform/object/Component.h"

#include <string>
#include <vector>

namespace quietus {

class ILevelsData;
class ILevelsGroup;
class Text;

// The environment's name, over a row of numbered points: one for each of its missions.
class MissionsCounter final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    // Also empties the row.
    void Init(const Ref<ILevelsData>& levelsData, const Ref<ILevelsGroup>& levelsGroup, const std::string& areaName);
    // Fills the row for the mission being played. Returns this counter's node.
    Ref<Node> CreateMissionsLayout(int missionID, bool isAnimateScale);
    // A copy of this counter showing that mission's environment as completed. Call it while the row is empty.
    Ref<Node> CreateNewFullMissionsCounter(const Ref<ILevelsData>& levelsData, const Ref<ILevelsGroup>& levelsGroup,
                                           int missionID);

    const Ref<Node>& GetLayout() const { return _missionCounterLayout; }
    const Ref<Text>& GetEnvireText() const { return _envireName; }

private:
    Node& CreatePoint(const Ref<Node>& layout, const Color& color, int number);

    Ref<Node> _missionCounterLayout;
    Ref<Text> _envireName;
    Color _currentMissionColor;
    Color _prevMissionColor;
    Color _nextMissionColor;
    Template<> _envireMissionPointPrefab; // an image, with a child image to colour and a child text
    std::vector<Ref<Node>> _createdMissionPoints;
    Ref<ILevelsData> _levelsData;
    Ref<ILevelsGroup> _levelsGroup;
};

} // namespace quietus
