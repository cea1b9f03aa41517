#pragma once

#include "platform/content/Template.h"
#include "player/overhead/PlayerDynamicOverheadPanel.h"

namespace quietus {

class AboveMoneyCounter;
class AbstractHealthbar;

// All that floats above the player's head: the health bar, the money counter and a carried key.
class PlayerOverhead final : public Object {
public:
    PlayerOverhead(Node& point, AbstractHealthbar& healthBar, AboveMoneyCounter& moneyCounter, Template<> keyTemplate);

    void SetOffset(float offset) { _panel.SetOffset(offset); }
    void LateUpdate(const Vec3& cameraForward);

    AboveMoneyCounter& MoneyCounter() const { return *_moneyCounter; }
    void AddKey();
    void RemoveKey();

private:
    PlayerDynamicOverheadPanel _panel;
    Ref<AbstractHealthbar> _healthBar;
    Ref<AboveMoneyCounter> _moneyCounter;
    Template<> _keyTemplate;
    Ref<Node> _createdKey;
    int _keysAmount = 0;
};

} // namespace quietus
