#pragma once

namespace quietus {

// Chooses an explosion's blast effect and the mark that it leaves.
enum class ExplosionType { Default, Toxic };

// Whom an explosion kills outright; the others take its stated damage.
enum class ExplosionDamageType { DefaultDamageToEveryone, KillEveryoneExceptBoss, KillEveryoneExceptBossAndPlayer };

} // namespace quietus
