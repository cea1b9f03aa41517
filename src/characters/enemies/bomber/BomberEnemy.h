#pragma once

#include "characters/enemies/bomber/ButtonsPinger.h"
#include "characters/enemies/explosive/ExplosiveEnemy.h"

#include <optional>

namespace quietus {

// An unarmed enemy in a bomb vest, who runs at the player and blows himself up. His vest blinks ever faster while his
// body counts down.
class BomberEnemy final : public ExplosiveEnemy {
public:
    BomberEnemy() : ExplosiveEnemy(ExplosionType::Default) {}

    void Describe(FieldVisitor& fields) override;

private:
    void LocalInit() override;
    void Tick() override;
    // He takes no notice of a player whom he cannot get to.
    void CheckTargetInView(AbstractCharacter& character) override;
    void EnterAttackState() override;
    void EnterDeathState() override;

    Ref<Renderer> _button0;
    Ref<Renderer> _button1;
    Ref<Material> _onMaterial;
    Ref<Material> _offMaterial;

    std::optional<ButtonsPinger> _buttonsPinger;
};

} // namespace quietus
