#pragma once

#include "platform/math/Curve.h"
#include "platform/render/effects/FlatRenderer.h"
#include "platform/render/effects/Stamp.h"

#include <optional>

namespace quietus {

class Model;

// Throws out short-lived pictures or small models (docs/art.md). An effect is a tree of these: playing, stopping and
// clearing one does the same to those below it. A particle's flight is worked out from its age only when it is drawn,
// so an effect that nobody sees costs next to nothing.
class ParticleSystem final : public FlatRenderer {
public:
    enum class Facing { Camera, Up, Velocity };

    void Describe(FieldVisitor& fields) override;
    // After whatever moves the node, even in the frame that made it.
    int ExecutionOrder() const override { return -kPlatformOrder; }

    // Starts from the beginning, unless it is looping already.
    void Play();
    // The particles that are out live on.
    void Stop();
    void Clear();

    // It is emitting, or some of its own particles are still alive.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    // Particles a second, of this system alone.
    float EmissionRate() const { return _rate; }
    void SetEmissionRate(float rate) { _rate = rate; }

    // Seconds of emission in each round, of this system alone.
    void SetDuration(float seconds) { _duration = seconds; }

    void Submit(DrawQueue& queue) const override;

private:
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        double birth;
        float life;
        float size;
        float scale; // of the node, when it was born
        float angle;
        float spin;
        Vec3 spinAxis;
        Color color;
    };

    // A particle as it is now, in world space.
    struct Sample {
        Vec3 position;
        Vec3 velocity;
        float size;
        float angle;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void Restart();
    void AdvanceEmission(float seconds);
    void Emit(int count, const Vec3& from, const Vec3& to);
    Vec3 RandomDirection() const;
    Sample SampleOf(const Particle& particle, const Color& tint) const;
    void AddFlat(DrawQueue& queue, const Picture& picture, const Sample& sample) const;
    void AddSolid(DrawQueue& queue, const Particle& particle, const Sample& sample) const;

    // When. Times are seconds.
    bool _autoPlay = true;
    bool _loop = false;
    bool _selfDestroy = false;
    bool _unscaledTime = false;
    float _delay = 0.f;
    float _duration = 1.f;
    int _burst = 0;
    float _rate = 0.f;
    float _ratePerDistance = 0.f;

    // Where. Each pair is the least and the most, drawn at random.
    float _radius = 0.f;
    Vec3 _box{0.f};
    Vec3 _direction = kUp;
    Vec2 _spread{180.f}; // degrees off the direction; a single number is the most
    Vec2 _speed{0.f};
    float _gravity = 0.f;
    float _drag = 0.f; // per second
    bool _lands = false;
    bool _local = false;

    // What.
    Vec2 _life{1.f};
    Vec2 _size{0.3f};
    Vec2 _angle{0.f};
    Vec2 _spin{0.f}; // degrees a second
    Curve _grow = Curve::Constant(1.f);
    Curve _fade = Curve::Constant(1.f);
    std::vector<Color> _colors;
    std::optional<Color> _endColor;
    Stamp _stamp = Stamp::Soft;
    Ref<Sprite> _sprite;
    Ref<Model> _model;
    Facing _facing = Facing::Camera;
    float _stretch = 0.05f; // seconds of travel that a particle facing its velocity is drawn out by

    std::vector<Particle> _particles;
    std::optional<Vec3> _lastPosition;
    double _clock = 0.0;
    float _elapsed = 0.f; // in this round; negative during the delay
    float _owed = 0.f;    // the fraction of a particle left over from the last frame
    bool _isEmitting = false;
    bool _isBurstDue = false;
    bool _hasPlayed = false;
};

} // namespace quietus
