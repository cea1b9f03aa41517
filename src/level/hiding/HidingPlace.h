#pragma once

#include "level/hiding/HidePlaceType.h"
#include "platform/object/Component.h"

#include <vector>

namespace quietus {

class AbstractCharacter;
class GrassChunkTriggerCatcher;

// A volume that tells characters, alive or dead, when they enter and leave it. What follows from being hidden is theirs
// and their watchers' business.
class HidingPlace : public Component {
public:
    void Describe(FieldVisitor& fields) override;

protected:
    explicit HidingPlace(HidePlaceType type) : _hidePlaceType(type) {}

    void OnCreate() override;

    virtual bool Hides(const AbstractCharacter&) const { return true; }
    virtual void OnCharacterEntered(AbstractCharacter& character);
    virtual void OnCharacterExit(AbstractCharacter& character);

    // Everyone inside, hidden or not. Some may have been destroyed there.
    const std::vector<Ref<AbstractCharacter>>& Occupants() const { return _charactersInTrigger; }
    // For a place that is about to go, since a destroyed volume reports no exits.
    void ReleaseOccupants();

private:
    Ref<GrassChunkTriggerCatcher> _triggerHideCatcher;
    HidePlaceType _hidePlaceType;

    std::vector<Ref<AbstractCharacter>> _charactersInTrigger;
};

} // namespace quietus
