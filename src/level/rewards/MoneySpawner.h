#pragma once

#include "core/container/IDependency.h"
#include "platform/math/Math.h"
#include "platform/time/Routine.h"

namespace quietus {

class AbstractCharacter;
class Configs;
class ICoroutineRunner;
class Node;
class PrefabsContainer;

enum class MoneySpawnType { Kill = 0, Hide = 1, KillInHiding = 2 };

// Scatters coins that hop outward, fly to the player and pay on arrival.
class MoneySpawner final : public Object, public IDependency {
public:
    void Inject() override;
    void Init(const Configs& configs, const PrefabsContainer& prefabs, ICoroutineRunner& runner);
    // Plays the arrivals' sounds, one after another.
    void Update();

    void Spawn(MoneySpawnType moneySpawnType, const Vec3& startPoint);

private:
    Routine FlyCoin(Vec3 start, int amount);
    void Collect(Node& coin, AbstractCharacter& player, int amount);

    Ref<const Configs> _configs;
    Ref<const PrefabsContainer> _prefabs;
    Ref<ICoroutineRunner> _runner;
    int _audioQueue = 0;             // coins that have arrived and still owe their sound
    float _audioQueueTimer = 0.075f; // the least seconds between two of them
    float _currentAudioTimer = 0.f;
};

} // namespace quietus
