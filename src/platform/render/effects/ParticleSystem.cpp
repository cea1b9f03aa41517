/*
 * Emits particles and draws them from a record made at birth. OnLateFrame advances the system's
 * clock, drops particles past their life and lets AdvanceEmission work out how many are due, which
 * Emit then rolls and stores. Submit leaves the records alone: SampleOf computes place, size and
 * colour from the age on that same clock, and AddFlat or AddSolid queues the result.
 */
#include "platform/render/effects/ParticleSystem.h"

#include "platform/content/Describe.h"
#include "platform/math/Random.h"
#include "platform/object/Statics.h"
#include "platform/render/frame/DrawQueue.h"
#include "platform/render/geometry/Model.h"
#include "platform/time/Time.h"

#include <glm/ext/matrix_transform.hpp>

namespace quietus {
namespace {

constexpr size_t kMostParticles = 400; // of one system
constexpr float kLandingHeight = 0.05f;

// Effects draw from a source of their own, so that they never change how a seeded game plays.
struct ParticleDice : RandomGenerator {};

RandomGenerator& EffectRandom() {
    return Statics::Get<ParticleDice>();
}

float Between(const Vec2& range) {
    return Lerp(range.x, range.y, EffectRandom().Value());
}

} // namespace

void ParticleSystem::Describe(FieldVisitor& fields) {
    FlatRenderer::Describe(fields);
    DESCRIBE(fields, _autoPlay, _loop, _selfDestroy, _unscaledTime, _delay, _duration);
    // No system holds more than kMostParticles; these leave room for short-lived particles that come and go.
    fields("burst", _burst, Within{0, kMostParticles});
    fields("rate", _rate, Within{0, 10'000});                      // a second
    fields("ratePerDistance", _ratePerDistance, Within{0, 1'000}); // a unit moved
    DESCRIBE(fields, _radius, _box, _direction, _spread, _speed, _gravity, _drag, _lands, _local);
    DESCRIBE(fields, _life, _size, _angle, _spin, _grow, _fade, _colors, _endColor, _stamp, _sprite, _model, _facing,
             _stretch);
    fields.MayBeEmpty(_sprite);
    fields.MayBeEmpty(_model);
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
        // A one-shot that is still emitting starts over. Its particles already out stay, as
        // Restart leaves the list alone.
        if (!system->_loop || !system->_isEmitting) {
            system->Restart();
        }
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
        system->_isEmitting = false;
    }
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
        system->_particles.clear();
    }
}

void ParticleSystem::OnEnable() {
    FlatRenderer::OnEnable();
    // One part of an effect starts by itself only if the whole does.
    const Ref<Node> parent = GetNode().Parent();
    const Ref<ParticleSystem> whole = parent ? parent->GetComponent<ParticleSystem>() : nullptr;
    if (_autoPlay && (!whole || whole->_autoPlay)) {
        Restart();
    }
}

void ParticleSystem::OnDisable() {
    FlatRenderer::OnDisable();
    _particles.clear();
    _isEmitting = false;
}

void ParticleSystem::Restart() {
    _isEmitting = true;
    _isBurstDue = true;
    _hasPlayed = true;
    _elapsed = -_delay;
    _owed = 0.f;
    // With no last position the first step counts no distance, so a move made while idle throws
    // out nothing.
    _lastPosition.reset();
}

void ParticleSystem::OnLateFrame() {
    if (IsPlaying()) {
        const float seconds = _unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        _clock += seconds;
        // Expired particles go before new ones come, which frees their room under kMostParticles.
        std::erase_if(_particles,
                      [this](const Particle& particle) { return _clock - particle.birth >= particle.life; });
        if (_isEmitting) {
            AdvanceEmission(seconds);
        }
    } else if (_selfDestroy && _hasPlayed &&
               std::ranges::none_of(GetComponentsInChildren<ParticleSystem>(), &ParticleSystem::IsPlaying)) {
        // `_hasPlayed` spares a system that has yet to start, and the search keeps the node until
        // the effects below it have finished too.
        GetNode().Destroy();
    }
}

void ParticleSystem::AdvanceEmission(float seconds) {
    const Vec3 here = Position();
    // Runs during the delay as well, or all the ground covered in it would count at once when
    // emission begins.
    const Vec3 before = std::exchange(_lastPosition, here).value_or(here);
    _elapsed += seconds;
    if (_elapsed < 0.f) {
        return;
    }
    if (std::exchange(_isBurstDue, false)) {
        Emit(_burst, here, here);
    }
    _owed += _rate * seconds + _ratePerDistance * Distance(before, here);
    // At a rate of 30 and 60 frames a second, each frame adds 0.5, so every second frame emits
    // one. The whole part is taken off even if Emit stops at the limit, so refused particles are
    // not made up for later.
    const int due = FloorToInt(_owed);
    _owed -= static_cast<float>(due);
    Emit(due, before, here);

    if (_elapsed >= _duration) {
        // Carries the overshoot into the next round: with a duration of 1, an elapsed 1.02 becomes
        // 0.02. The new round's burst comes with the following frame.
        _elapsed -= _duration;
        _isEmitting = _loop;
        _isBurstDue = _loop;
    }
}

void ParticleSystem::Emit(int count, const Vec3& from, const Vec3& to) {
    RandomGenerator& random = EffectRandom();
    const Node& node = GetNode();
    // A local particle takes the node's scale when it is sampled, so applying it here too would
    // count it twice.
    const float scale = _local ? 1.f : Length(Vec3(node.WorldMatrix()[0]));
    for (int i = 0; i < count && _particles.size() < kMostParticles; ++i) {
        const Vec3 direction = RandomDirection();
        // For directions in one plane, the square root spreads origins evenly over the disc
        // instead of crowding its middle: a draw of 0.25 lands at half the radius.
        Vec3 origin = direction * (_radius * std::sqrt(random.Value()));
        for (int axis = 0; axis < 3; ++axis) {
            origin[axis] += _box[axis] * (random.Value() - 0.5f);
        }
        Vec3 velocity = direction * Between(_speed);
        if (!_local) {
            // The node is already at `to`, so this shifts each particle back to a random point of
            // the way covered since the last frame. A fast node then leaves a stream, not clumps;
            // a burst passes the same point twice and stays put.
            origin = node.TransformPoint(origin) + (from - to) * random.Value();
            velocity = node.TransformDirection(velocity) * scale;
        }
        const Color color =
            _colors.empty() ? Color::White() : _colors[random.Range(0, static_cast<int>(_colors.size()))];
        _particles.push_back({origin, velocity, _clock, Between(_life), Between(_size), scale, Between(_angle),
                              Between(_spin), random.OnUnitSphere(), color});
    }
}

Vec3 ParticleSystem::RandomDirection() const {
    const Vec2 spread = Vec2(_spread.x == _spread.y ? 0.f : _spread.x, _spread.y) * kDegreesToRadians;
    // Drawing the cosine, not the angle, covers the sphere evenly. For a spread of 0 to 90
    // degrees, a draw halfway gives 0.5, which is 60 degrees off the direction, not 45.
    const float along = Between(glm::cos(spread));
    const Vec3 across = DirectionOfYaw(Between({0.f, 360.f})) * std::sqrt(std::max(1.f - along * along, 0.f));
    // The direction was built around the up axis; this turns that axis onto `_direction`.
    return FromToRotation(kUp, _direction) * WithY(across, along);
}

ParticleSystem::Sample ParticleSystem::SampleOf(const Particle& particle, const Color& tint) const {
    const auto age = static_cast<float>(_clock - particle.birth);
    const float progress = InverseLerp(0.f, particle.life, age);
    const Vec3 pull = kDown * (_gravity * particle.scale);
    const auto flight = [&](float time) {
        if (_drag <= 0.f) {
            return particle.origin + particle.velocity * time + pull * (time * time / 2.f);
        }
        // Speed decays exponentially under drag, and this is its integral: the seconds of
        // undragged flight that would cover the same way. It divides by the drag, hence the
        // separate branch for none.
        const float coasted = (1.f - std::exp(-_drag * time)) / _drag;
        return particle.origin + particle.velocity * coasted + pull * ((time - coasted) / _drag);
    };

    // One that has landed stays where it came down.
    float flown = age;
    if (_lands && flight(age).y < kLandingHeight) {
        flown = 0.f;
        for (int halvings = 1; halvings <= 10; ++halvings) {
            // Steps of 1/2, 1/4 and so on down to 1/1024 of the life close in on the last moment
            // above the landing height. They depend on the life and not on the age, so a landed
            // particle gets the same spot each frame.
            const float later = flown + std::ldexp(particle.life, -halvings);
            flown = later < age && flight(later).y >= kLandingHeight ? later : flown;
        }
    }

    constexpr float kInstant = 0.01f; // seconds
    // Velocity is measured over a short step of the flight, which serves both formulas. Place,
    // angle and velocity hold at the landing, while size, colour and fade go on with the age.
    Sample sample{flight(flown), (flight(flown + kInstant) - flight(flown)) / kInstant,
                  particle.size * particle.scale * _grow.Evaluate(progress), particle.angle + particle.spin * flown,
                  Lerp(particle.color, _endColor.value_or(particle.color), progress) * tint};
    sample.color.a *= _fade.Evaluate(progress);
    if (_local) {
        const Mat4& toWorld = GetNode().WorldMatrix();
        // The 1 lets the node's translation move the position; the 0 below keeps it out of the
        // velocity.
        sample.position = toWorld * Vec4(sample.position, 1.f);
        sample.velocity = toWorld * Vec4(sample.velocity, 0.f);
        sample.size *= Length(Vec3(toWorld[0]));
    }
    return sample;
}

void ParticleSystem::Submit(DrawQueue& queue) const {
    if (_particles.empty()) {
        return;
    }
    const Color tint = FullTint();
    const Picture picture = _model ? Picture() : PictureOf(_sprite, _stamp);
    for (const Particle& particle : _particles) {
        const Sample sample = SampleOf(particle, tint);
        if (sample.size <= 0.f || !queue.view.Sees(Bounds::FromCenter(sample.position, Vec3(2.f * sample.size)))) {
            continue;
        }
        if (_model) {
            AddSolid(queue, particle, sample);
        } else {
            AddFlat(queue, picture, sample);
        }
    }
    EndLayer(queue, Position());
}

void ParticleSystem::AddFlat(DrawQueue& queue, const Picture& picture, const Sample& sample) const {
    const View& view = queue.view;
    const Vec3 planeRight = _facing == Facing::Up ? kRight : view.Right();
    const Vec3 planeUp = _facing == Facing::Up ? kForward : view.Up();
    const float radians = sample.angle * kDegreesToRadians;
    // The way the picture's top points, in the plane: angle 0 is (0, 1), straight up, and 90 is
    // (1, 0), so angles turn it clockwise.
    Vec2 heading(std::sin(radians), std::cos(radians));
    Vec2 size(sample.size);
    if (const Vec2 travel(glm::dot(sample.velocity, planeRight), glm::dot(sample.velocity, planeUp));
        _facing == Facing::Velocity && Length(travel) > 1e-3f) {
        // Only travel within the plane counts. A particle flying almost straight at the camera has
        // none to normalize and keeps its angle. At a speed of 4 and a stretch of 0.05, the
        // picture grows 0.2 units longer.
        heading = Normalized(travel);
        size.y += Length(travel) * _stretch;
    }
    AddPicture(queue.flat, picture, sample.position, (planeRight * heading.y - planeUp * heading.x) * (size.x / 2.f),
               (planeRight * heading.x + planeUp * heading.y) * (size.y / 2.f), sample.color, Additive());
}

void ParticleSystem::AddSolid(DrawQueue& queue, const Particle& particle, const Sample& sample) const {
    const Quat rotation = _facing == Facing::Velocity
                              ? LookRotation(sample.velocity)
                              : AngleAxis(sample.angle, _facing == Facing::Up ? kUp : particle.spinAxis);
    // Scales first, then turns, then moves; in another order the size would also scale the
    // position.
    const Pose pose{
        glm::scale(glm::translate(Mat4(1.f), sample.position) * glm::mat4_cast(rotation), Vec3(sample.size))};
    PropertyBlock properties = PropertiesFor(0);
    properties.SetColor(ShaderProperty::BaseColor, sample.color);
    for (const Mesh& mesh : _model->Meshes(Detail::Normal)) {
        queue.AddMesh(mesh, pose, SharedMaterial().Style(), properties);
    }
}

} // namespace quietus
