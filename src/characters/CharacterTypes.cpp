/*
 * Hands the character classes to the type registry in one call, which `RegisterGameTypes` makes
 * along with those of the other groups.
 */
#include "characters/CharacterTypes.h"

#include "characters/bars/CombinedHealthbar.h"
#include "characters/bars/DoubledHealthbar.h"
#include "characters/bars/ReloadBar.h"
#include "characters/base/AttentionToDisguiseCounter.h"
#include "characters/bosses/BossBomber.h"
#include "characters/bosses/BossCowboy.h"
#include "characters/bosses/BossRunner.h"
#include "characters/enemies/base/WeaponController.h"
#include "characters/enemies/bomber/BomberEnemy.h"
#include "characters/enemies/bonus/BonusEnemy.h"
#include "characters/enemies/default/DefaultEnemy.h"
#include "characters/enemies/explosive/ExplodeTimer.h"
#include "characters/enemies/gunguys/CrazyGunguy.h"
#include "characters/enemies/gunguys/MachineGunguy.h"
#include "characters/enemies/toxic/ToxicEnemy.h"
#include "characters/noise/NoiseBar.h"
#include "characters/noise/NoiseField.h"
#include "characters/registry/EnemyCamera.h"
#include "characters/vision/FieldOfView.h"
#include "platform/content/TypeRegistry.h"

namespace quietus {

// A shared base is not listed: `CombinedHealthbar` and `DoubledHealthbar` appear here but
// `AbstractHealthbar` does not, since its fields are described through their `Describe` overrides.
// A new class needs both its header above and a place in one of these lists.
void RegisterCharacterTypes(TypeRegistry& types) {
    types.Add<AttentionToDisguiseCounter, CombinedHealthbar, DoubledHealthbar, ExplodeTimer, NoiseBar, ReloadBar>();
    types.Add<EnemyCamera, FieldOfView, NoiseField, WeaponController>();
    types.Add<BomberEnemy, BonusEnemy, CrazyGunguy, DefaultEnemy, MachineGunguy, ToxicEnemy>();
    types.Add<BossBomber, BossCowboy, BossRunner>();
}

} // namespace quietus
