/*
 * Simulates rigid bodies with Bullet and finds which solid colliders have begun to touch. A solid
 * collider without a simulated body becomes a Fixture, while the solid colliders of a simulated
 * body are merged into one compound shape in its Body. Update and Remove keep both in line with
 * the colliders. Step then carries node changes and pushes into Bullet, simulates, writes the
 * results back to the nodes and compares the contacts with those of the last simulated step.
 * Fixtures and bodies leave the Bullet world in their destructors, so the world has to outlive
 * them.
 */
#include "platform/physics/Dynamics.h"

#include "platform/physics/Collider.h"
#include "platform/physics/ColliderIndex.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include <set>

namespace quietus {
namespace {

constexpr float kThinnest = 0.01f; // half of the least thickness that the solver is given
// Bullet takes a mass of zero for an immovable body, so masses are kept above it.
constexpr float kLightest = 1e-3f;
constexpr float kSameShape = 1e-3f;   // world units
constexpr float kSleepSpeed = 0.1f;   // units a second
constexpr float kSleepSpin = 0.2f;    // radians a second
constexpr float kSlowestBounce = 1.f; // units a second
constexpr float kTouchingDistance = 0.01f;

btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    // Bullet's quaternion takes w last, while the one built in AfterStep takes it first.
    return btTransform{{rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position)};
}

btTransform PlacementOf(const Shape& shape) {
    return ToBullet(shape.center, glm::quat_cast(shape.axes));
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

std::unique_ptr<btCollisionShape> MakeSolid(const Shape& shape) {
    if (shape.kind == Shape::Kind::Box) {
        return std::make_unique<btBoxShape>(ToBullet(glm::max(shape.halfSize, kThinnest)));
    }
    const float radius = std::max(shape.radius, kThinnest);
    if (shape.halfSize.y > 0.f) {
        // Bullet's capsule height leaves out the caps: a halfSize.y of 0.5 with a radius of 0.5
        // gives a height of 1 for a capsule that is 2 from tip to tip.
        return std::make_unique<btCapsuleShape>(radius, 2.f * shape.halfSize.y);
    }
    return std::make_unique<btSphereShape>(radius);
}

bool SameSize(const Shape& a, const Shape& b) {
    return a.kind == b.kind && Distance(a.halfSize, b.halfSize) + std::abs(a.radius - b.radius) < kSameShape;
}

// Two axes of a rotation settle the third, so comparing two is enough. The differences are summed,
// so several small ones can together count as a change.
bool SameSizeAndPlace(const Shape& a, const Shape& b) {
    return SameSize(a, b) &&
           Distance(a.center, b.center) + Distance(a.axes[0], b.axes[0]) + Distance(a.axes[1], b.axes[1]) < kSameShape;
}

int FilterBits(LayerMask mask) {
    return static_cast<int>(mask.bits);
}

} // namespace

// A solid collider that is not part of a simulated body. It pushes bodies aside when it is moved.
class Dynamics::Fixture {
public:
    Fixture(btCollisionWorld& world, const IndexedCollider& entry, LayerMask touched)
        : _world(world), _shape(entry.shape), _layer(entry.layer), _solid(MakeSolid(entry.shape)) {
        _object.setCollisionShape(_solid.get());
        _object.setWorldTransform(PlacementOf(entry.shape));
        _object.setUserPointer(entry.collider);
        // Bullet skips the contact test of a pair in which neither side is active. An active
        // fixture would keep the bodies asleep on it in the tests.
        _object.setActivationState(ISLAND_SLEEPING);
        // The two sides' values are multiplied, so the body's decide.
        _object.setFriction(1.f);
        _object.setRestitution(1.f);
        _world.addCollisionObject(&_object, FilterBits(LayerMask::Of(_layer)), FilterBits(touched));
    }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;
    ~Fixture() { _world.removeCollisionObject(&_object); }

    // Compares size and layer but not place, which MoveTo can change. The touched layers follow
    // from the layer.
    bool Fits(const IndexedCollider& entry) const { return entry.layer == _layer && SameSize(entry.shape, _shape); }
    const btBroadphaseProxy& Proxy() const { return *_object.getBroadphaseHandle(); }

    void MoveTo(const Shape& shape) {
        _object.setWorldTransform(PlacementOf(shape));
        // The world refreshes only the boxes of active objects by itself, and a fixture is not
        // one.
        _world.updateSingleAabb(&_object);
    }

private:
    btCollisionWorld& _world;
    Shape _shape;
    Layer _layer;
    // The object points to this shape without owning it, so the shape is declared first and
    // destroyed last.
    std::unique_ptr<btCollisionShape> _solid;
    btCollisionObject _object;
};

// The simulated twin of a `RigidBody`. It is built at its first step, when all its colliders are there.
class Dynamics::Body {
public:
    Body(btDiscreteDynamicsWorld& world, const PhysicsSettings& settings, RigidBody& owner)
        : _world(world), _settings(settings), _owner(owner) {}
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body() { LeaveWorld(); }

    const RigidBody& Owner() const { return _owner; }
    // Needs the Bullet body, which the first BeforeStep builds.
    bool IsAwake() const { return _body->isActive(); }
    void MarkCollidersChanged() { _collidersChanged = true; }

    void WakeIfNear(const btBroadphaseProxy& other) {
        // Bounding boxes decide, so a body may be woken without being touched. One that has not
        // been built yet needs no waking, as it starts out awake.
        const btBroadphaseProxy* own = _body ? _body->getBroadphaseHandle() : nullptr;
        if (own && (own->m_collisionFilterMask & other.m_collisionFilterGroup) != 0 &&
            TestAabbAgainstAabb2(own->m_aabbMin, own->m_aabbMax, other.m_aabbMin, other.m_aabbMax)) {
            _body->activate();
        }
    }

    void BeforeStep() {
        const Node& node = _owner.GetNode();
        // AfterStep notes the version that its own writes lead to, so a difference means that
        // something else moved the node.
        const bool wasMoved = node.TransformVersion() != _writtenVersion;
        // The exchange stands first so that the flag is cleared even when the node has moved as
        // well. The flag starts out true, so the first step builds the Bullet body before the
        // lines below use it.
        const bool wasRebuilt = (std::exchange(_collidersChanged, false) || wasMoved) && Reshape();
        if (wasMoved || wasRebuilt) {
            // Bullet places a body by its centre of mass. An unrotated node at height 5 with its
            // centre 1 above it goes in at 6, and AfterStep takes the 1 off again.
            _body->setCenterOfMassTransform(
                ToBullet(node.Position() + node.Rotation() * _centerOfMass, node.Rotation()));
            _body->activate();
            _world.updateSingleAabb(_body.get());
            _writtenVersion = node.TransformVersion();
        }
        ApplyPushes();
    }

    void AfterStep() {
        _owner._velocity = FromBullet(_body->getLinearVelocity());
        _owner._angularVelocity = FromBullet(_body->getAngularVelocity());
        // Bullet does not move a sleeping body, so its node is left alone.
        if (!IsAwake()) {
            return;
        }
        const btQuaternion turn = _body->getOrientation();
        const Quat rotation{turn.w(), turn.x(), turn.y(), turn.z()};
        Node& node = _owner.GetNode();
        node.SetRotation(rotation);
        node.SetPosition(FromBullet(_body->getCenterOfMassPosition()) - rotation * _centerOfMass);
        // Noted after both writes, or the next BeforeStep would take them for a move from outside
        // and wake the body each time.
        _writtenVersion = node.TransformVersion();
    }

private:
    // True if the colliders no longer made the shape that the body had.
    bool Reshape() {
        const Node& node = _owner.GetNode();
        const Quat toLocal = glm::conjugate(node.Rotation());
        std::vector<Shape> parts;
        Collider* first = nullptr;
        for (const Ref<Collider>& collider : node.GetComponentsInChildren<Collider>()) {
            // The test of the attached body leaves out colliders that belong to another body
            // further down the tree.
            if (collider->IsActiveAndEnabled() && !collider->IsTrigger() && collider->AttachedBody() == &_owner) {
                Shape& part = parts.emplace_back(collider->WorldShape());
                // Parts are kept relative to the node, so a mere move or turn of it yields the
                // same parts and no rebuild: a node at x = 10 with a collider at 12 gives 2, and
                // still does after both move by 5.
                part.center = toLocal * (part.center - node.Position());
                part.axes = glm::mat3_cast(toLocal) * part.axes;
                first = first ? first : collider.Get();
            }
        }
        // The first collider found stands for the whole body: its layer filters all of the body's
        // contacts, and impacts name it whichever part was struck.
        const LayerMask layer = first ? LayerMask::Of(first->GetNode().GetLayer()) : LayerMask{};
        if (_body && _body->getUserPointer() == first && layer == _layer &&
            std::ranges::equal(parts, _parts, SameSizeAndPlace)) {
            return false;
        }
        _parts = std::move(parts);
        _layer = layer;
        Rebuild(first);
        return true;
    }

    void Rebuild(Collider* representative) {
        // Carried over to the new Bullet body, so that a change of colliders does not stop one in
        // flight.
        const btVector3 velocity = _body ? _body->getLinearVelocity() : btVector3{0.f, 0.f, 0.f};
        const btVector3 spin = _body ? _body->getAngularVelocity() : btVector3{0.f, 0.f, 0.f};
        // The old body has to leave the world before BuildCompound frees the shapes that it still
        // points to.
        LeaveWorld();
        BuildCompound();

        btRigidBody::btRigidBodyConstructionInfo info{std::max(_owner._mass, kLightest), nullptr, _compound.get()};
        _compound->calculateLocalInertia(info.m_mass, info.m_localInertia);
        info.m_friction = _owner._friction;
        info.m_restitution = _owner._bounciness;
        // Bullet multiplies the velocity by (1 - damping) to the power of the seconds, which makes
        // this a decay by exp(-drag * seconds). A drag of 1 gives a damping of about 0.63 and
        // leaves about 37% of the speed after one second.
        info.m_linearDamping = 1.f - std::exp(-_owner._drag);
        info.m_angularDamping = 1.f - std::exp(-_owner._angularDrag);
        info.m_linearSleepingThreshold = kSleepSpeed;
        info.m_angularSleepingThreshold = kSleepSpin;
        _body = std::make_unique<btRigidBody>(info);
        _body->setUserPointer(representative);
        _body->setLinearVelocity(velocity);
        _body->setAngularVelocity(spin);
        // With the up axis as the factor, torques and contacts can turn the body about that axis
        // alone.
        _body->setAngularFactor(ToBullet(_owner._staysUpright ? kUp : Vec3{1.f}));

        const LayerMask touched =
            representative ? _settings.TouchedBy(representative->GetNode().GetLayer()) : LayerMask{};
        _world.addRigidBody(_body.get(), FilterBits(_layer), FilterBits(touched));
        // Adding a body to the world gives it the world's own gravity, so this has to come
        // afterwards.
        _body->setGravity(ToBullet(_owner._useGravity ? _settings.Gravity() : Vec3{0.f}));
    }

    // A body without solid colliders touches nothing, but needs some shape to be turned by.
    void BuildCompound() {
        const std::vector<Shape> parts = _parts.empty() ? std::vector{Shape::Sphere(Vec3{0.f}, 0.5f)} : _parts;
        // The centre is the plain mean of the parts' centres, whatever their sizes: parts at x = 0
        // and x = 2 give 1, and then lie at -1 and 1 within the compound.
        _centerOfMass = Vec3{0.f};
        for (const Shape& part : parts) {
            _centerOfMass += part.center / static_cast<float>(parts.size());
        }
        _compound = std::make_unique<btCompoundShape>(false);
        _solids.clear();
        for (Shape part : parts) {
            part.center -= _centerOfMass;
            // The compound stores a bare pointer; _solids owns the shape.
            _compound->addChildShape(PlacementOf(part), _solids.emplace_back(MakeSolid(part)).get());
        }
    }

    void ApplyPushes() {
        // Taking the pushes out of the owner makes each of them act in one step only.
        const RigidBody::Push push = std::exchange(_owner._push, {});
        const RigidBody::Push twist = std::exchange(_owner._twist, {});
        // Returns before the activation below, which would otherwise keep every body from falling
        // asleep.
        if (IsZero(push.impulse) && IsZero(push.velocityChange) && IsZero(twist.impulse) &&
            IsZero(twist.velocityChange)) {
            return;
        }
        _body->activate();
        // A change of velocity becomes an impulse through the mass: 3 units a second at a mass of
        // 2 is an impulse of 6, which Bullet divides by the mass again.
        _body->applyCentralImpulse(ToBullet(push.impulse + push.velocityChange * _body->getMass()));
        _body->applyTorqueImpulse(ToBullet(twist.impulse));
        // Bullet applies the angular factor to a torque impulse but not to a velocity that is set,
        // so it is multiplied in here to keep an upright body upright.
        _body->setAngularVelocity(_body->getAngularVelocity() +
                                  ToBullet(twist.velocityChange) * _body->getAngularFactor());
    }

    void LeaveWorld() {
        if (_body) {
            _world.removeRigidBody(_body.get());
        }
    }

    btDiscreteDynamicsWorld& _world;
    const PhysicsSettings& _settings;
    RigidBody& _owner;
    std::vector<Shape> _parts; // relative to the node's position and rotation
    LayerMask _layer;
    Vec3 _centerOfMass{0.f};
    // Members are destroyed from the last to the first, so the body goes before its compound, and
    // the compound before these children.
    std::vector<std::unique_ptr<btCollisionShape>> _solids;
    std::unique_ptr<btCompoundShape> _compound;
    std::unique_ptr<btRigidBody> _body;
    std::uint32_t _writtenVersion = 0;
    bool _collidersChanged = true;
};

// The order of the members matters: bodies and fixtures are destroyed while the world still
// stands, and the world before the solver, broadphase and dispatcher that it points to.
struct Dynamics::Simulation {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::unordered_map<const Collider*, Fixture> fixtures;
    std::vector<std::unique_ptr<Body>> bodies;
    // Address pairs of the colliders in contact at the last simulated step, the lower address
    // first.
    std::set<std::pair<const void*, const void*>> touching;
};

Dynamics::Dynamics(const PhysicsSettings& settings) : _settings(settings), _simulation(std::make_unique<Simulation>()) {
    // Saves refreshing the boxes of sleeping objects at each step; code that moves one has to call
    // updateSingleAabb itself.
    _simulation->world.setForceUpdateAllAabbs(false);
    _simulation->world.getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
}

Dynamics::~Dynamics() = default;

void Dynamics::SetSimulated(RigidBody& body, bool isSimulated) {
    // Dropping an earlier twin first means that a repeated call leaves one twin, newly built, and
    // not two.
    std::erase_if(_simulation->bodies, [&](const auto& twin) { return &twin->Owner() == &body; });
    if (isSimulated) {
        _simulation->bodies.push_back(std::make_unique<Body>(_simulation->world, _settings, body));
    }
}

void Dynamics::Update(const IndexedCollider& entry) {
    auto& fixtures = _simulation->fixtures;
    const LayerMask touched = _settings.TouchedBy(entry.layer);
    const bool standsAlone =
        !entry.isTrigger && !entry.shape.IsEmpty() && touched != LayerMask{} && !BodyOf(*entry.collider);
    const auto existing = fixtures.find(entry.collider);
    // Moving the existing object spares a rebuild, and is enough while size and layer are the
    // same.
    if (standsAlone && existing != fixtures.end() && existing->second.Fits(entry)) {
        existing->second.MoveTo(entry.shape);
        WakeBodiesNear(existing->second);
        return;
    }
    // Serves colliders of simulated bodies too: Remove then marks the body, which looks at its
    // colliders again at its next step.
    Remove(*entry.collider);
    if (standsAlone) {
        WakeBodiesNear(fixtures.try_emplace(entry.collider, _simulation->world, entry, touched).first->second);
    }
}

void Dynamics::Remove(const Collider& collider) {
    // The extracted fixture stays in the world until the end of this block, since its box is
    // needed to find the bodies that may have rested on it.
    if (const auto removed = _simulation->fixtures.extract(&collider)) {
        WakeBodiesNear(removed.mapped());
    }
    if (Body* body = BodyOf(collider)) {
        body->MarkCollidersChanged();
    }
}

std::vector<Impact> Dynamics::Step(float seconds) {
    const auto& bodies = _simulation->bodies;
    std::ranges::for_each(bodies, &Body::BeforeStep);
    // Also true when there are no bodies. The set of touching pairs is left as it was, so contacts
    // that last through a sleep are not reported as new on waking.
    if (std::ranges::none_of(bodies, &Body::IsAwake)) {
        return {};
    }
    // With zero substeps Bullet takes one step of exactly the given length instead of dividing it
    // into fixed ones.
    _simulation->world.stepSimulation(seconds, 0);
    std::ranges::for_each(bodies, &Body::AfterStep);
    return FindImpacts();
}

Dynamics::Body* Dynamics::BodyOf(const Collider& collider) const {
    const auto& bodies = _simulation->bodies;
    const Ref<RigidBody> attached = bodies.empty() ? nullptr : collider.AttachedBody();
    // A collider without a body, or with one that is not simulated, matches no twin and gives
    // null, which lets Update treat it as standing alone.
    const auto found = std::ranges::find(bodies, attached.Get(), [](const auto& body) { return &body->Owner(); });
    return found == bodies.end() ? nullptr : found->get();
}

void Dynamics::WakeBodiesNear(const Fixture& fixture) const {
    for (const auto& body : _simulation->bodies) {
        body->WakeIfNear(fixture.Proxy());
    }
}

std::vector<Impact> Dynamics::FindImpacts() {
    std::vector<Impact> impacts;
    const auto before = std::exchange(_simulation->touching, {});
    for (int i = 0; i < _simulation->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& contact = *_simulation->dispatcher.getManifoldByIndexInternal(i);
        auto* first = static_cast<Collider*>(contact.getBody0()->getUserPointer());
        auto* second = static_cast<Collider*>(contact.getBody1()->getUserPointer());
        // Bullet may name the two sides in either order, so the pair is sorted by address to be
        // recognised at the next step.
        const std::pair<const void*, const void*> pair = std::minmax(first, second, std::less{});
        for (int j = 0; j < contact.getNumContacts(); ++j) {
            const btManifoldPoint& point = contact.getContactPoint(j);
            // Bullet also keeps points that are still slightly apart, hence the distance. The
            // insertion fails for a pair already seen in this step, so several points make one
            // impact. It has to come before the look at the earlier pairs, or a lasting contact
            // would drop out of the set and be reported again at the step after.
            if (point.getDistance() <= kTouchingDistance && _simulation->touching.insert(pair).second &&
                !before.contains(pair)) {
                // Bullet's normal on B points towards A, which is the direction from second to
                // first that Impact asks for.
                impacts.push_back(
                    {first, second, FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
            }
        }
    }
    return impacts;
}

} // namespace quietus
