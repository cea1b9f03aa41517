/*
 * Swaps an intact pane for its loose fragments when it is hit, pushes them apart and later clears
 * everything away. OnCreate prepares the fragments while they are hidden: it varies their sizes,
 * records their scales and measures how far a shot's push reaches. DestroyGlass, called by the
 * bullet catcher's signal or from outside, uses that reach through PushOn, and ClearFragments uses
 * the scales.
 */
#include "level/props/Glass.h"

#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "level/triggers/BulletsTriggerCatcher.h"
#include "platform/content/Describe.h"
#include "platform/math/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/time/Time.h"

namespace quietus {
namespace {

constexpr float kFragmentSizeSpread = 0.1f;
constexpr float kBlastPushSpread = 0.15f;
constexpr float kShotReach = 1.2f; // times the distance to the outermost fragment
constexpr float kShrinkRate = 2.f; // per second

float AboutOne(float spread) {
    return Random::Range(1.f - spread, 1.f + spread);
}

} // namespace

void Glass::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _bulletsTriggerCatcher, _fullGlass, _carve, _viewBlocker, _fragmentsParent, _centerPoint,
             _defaultPushForce, _distancePushKoef, _rotationForce, _timeBeforeDestroyFragments, _isBlockView);
    fields.NeedsOnEachChild<RigidBody>(_fragmentsParent); // each flies off when it breaks
}

void Glass::OnCreate() {
    _bulletsTriggerCatcher->OnBulletEntered.Connect(this, &Glass::DestroyGlass);
    SetWhole(true);
    for (const Ref<Node>& fragment : _fragmentsParent->Children()) {
        const Vec3 variation{AboutOne(kFragmentSizeSpread), AboutOne(kFragmentSizeSpread),
                             AboutOne(kFragmentSizeSpread)};
        // Each axis gets its own factor between 0.9 and 1.1, so the pieces do not look alike.
        fragment->SetLocalScale(fragment->LocalScale() * variation);
        // Stored in the order of the children, since ClearFragments finds each scale by the
        // child's index.
        _fragScales.push_back(fragment->LocalScale());
        // With the outermost fragment 2 units from the centre point, the reach is 2.4.
        _maxDist = std::max(_maxDist, kShotReach * Distance(fragment->Position(), _centerPoint->Position()));
    }
}

void Glass::SetWhole(bool isWhole) const {
    _viewBlocker->SetActive(isWhole && _isBlockView);
    _fullGlass->SetActive(isWhole);
    _carve->SetActive(isWhole);
    _bulletsTriggerCatcher->GetNode().SetActive(isWhole);
    _fragmentsParent->SetActive(!isWhole);
}

void Glass::DestroyGlass(const Vec3& center, const Vec3& direction) {
    // Brings the fragments into play before they are pushed, and takes the catcher out of it.
    SetWhole(false);
    DIContainer::AsSingle<IAudioManager>()->PlaySoundInPosition("GlassShatter", Position());
    for (const Ref<Node>& fragment : _fragmentsParent->Children()) {
        RigidBody& body = *fragment->GetComponent<RigidBody>();
        body.AddForce(PushOn(*fragment, center, direction), ForceMode::Impulse);
        body.AddTorque(Random::InsideUnitSphere() * _rotationForce, ForceMode::Impulse);
    }
    StartRoutine(ClearFragments());
}

Vec3 Glass::PushOn(const Node& fragment, const Vec3& center, const Vec3& direction) const {
    // A blast pushes each fragment away from its centre with a strength of 0.85 to 1.15, whatever
    // the distance. A shot pushes along its direction, and weakens evenly with distance: at a
    // reach of 2.4, a fragment 0.4 from the hit gets 2 times the direction, one 2 units away 0.4
    // times. The default force and factor then halve either result.
    const Vec3 push = IsZero(direction) ? Normalized(fragment.Position() - center) * AboutOne(kBlastPushSpread)
                                        : direction * (_maxDist - Distance(fragment.Position(), center));
    return push * (_defaultPushForce * _distancePushKoef);
}

Routine Glass::ClearFragments() {
    AWAIT(Seconds{_timeBeforeDestroyFragments});
    // Goes from full size to nothing in half a second. The loop ends before the size would turn
    // negative.
    for (float size = 1.f; size >= 0.f; size -= kShrinkRate * Time::DeltaTime()) {
        for (int i = 0; i < _fragmentsParent->ChildCount(); ++i) {
            // Scaled from the recorded size, not the current one, or the shrinking would compound
            // from frame to frame.
            _fragmentsParent->Child(i).SetLocalScale(_fragScales.at(i) * size);
        }
        AWAIT(NextFrame{});
    }
    GetNode().Destroy();
}

} // namespace quietus
