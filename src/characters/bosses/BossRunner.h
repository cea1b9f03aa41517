#pragma once

#include "characters/bosses/AbstractBoss.h"

namespace quietus {

class Renderer;

// How a runner keeps watch: spinning on the spot or, with any other value, behind a cone that narrows and widens.
enum class BossType { Rotating = 0, FOVWider = 1, Bomber = 2 };

// The boss who fires bursts or, if its data says so, throws bombs at a marked spot. A level may let it use hiding
// places, in which its weapon and its cone are not shown.
class BossRunner final : public AbstractBoss {
public:
    void Describe(FieldVisitor& fields) override;

    void SetEnteredToHidePlace(bool entered, HidePlaceType hidePlaceType) override;

private:
    void LocalInit() override;
    void EnterWorkState() override;
    void EnterAttackState() override;
    std::optional<ProjectileTypes> FiredProjectile() const override;
    bool ShootsFromWeapon() const override;

    BossType _bossType = BossType::Rotating;
    bool _isCanHide = false;
    Ref<Renderer> _viewMesh;
};

} // namespace quietus
