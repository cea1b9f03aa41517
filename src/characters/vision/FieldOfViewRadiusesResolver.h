#pragma once

#include "platform/object/Ref.h"

#include <utility>
#include <vector>

namespace quietus {

class AbstractCharacter;
class FieldOfView;

// All the vision cones of one character, handled as one. A character without cones has an empty resolver, which sees
// nothing.
class FieldOfViewRadiusesResolver {
public:
    FieldOfViewRadiusesResolver() = default;
    explicit FieldOfViewRadiusesResolver(std::vector<Ref<FieldOfView>> views) : _views(std::move(views)) {}

    const std::vector<Ref<FieldOfView>>& Views() const { return _views; }

    bool IsSeeCharacter(const AbstractCharacter& character) const;
    bool IsSeeForSlowmoHelper() const;
    // Of the first cone.
    float GetViewAngle() const;

    void SetActiveViews(bool value);
    void SetAggro(bool value);
    void SetAngle(float angle);
    void SetBlind(bool value);
    void SetOffsetActive(bool value);
    void AttackViewToHeadForward(float speed);
    void AttackViewToBodyForward();
    void Destroy();

private:
    std::vector<Ref<FieldOfView>> _views;
};

} // namespace quietus
