/*
 * Watches for a dragged body within reach, has it liquidated and sends it off on the balloons.
 * OnFrame does nothing until Init has supplied the enemies' registry, and nothing again once the
 * station is used.
 */
#include "level/liquidation/BallonsController.h"

#include "characters/base/AbstractCharacter.h"
#include "characters/registry/EnemiesController.h"
#include "level/liquidation/LiquidationAnimations.h"
#include "level/liquidation/UIEventsCatcher.h"
#include "platform/content/Describe.h"

namespace quietus {

void BallonsController::Describe(FieldVisitor& fields) {
    LiquidationObject::Describe(fields);
    DESCRIBE(fields, _checkEnemyDistance, _balloons, _readyMark);
    fields.MayBeEmpty(_readyMark);
}

void BallonsController::OnFrame() {
    if (_isActivated || !_enemiesController) {
        return;
    }
    const Ref<AbstractCharacter> body = FindDraggedBody();
    // When Liquidate answers false the station stays unused, and the search runs again next frame.
    if (body && body->Liquidate(_type, /*useEvents=*/true)) {
        CarryOff(*body);
    }
}

Ref<AbstractCharacter> BallonsController::FindDraggedBody() const {
    for (const Ref<AbstractCharacter>& body : _enemiesController->KilledEnemies()) {
        // The distance is horizontal, so a difference in height does not keep a body out of reach.
        if (body && body->IsDragging() && HorizontalDistance(body->Position(), Position()) <= _checkEnemyDistance) {
            return body;
        }
    }
    return nullptr;
}

void BallonsController::CarryOff(AbstractCharacter& body) {
    // Ends the search in OnFrame for good, so the balloons are given away once.
    _isActivated = true;
    // FindDraggedBody has already returned, so its loop over the killed enemies is not disturbed
    // by this removal.
    _enemiesController->RemoveFromKilled(body);
    // Hidden first, so that letting go of it earns the reward for a hidden body.
    body.SetEnteredToHidePlace(true, HidePlaceType::Ballons);
    DIContainer::AsSingle<UIEventsCatcher>()->DragEnemyPress();
    body.SetDraggable(false);
    DIContainer::AsSingle<LiquidationAnimations>()->RemoveEnemyFromSceneByBalloons(body, *_balloons);
    if (_readyMark) {
        _readyMark->SetActive(false);
    }
}

} // namespace quietus
