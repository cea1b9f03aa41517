#pragma once

#include "level/hazards/traps/BaseTrap.h"

#include <optional>

namespace quietus {

class AbstractCharacter;
class GasTrapDamager;

// Vents that give off gas for a few seconds after a button is stepped on. Each entry into the gas is one toxic hit.
class GasTrapComplex final : public BaseTrap {
public:
    void Describe(FieldVisitor& fields) override;

    // Where its hiss comes from; nothing when that is heard alike everywhere.
    std::optional<Vec3> SoundSource() const;

    void ActivateTrap() override;
    void SetActiveTraps(bool value) const;
    // Lists the character for this frame's hits, once however many vents report it.
    void TryDamage(AbstractCharacter& character);
    void DamageCharacters();

private:
    void LocalInit() override;
    void Tick() override;

    bool _isPlaySoundFromPoint = false;
    Ref<Node> _soundPoint;

    std::vector<Ref<GasTrapDamager>> _traps;
    std::vector<Ref<AbstractCharacter>> _characterToDamage;
    float _damageTimer = -1.f; // seconds of gas left; negative when idle
};

} // namespace quietus
