#pragma once

#include "platform/object/Component.h"
#include "platform/object/Signal.h"
#include "platform/physics/ContactListener.h"

namespace quietus {

class AbstractCharacter;

// Sits on a trigger volume and passes on its contacts with characters, so that the level object which owns the volume
// can be elsewhere in the tree. A character counts only when it is on the touching collider's own node.
class CharacterTriggerCatcher : public Component, public ContactListener {
public:
    Signal<AbstractCharacter&> OnCharacterEntered;
    Signal<AbstractCharacter&> OnCharacterExit;

protected:
    virtual bool ReportsEnter(const AbstractCharacter& character) const { return Reports(character); }
    virtual bool Reports(const AbstractCharacter&) const { return true; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// These three report anyone, alive or dead: for lift rooms and clouds, for buttons, and for hiding places.
class AllCharactersTriggerCatcher final : public CharacterTriggerCatcher {};
class ButtonTriggerCatcher final : public CharacterTriggerCatcher {};
class GrassChunkTriggerCatcher final : public CharacterTriggerCatcher {};

// An exit's opening zone. It reports anyone, and also on every physics step that they stay.
class DoorsTriggerCatcher final : public CharacterTriggerCatcher {
public:
    Signal<AbstractCharacter&> OnCharacterStay;

private:
    void OnTriggerStay(Collider& other) override;
};

// A key door's zone. It reports the live player only.
class DoorTriggerCatcher final : public CharacterTriggerCatcher {
private:
    bool Reports(const AbstractCharacter& character) const override;
};

// Reports the live player only, and no enter when the player comes in hidden.
class EnemyTriggerCatcher final : public CharacterTriggerCatcher {
private:
    bool ReportsEnter(const AbstractCharacter& character) const override;
    bool Reports(const AbstractCharacter& character) const override;
};

} // namespace quietus
