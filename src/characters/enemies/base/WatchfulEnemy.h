#pragma once

#include "characters/enemies/base/AbstractEnemy.h"
#include "characters/noise/INoiseListener.h"

#include <vector>

namespace quietus {

// An enemy that reacts to what it sees and hears. It attacks the player, sees through a disguise in time, examines
// bodies and noises, and answers alarms. Where it cannot get to a place, it stays and looks around.
//
// A kind supplies its attack, a `PursuitState`. Its machine also calls `EnemyStateMachine::AddInvestigationStates`.
class WatchfulEnemy : public AbstractEnemy, public INoiseListener {
public:
    void Describe(FieldVisitor& fields) override;

    bool IsCanStartAttackPlayer() const;
    // Shoves the player away. Only for a kind that has the push state.
    void PushPlayer();

    void TryTriggerAttackToPlayer() override;
    void TrySetToCheckDeadAlly(AbstractCharacter& body) override;
    void TrySetToCheckPlace(const Vec3& position, bool isNoiseCheck) override;
    // An enemy reacts to each body once.
    void SetSeesThisBody(AbstractCharacter& body) override;

    void CreateNoiseListener(const PrefabsContainer& prefabs, const NoiseSettings& settings) override;
    void AddNoise(float noisePower, float noiseDensity, const Vec3& noiseSourcePosition) override;

protected:
    virtual void EnterAttackState() = 0;

    void Tick() override;
    void CheckTargetInView(AbstractCharacter& character) override;

private:
    void OnPlayerInView(const AbstractCharacter& player);
    void OnAllyInView(AbstractCharacter& ally);
    bool IsFreeToInvestigate() const;
    bool HasExamined(const AbstractCharacter& body) const;
    void Examine(AbstractCharacter& body, bool isFirstOnScene);
    void LookAround(bool isNoiseCheck);

    void ProcessAttentionCircle();
    bool SetAttentionToPlayerDisguise();

    Ref<Node> _noiseBarPoint;

    std::vector<Ref<AbstractCharacter>> _checkedDeadAllies;
    float _currentAttentionTimer = 0.f; // seconds spent watching the disguised player
};

} // namespace quietus
