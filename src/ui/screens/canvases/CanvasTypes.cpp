/*
 * Adds the classes of the canvases and their screens to the type registry, in groups that follow
 * the parts of the interface. It holds no state and only names types, so a new component of these
 * screens needs both its header included above and its name in one of the lists.
 */
#include "ui/screens/canvases/CanvasTypes.h"

#include "platform/content/TypeRegistry.h"
#include "ui/meta/rewards/FlyingRewardsPanel.h"
#include "ui/meta/rewards/RewardIcon.h"
#include "ui/meta/rewards/RewardsPanel.h"
#include "ui/screens/canvases/BannerSizeMover.h"
#include "ui/screens/canvases/GameplayCanvas.h"
#include "ui/screens/canvases/MenuCanvas.h"
#include "ui/screens/canvases/MetaCanvas.h"
#include "ui/screens/gameplay/GameplayPrestartPanel.h"
#include "ui/screens/gameplay/LevelsProgress.h"
#include "ui/screens/gameplay/PanelGameplayMenu.h"
#include "ui/screens/gameplay/PanelLose.h"
#include "ui/screens/gameplay/PanelPlay.h"
#include "ui/screens/gameplay/PanelWin.h"
#include "ui/screens/gameplay/ThrowCancelArea.h"
#include "ui/screens/home/ContinueOrRestartGamePanel.h"
#include "ui/screens/home/GDPRPanel.h"
#include "ui/screens/home/PanelMenu.h"
#include "ui/screens/home/SettingsView.h"
#include "ui/screens/hud/PausePanel.h"
#include "ui/screens/hud/TasksPanel.h"
#include "ui/screens/hud/ThrowableUIButton.h"
#include "ui/screens/hud/ThrowablesUIPanel.h"
#include "ui/screens/hud/TotalCoinsChangeSpawner.h"
#include "ui/screens/hud/TotalCoinsText.h"

namespace quietus {

void RegisterCanvasTypes(TypeRegistry& types) {
    types.Add<BannerSizeMover, GameplayCanvas, MenuCanvas, MetaCanvas>();
    // LevelInfoUI has no header of its own name among the includes and comes in through one of the
    // others. The same goes for TotalCoinsChangeView and TotalCoinsCountText below, so an include
    // that looks spare may still be needed.
    types.Add<GameplayPrestartPanel, LevelInfoUI, LevelsProgress, PanelGameplayMenu, PanelLose, PanelPlay, PanelWin,
              ThrowCancelArea>();
    types.Add<ContinueOrRestartGamePanel, GDPRPanel, PanelMenu, SettingsView>();
    types.Add<PausePanel, TasksPanel, ThrowableUIButton, ThrowablesUIPanel, TotalCoinsChangeSpawner,
              TotalCoinsChangeView, TotalCoinsCountText, TotalCoinsText>();
    types.Add<FlyingRewardsPanel, RewardIcon, RewardsPanel>();
}

} // namespace quietus
