#pragma once

#include "platform/object/Component.h"
#include "platform/physics/ContactListener.h"

namespace quietus {

class AudioClip;
class AudioSource;
class RigidBody;

// The knock of a rigid body that strikes something, through its node's audio source. The faster, the louder.
class CollidedObjectSound final : public Component, public ContactListener {
public:
    void Describe(FieldVisitor& fields) override;

private:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override;

    float _minVelocity = 1.f; // silent below this
    float _maxVelocity = 6.f;
    Ref<RigidBody> _rigidbody;
    std::vector<Ref<AudioClip>> _clips;
    float _minVolume = 0.8f;
    float _volume = 1.f;
    Ref<AudioSource> _audioSource;
};

} // namespace quietus
