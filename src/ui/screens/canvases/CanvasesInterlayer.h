#pragma once

#include "core/scene/LazySingleton.h"
#include "economy/EconomyEnums.h"
#include "platform/math/Math.h"
#include "platform/object/Ref.h"

#include <vector>

namespace quietus {

class Configs;
class GameCanvas;
class GameplayCanvas;
class MenuCanvas;
class MetaCanvas;
class Node;

// Where the icons of one kind of reward fly.
struct RewardPointData {
    RewardableType Type = RewardableType::None;
    Ref<Node> Point;
    Vec3 Position{0.f}; // where the point was when the table was built
    float Delay = 0.f;  // seconds before an icon sets off
};

// The way to the three canvases for code that holds no reference into the scene.
class CanvasesInterlayer final : public LazySingleton<CanvasesInterlayer> {
public:
    // Rebuilds the table of fly-to points from the registered meta and menu canvases.
    void Init();

    void InitMenuCanvas(Ref<MenuCanvas> canvas) { _menuCanvas = std::move(canvas); }
    void InitGameplayCanvas(Ref<GameplayCanvas> canvas) { _gameplayCanvas = std::move(canvas); }
    void InitMetaCanvas(Ref<MetaCanvas> canvas) { _metaCanvas = std::move(canvas); }
    void TriggerMenuCanvas(const Configs& configs);
    void TriggerMetaCanvas(const Configs& configs);
    void TriggerGameplayCanvas();

    void CallWin();
    void CallLose();
    void HideAllPanels();
    void TotalUIDeactivation();

    // Null for a kind without a point, and once the point has gone with its scene.
    Ref<Node> GetFlyingPoint(RewardableType type) const { return Find(type).Point; }
    Vec3 GetFlyingPosition(RewardableType type) const { return Find(type).Position; }
    float GetFlyingIconDelay(RewardableType type) const { return Find(type).Delay; }

private:
    RewardPointData Find(RewardableType type) const;
    std::vector<Ref<GameCanvas>> LiveCanvases() const;

    Ref<MenuCanvas> _menuCanvas;
    Ref<GameplayCanvas> _gameplayCanvas;
    Ref<MetaCanvas> _metaCanvas;
    std::vector<RewardPointData> _points;
};

} // namespace quietus
