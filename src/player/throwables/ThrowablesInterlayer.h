#pragma once

#include "core/container/IDependency.h"
#include "player/throwables/ThrowAim.h"
#include "player/throwables/ThrowablesUseController.h"
#include "player/throwables/ThrowingObjectProcessData.h"

#include <functional>
#include <optional>
#include <vector>

namespace quietus {

class AbstractThrowableData;
class PlayerContainer;
class ThrowableTutorialPoint;

// The one service behind throwing: the stocks, throw mode, and the items in flight. In throw mode the item is in the
// player's hand and a drag steers the aim; lifting the finger throws. It lasts for the whole run, but neither throw
// mode nor a flight outlasts its level.
class ThrowablesInterlayer final : public Object, public IDependency {
public:
    void Inject() override;
    void Init(const Configs& configs, const PrefabsContainer& prefabs);
    void Update();

    void EnterToThrowState(ThrowableTypes type);
    // Takes the finger that is already down as the start of the drag, and allows a throw only at the level's marker.
    void EnterToTutorialDragState();
    void CancelThrow();
    // Also removes what is in flight, without effect.
    void DropEverything();
    bool IsInThrowMode() const { return _aim.has_value(); }
    // Where the cross lies. Only in throw mode.
    Vec3 AimPoint() const { return _aim.value().CrossPosition(); }

    void AddThrowables(ThrowableTypes type, int amount);
    void RemoveThrowables(ThrowableTypes type, int amount);
    // Tops the stock up; it never lowers one.
    void SetExactThrowablesAmount(ThrowableTypes type, int amount);
    bool IsHaveThrowables() const { return !GetExistingThrowablesList().empty(); }
    std::vector<ThrowableTypes> GetExistingThrowablesList() const;
    static void Foreach(const std::function<void(ThrowableTypes)>& callback);
    Ref<AbstractThrowableData> GetDataOfType(ThrowableTypes type) const;

    // Applies a landing at once.
    void UseThrowable(ThrowableTypes type, const Vec3& position) const;

private:
    void UpdateThrowMode();
    void Steer();
    void StartDrag();
    void ShowAim();
    void OnPointerReleased();
    bool IsAimOnTutorialPoint() const;
    static bool IsCanPress();

    void ThrowCurrentObject();
    void ReportThrow() const;
    void EnterToDefaultPlayState(bool isThrow);

    Ref<const Configs> _configs;
    Ref<const PrefabsContainer> _prefabs;
    std::optional<ThrowablesUseController> _throwableUseController;
    std::vector<ThrowingObjectProcessData> _currentFlyingObjects;

    // Throw mode.
    std::optional<ThrowAim> _aim;
    Ref<PlayerContainer> _player;
    Ref<Node> _throwableObject;
    Ref<AbstractThrowableData> _currentThrowableData;
    Ref<ThrowableTutorialPoint> _tutorialTargetPoint;
    bool _isWaitingForDrag = false;
    bool _isWithinDistanceToRemove = false;
    bool _isInTutorialThrowableRadius = false;
};

} // namespace quietus
