/*
 * Places the health bar, the money counter and a spinning key above the player, each at the spot
 * that a shared panel gives its element number. Signals from the bar and the counter switch their
 * elements in the panel, while the key's element comes and goes with the key. LateUpdate refreshes
 * the panel first, then moves the three to its spots.
 */
#include "player/overhead/PlayerOverhead.h"

#include "characters/bars/AbstractHealthbar.h"
#include "platform/time/Time.h"
#include "player/overhead/AboveMoneyCounter.h"

namespace quietus {
namespace {

constexpr int kHealthBarElement = 0;
constexpr int kMoneyElement = 1;
constexpr int kKeyElement = 2;
constexpr double kKeySpin = -80.0; // degrees a second

} // namespace

PlayerOverhead::PlayerOverhead(Node& point, AbstractHealthbar& healthBar, AboveMoneyCounter& moneyCounter,
                               Template<> keyTemplate)
    : _panel(point), _healthBar(healthBar), _moneyCounter(moneyCounter), _keyTemplate(std::move(keyTemplate)) {
    _panel.RegisterElement(kHealthBarElement, true);
    healthBar.OnVisibleSwitched.Connect(this,
                                        [this](bool shown) { _panel.SetElementVisible(kHealthBarElement, shown); });

    moneyCounter.SetActive(false);
    _panel.RegisterElement(kMoneyElement, false);
    moneyCounter.OnVisibleSwitched.Connect(this,
                                           [this](bool shown) { _panel.SetElementVisible(kMoneyElement, shown); });
}

void PlayerOverhead::LateUpdate(const Vec3& cameraForward) {
    _panel.LateUpdate();
    if (_healthBar) {
        _healthBar->UpdatePosition(_panel.GetPosFor(kHealthBarElement), cameraForward);
    }
    _moneyCounter->SetPosition(_panel.GetPosFor(kMoneyElement));
    _moneyCounter->SetForward(cameraForward);
    if (_createdKey) {
        _createdKey->SetPosition(_panel.GetPosFor(kKeyElement));
        _createdKey->SetForward(cameraForward);
        // Spins the child, so the key's own facing stays with the camera. The angle comes from the
        // clock: at 10 seconds -800 wraps to -80. Wrapping in double before the cast keeps the
        // steps fine however long the game runs.
        _createdKey->Child(0).SetLocalEulerAngles(
            {static_cast<float>(std::fmod(kKeySpin * Time::Now(), 360.0)), 0.f, 0.f});
    }
}

void PlayerOverhead::AddKey() {
    if (!_createdKey) {
        _createdKey = _keyTemplate.Instantiate();
    }
    _panel.RegisterElement(kKeyElement, true);
    ++_keysAmount;
}

void PlayerOverhead::RemoveKey() {
    // Keys are counted but share one node: after two AddKey calls the first RemoveKey leaves 1 and
    // the key stays, and the second destroys it. A surplus call stays at 0.
    _keysAmount = std::max(_keysAmount - 1, 0);
    if (_keysAmount == 0 && _createdKey) {
        _panel.UnregisterElement(kKeyElement);
        _createdKey->DestroyNow();
    }
}

} // namespace quietus
