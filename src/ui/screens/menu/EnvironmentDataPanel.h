#pragma once

#include "platform/math/Curve.h"
#include "platform/object/Component.h"

namespace quietus {

class ILevelsData;
class ILevelsGroup;
class MissionsCounter;

// The home screen's header: the picture of the player's environment and its row of missions. On entering a new one,
// the old slides out to the left as the new slides in.
class EnvironmentDataPanel final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Init();
    // The picture of that mission's environment.
    Ref<Node> InstantCreateNewEnvire(int missionID);

private:
    // A picture and its row, which move together.
    struct Header {
        Ref<Node> picture;
        Ref<Node> row;

        void MoveTo(float x) const;
    };

    void OnEnable() override;
    void OnDisable() override;
    int PreviousMissionID() const;
    Routine CreateAndSlideEnvires();
    void FinishSlide();

    Ref<MissionsCounter> _missionsCounter;
    Ref<Node> _envireImageParent;
    Curve _changeEnviresCurve = Curve::Linear(0.f, 0.f, 1.f, 1.f); // seconds to how far the slide has got
    Ref<ILevelsData> _levelsData;
    Ref<ILevelsGroup> _levelsGroup;
    Header _departing; // set until the slide is over
    Header _arriving;
    RoutineHandle _slide;
};

} // namespace quietus
