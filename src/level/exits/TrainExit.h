#pragma once

#include "level/exits/Door.h"
#include "platform/math/Color.h"

#include <string>

namespace quietus {

class PropertyBlock;
class Text;

// A platform whose train pulls in for the waiting player, opens, and takes them away. Its sign names the next level.
class TrainExit final : public Door {
public:
    void Describe(FieldVisitor& fields) override;
    // Only once the doors are open.
    void StartEndCutscene() override;
    // Gives the platform's walls the level's fog.
    void SetupWalls(const PropertyBlock& block) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPlayerWaiting() override;
    void OnPlayerLeft() override {} // the doors stay open until the train leaves
    void EndLevelCutscene() override;

    Routine TakePlayerAway();
    void WriteSign(std::string text, const Color& color) const;

    Ref<Animator> _animatorTrain;
    Ref<Node> _levelWallsParent;
    float _trainAnimationSpeed = 1.f;
    float _doorAnimationSpeed = 1.f;
    Ref<Text> _nextLevelText;
    Color _bossTextColor;
    Color _defaultLevelTextColor;
    Color _bonusTextColor;
    std::string _bossText;
    std::string _bonusText;
};

// The train that brought the player. It shuts its doors and leaves as the level begins.
class TrainEnterence final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

private:
    void OnCreate() override { StartRoutine(Depart()); }
    Routine Depart();

    Ref<Animator> _animatorDoor;
    Ref<Animator> _animatorTrain;
};

} // namespace quietus
