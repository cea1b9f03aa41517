/*
 * Plays a random clip when the node collides, at a volume taken from the body's speed at that
 * moment.
 */
#include "level/drops/CollidedObjectSound.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Describe.h"
#include "platform/math/Random.h"
#include "platform/physics/RigidBody.h"

namespace quietus {

void CollidedObjectSound::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _minVelocity, _maxVelocity, _rigidbody, _clips, _minVolume, _volume);
    fields.Needs<AudioSource>();
}

void CollidedObjectSound::OnCreate() {
    _audioSource = GetComponent<AudioSource>();
    _audioSource->volume = _volume;
}

void CollidedObjectSound::OnCollisionEnter(const Collision&) {
    const float speed = Length(_rigidbody->Velocity());
    // The test for an empty list also protects the random pick below, which needs at least one
    // clip.
    if (_clips.empty() || speed < _minVelocity) {
        return;
    }
    _audioSource->clip = Random::Pick(_clips);
    // With the default values, a speed of 3.5 lies halfway between 1 and 6 and gives a volume of
    // 0.9.
    _audioSource->volume = Lerp(_minVolume, _volume, InverseLerp(_minVelocity, _maxVelocity, speed));
    _audioSource->Play();
}

} // namespace quietus
