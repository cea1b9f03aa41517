#pragma once

#include "core/container/IDependency.h"
#include "platform/math/Math.h"
#include "platform/object/Ref.h"
#include "player/throwables/ThrowableTypes.h"

#include <functional>
#include <memory>
#include <vector>

namespace quietus {

class AbstractThrowableData;
class Configs;
class PrefabsContainer;

// The one service behind throwing: the stocks, throw mode, and the items in flight. In throw mode the item is in the
// player's hand and a drag steers the aim; lifting the finger throws.
class ThrowablesInterlayer final : public Object, public IDependency {
public:
    void Inject() override;
    void Init(const Configs& configs, const PrefabsContainer& prefabs);
    void Update();

    void EnterToThrowState(ThrowableTypes type);
    // Takes the finger that is already down as the start of the drag, and allows a throw only at the level's marker.
    void EnterToTutorialDragState();
    void CancelThrow();
    void EnterToDefaultPlayState(bool isThrow);
    void ThrowCurrentObject();

    void AddThrowables(ThrowableTypes type, int amount);
    void RemoveThrowables(ThrowableTypes type, int amount);
    // Tops the stock up; it never lowers one.
    void SetExactThrowablesAmount(ThrowableTypes type, int amount);
    bool IsHaveThrowables() const;
    std::vector<ThrowableTypes> GetExistingThrowablesList() const;
    static void Foreach(const std::function<void(ThrowableTypes)>& callback);
    Ref<AbstractThrowableData> GetDataOfType(ThrowableTypes type) const;

    // Applies a landing at once.
    void UseThrowable(ThrowableTypes type, const Vec3& position) const;
};

} // namespace quietus
