/*
 * Keeps the aim point of a throw and draws it as a cross, a ring and an arc. Drag turns the
 * pointer's offset from the drag's start into a speed for the aim, which a second point trails.
 * DrawArc samples the arc from the hand to that second point, then places the cross and the ring.
 * StartDrag has to come before Drag, or the offset is measured from the surface's origin.
 */
#include "player/throwables/ThrowAim.h"

#include "flow/config/Configs.h"
#include "flow/config/PrefabsContainer.h"
#include "platform/device/Surface.h"
#include "platform/render/effects/LineRenderer.h"
#include "platform/time/Time.h"
#include "platform/time/Tweens.h"

namespace quietus {
namespace {

constexpr float kFirstAimDistance = 3.f;
constexpr float kMarkLift = 0.05f; // off the floor or the wall
constexpr float kPopInTime = 0.3f; // seconds
constexpr float kFullDrag = 6.f;   // in surface widths, times the pointer's speed
constexpr float kResizeRate = 5.f; // per second
constexpr float kCancelSize = 0.5f;

Ref<Node> PopIn(const Template<>& mark, const Vec3& position) {
    const Ref<Node> node = mark.Instantiate(position);
    // The goal is read from the node before it is zeroed; the other way round the mark would grow
    // to nothing.
    Tweens::Scale(*node, node->LocalScale(), kPopInTime).SetEase(Ease::OutBack);
    node->SetLocalScale(0.f);
    return node;
}

Ref<Node> CreatePoint(std::string name, const Vec3& position) {
    const Ref<Node> node = Node::Create(std::move(name));
    node->SetPosition(position);
    return node;
}

void EaseScale(Node& node, const Vec3& scale) {
    // Each call closes a share of the gap that is left: at 60 frames a second 5/60, or about 8
    // percent.
    node.SetLocalScale(Lerp(node.LocalScale(), scale, kResizeRate * Time::DeltaTime()));
}

} // namespace

ThrowAim::ThrowAim(const Configs& configs, const PrefabsContainer& prefabs, const Node& thrower)
    : _configs(configs),
      _crestScale(prefabs.ThrowableWorldPointerCrest.Prototype().LocalScale()),
      _radiusScale(prefabs.ThrowableWorldPointerRadius.Prototype().LocalScale()) {
    const Vec3 aim = WithY(thrower.Position() + thrower.Forward() * kFirstAimDistance, kMarkLift);
    _createdWoldPointerCrest = PopIn(prefabs.ThrowableWorldPointerCrest, aim);
    _createdWoldPointerRadius = PopIn(prefabs.ThrowableWorldPointerRadius, aim);
    _emptyTarget = CreatePoint("EmptyTarget", aim);
    _emptyCameraTarget = CreatePoint("EmptyCameraTarget", aim);
    _createdParabola = prefabs.ThrowableParabola.As<LineRenderer>().Instantiate();
}

ThrowAim::~ThrowAim() {
    for (const Ref<Node>& node :
         {_createdWoldPointerCrest, _createdWoldPointerRadius, _emptyTarget, _emptyCameraTarget}) {
        if (node) {
            node->Destroy();
        }
    }
    if (_createdParabola) {
        _createdParabola->GetNode().Destroy();
    }
}

void ThrowAim::Drag(const Vec2& pointer, const Vec3& hand) {
    const ThrowableConfigs& settings = _configs->ThrowableConfigs;
    // Dividing by the width makes a drag feel alike at any resolution. On a surface 1000 pixels
    // wide with a speed of 10, 300 pixels give 3, half the full drag.
    const float unitsPerPixel = settings.ThrowableWorldPointerMovementSpeed / Surface::Size().x;
    const Vec2 drag = (pointer - _startDragScreenPoint) * unitsPerPixel;
    if (Length(drag) > kFullDrag) {
        // The start is towed behind the pointer, so turning back slows the aim without first
        // undoing the excess. In the same example it is kept 600 pixels away.
        _startDragScreenPoint = pointer - Normalized(drag) * kFullDrag / unitsPerPixel;
    }

    const float pace = settings.ThrowMovementDragCurve.Evaluate(Length(drag) / kFullDrag);
    // The reach is measured anew from the hand, so the clamp below holds even when the hand has
    // moved.
    const Vec3 reach = Flat(_emptyTarget->Position() - hand) + Vec3(drag.x, 0.f, drag.y) * pace * Time::DeltaTime();
    _emptyTarget->SetPosition(WithY(hand + ClampLength(reach, settings.ThrowDistanceClamp), kMarkLift));
    _emptyCameraTarget->SetPosition(Lerp(_emptyCameraTarget->Position(), _emptyTarget->Position(), FollowShare()));
}

void ThrowAim::DrawArc(const Vec3& hand) {
    _parabolaData.Sample(hand, _emptyCameraTarget->Position(), *_configs);
    _createdParabola->SetPoints(_parabolaData.ParabolaPoints);

    Node& cross = *_createdWoldPointerCrest;
    cross.SetRotation(FromToRotation(kUp, _parabolaData.EndSurfaceNormal));
    // On a wall the cross snaps to the hit and is lifted off along its normal; on open ground it
    // eases towards the aim.
    cross.SetPosition(_parabolaData.IsPathBroken
                          ? _parabolaData.ParabolaPoints.back() + _parabolaData.EndSurfaceNormal * kMarkLift
                          : Lerp(cross.Position(), _emptyTarget->Position(), FollowShare()));
    // The ring keeps to floor height even when the cross is up on a wall.
    _createdWoldPointerRadius->SetPosition(WithY(cross.Position(), kMarkLift));
}

void ThrowAim::ShowReach(float radius) const {
    EaseScale(*_createdWoldPointerCrest, _crestScale);
    EaseScale(*_createdWoldPointerRadius, _radiusScale * Vec3(radius, 1.f, radius));
}

void ThrowAim::ShowCancel() const {
    EaseScale(*_createdWoldPointerCrest, _crestScale * kCancelSize);
    EaseScale(*_createdWoldPointerRadius, _radiusScale * kCancelSize);
}

float ThrowAim::FollowShare() const {
    // The part of a gap closed in this frame: an interpolation of 10 and a frame of 0.02 seconds
    // give a fifth.
    return _configs->ThrowableConfigs.ThrowableWorldPointerInterpolation * Time::DeltaTime();
}

} // namespace quietus
