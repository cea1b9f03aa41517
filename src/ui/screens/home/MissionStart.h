#pragma once

namespace quietus {

// Pays a run's starting reward into an emptied wallet, and leaves the menu for the level behind the curtain.
void StartMission();

} // namespace quietus
