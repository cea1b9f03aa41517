#pragma once

#include "platform/object/Component.h"

namespace quietus {

class AbstractCharacter;
class GrassBoxData;
class GrassChunk;
class GrassChunkTriggerCatcher;

// One clump of a patch of grass. It sways when the player runs into it, and costs nothing while it stands still.
class GrassBox final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(const GrassBoxData& data, GrassChunk& chunk);
    void SetYRotation(float degrees) const;

private:
    void OnCharacterEntered(AbstractCharacter& character);
    Routine Wave(Vec3 pushedFrom, float strength);

    Ref<GrassChunkTriggerCatcher> _triggerCatcher;
    Ref<Node> _wavingContainerTransform;

    Ref<GrassChunk> _grassChunk;
    Ref<const GrassBoxData> _grassBoxData;
    RoutineHandle _wavingRoutine;
};

} // namespace quietus
