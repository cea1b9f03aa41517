/*
 * Carries a throw from the choice of a type to the flight, and keeps the player's stock of
 * throwables. EnterToThrowState puts the item in the hand and creates the aim, which Update then
 * steers and draws until the item is thrown or the throw is cancelled. Both ways lead through
 * EnterToDefaultPlayState, which drops the aim and gives back the controls. Thrown items join a
 * list of flights that Update advances on its own, so another throw can start meanwhile. Init has
 * to run first, as it sets the configs and the controller that flights use.
 */
#include "player/throwables/ThrowablesInterlayer.h"

#include "characters/registry/EnemiesController.h"
#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "economy/rewards/RewardsExtentions.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/config/Configs.h"
#include "flow/config/PrefabsContainer.h"
#include "flow/progress/GameStates.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/PrefsContainer.h"
#include "platform/input/Input.h"
#include "platform/object/EnumNames.h"
#include "platform/object/Scenes.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/events/EventSystem.h"
#include "player/PlayerContainer.h"
#include "player/camera/CameraController.h"
#include "player/throwables/ThrowableData.h"
#include "player/throwables/ThrowableTutorialPoint.h"
#include "services/analytics/EventsLogger.h"
#include "ui/screens/canvases/GameplayCanvas.h"
#include "ui/screens/canvases/MetaCanvas.h"
#include "ui/screens/gameplay/PanelPlay.h"
#include "ui/screens/hud/ThrowablesUIPanel.h"
#include "ui/screens/tutorial/FingerTutorial.h"

namespace quietus {
namespace {

constexpr float kHeldAhead = 0.15f; // of the hand
constexpr int kTutorialThrowStep = 3;

// Null once the level has gone.
Ref<PanelPlay> Hud() {
    const Ref<GameplayCanvas> canvas = DIContainer::AsSingle<GameplayCanvas>();
    return canvas ? canvas->PlayPanel() : nullptr;
}

void SetOnHud(void (PanelPlay::*setter)(bool), bool value) {
    if (const Ref<PanelPlay> hud = Hud()) {
        std::invoke(setter, *hud, value);
    }
}

void ShowJoystick(bool isShown) {
    if (const Ref<MetaCanvas> canvas = DIContainer::AsSingle<MetaCanvas>()) {
        canvas->SetActiveJoystick(isShown);
    }
}

CurrencyInterlayer& Stocks() {
    return *DIContainer::AsSingle<CurrencyInterlayer>();
}

int StockOf(ThrowableTypes type) {
    return Stocks().GetCurrencyAmount(RewardsExtentions::ThrowableToCurrency(type));
}

} // namespace

void ThrowablesInterlayer::Inject() {
    DIContainer::RegisterAsSingle<ThrowablesInterlayer>(this);
}

void ThrowablesInterlayer::Init(const Configs& configs, const PrefabsContainer& prefabs) {
    _configs = configs;
    _prefabs = prefabs;
    _throwableUseController.emplace(configs, prefabs);
    Scenes::OnLoaded().Connect(this, [this](const std::string&) { DropEverything(); });
}

void ThrowablesInterlayer::Update() {
    if (IsInThrowMode()) {
        UpdateThrowMode();
    }
    for (ThrowingObjectProcessData& item : _currentFlyingObjects) {
        item.Update(*_configs, *_throwableUseController);
    }
    // Finished flights are erased after the loop, since erasing inside it would invalidate the
    // iteration.
    std::erase_if(_currentFlyingObjects, std::mem_fn(&ThrowingObjectProcessData::IsOver));
}

void ThrowablesInterlayer::EnterToThrowState(ThrowableTypes type) {
    if (_throwableObject) {
        _throwableObject->Destroy(); // another type was chosen meanwhile
    }
    _player = DIContainer::AsSingle<EnemiesController>()->GetPlayer().As<PlayerContainer>();
    _currentThrowableData = GetDataOfType(type);
    // Releases are ignored until a drag has begun, so letting go of the pointer after choosing a
    // type throws nothing.
    _isWaitingForDrag = true;
    _isWithinDistanceToRemove = false;
    _isInTutorialThrowableRadius = false;

    _throwableObject = _currentThrowableData->WorldModel.Instantiate(_player->GetThrowPoint());
    _throwableObject->SetLocalPosition(kForward * kHeldAhead);
    _aim.emplace(*_configs, *_prefabs, _player->GetNode());
    _aim->DrawArc(_throwableObject->Position());

    _player->SetIsThrow(true);
    ShowJoystick(false);
    SetOnHud(&PanelPlay::SetActiveDragEnemyButton, false);
}

void ThrowablesInterlayer::EnterToTutorialDragState() {
    if (!IsInThrowMode()) {
        return;
    }
    // The tutorial does not wait for a press: the drag starts at once from wherever the pointer
    // is.
    StartDrag();
    _tutorialTargetPoint = Scenes::FindFirst<ThrowableTutorialPoint>();
    if (_tutorialTargetPoint) {
        _tutorialTargetPoint->Show();
    }
}

void ThrowablesInterlayer::UpdateThrowMode() {
    // The item may have gone or the player died since the last frame. This is checked first
    // because steering and drawing both need the item's position.
    if (!_throwableObject || _player->IsKilled()) {
        CancelThrow();
    } else if (!_isWaitingForDrag && Input::PointerReleased()) {
        OnPointerReleased();
    } else {
        Steer();
        ShowAim();
    }
}

// While a drag is awaited, a press counts only if the UI raycast under it finds nothing. Once
// dragging, any press starts the drag afresh from its own spot, and a held pointer moves the aim.
void ThrowablesInterlayer::Steer() {
    // After a miss the tutorial stays in its drag, and the next touch takes it up from where it lands.
    if (Input::PointerPressed() && (!_isWaitingForDrag || IsCanPress())) {
        StartDrag();
    } else if (!_isWaitingForDrag && Input::PointerHeld()) {
        _aim->Drag(Input::PointerPosition(), _throwableObject->Position());
    }
}

void ThrowablesInterlayer::StartDrag() {
    _isWaitingForDrag = false;
    _aim->StartDrag(Input::PointerPosition());
    // The camera follows the trailing point and not the cross, which can snap to a wall.
    _player->GetCamera().SetCameraLookSmooth(_aim->CameraTarget());
    SetOnHud(&PanelPlay::SetActiveThrowCancel, true);
}

void ThrowablesInterlayer::ShowAim() {
    // Drawing the arc also moves the cross, so it comes before the facing and the distance that
    // are read from the cross.
    _aim->DrawArc(_throwableObject->Position());
    const Vec3 toCross = Flat(_aim->CrossPosition() - _player->Position());
    _player->GetNode().SetForward(toCross);

    if (_tutorialTargetPoint) {
        // The text is switched only when the aim crosses the edge of the point's circle, not on
        // each frame.
        if (IsAimOnTutorialPoint() != _isInTutorialThrowableRadius) {
            _isInTutorialThrowableRadius = !_isInTutorialThrowableRadius;
            SetOnHud(&PanelPlay::SetActiveThrowableTutorialText, _isInTutorialThrowableRadius);
        }
        return;
    }
    // An aim drawn back this close to the player means cancel: the marks shrink, and a release now
    // puts the item away.
    _isWithinDistanceToRemove = Length(toCross) <= _configs->ThrowableConfigs.DistanceToRemoveThrowable;
    if (_isWithinDistanceToRemove) {
        _aim->ShowCancel();
    } else {
        _aim->ShowReach(_currentThrowableData->Radius);
    }
}

// In the tutorial only a release over the point throws, and the cancel checks are passed over.
// Otherwise a release close to the player or on the cancel area puts the item away, and one
// elsewhere throws it.
void ThrowablesInterlayer::OnPointerReleased() {
    if (_tutorialTargetPoint) {
        if (!IsAimOnTutorialPoint()) {
            return;
        }
        FingerTutorial::TrackThrowTutorial(kTutorialThrowStep);
    } else if (_isWithinDistanceToRemove || (Hud() && Hud()->IsInThrowCancel())) {
        CancelThrow();
        return;
    }
    // The order matters: the throw reads the aim's arc, and the next call destroys the aim.
    ThrowCurrentObject();
    EnterToDefaultPlayState(/*isThrow=*/true);
}

bool ThrowablesInterlayer::IsAimOnTutorialPoint() const {
    return HorizontalDistance(_aim->CrossPosition(), _tutorialTargetPoint->Position()) <
           _configs->ThrowableConfigs.DistanceToAbleThrow;
}

bool ThrowablesInterlayer::IsCanPress() {
    return EventSystem::RaycastAll(Input::PointerPosition()).empty();
}

void ThrowablesInterlayer::ThrowCurrentObject() {
    // Emptying the member hands the item over to the flight, so that a later cancel or a new
    // choice does not destroy it in the air.
    Node& item = *std::exchange(_throwableObject, nullptr);
    item.SetParent(nullptr);
    _currentFlyingObjects.emplace_back(item, _currentThrowableData->Type, _aim->Arc());
    DIContainer::AsSingle<IAudioManager>()->PlaySound("ThrowWhoosh");
    RemoveThrowables(_currentThrowableData->Type, 1);
    ReportThrow();
}

// The first throw ever passes the tutorial, wherever it is made.
void ThrowablesInterlayer::ReportThrow() const {
    if (GameStates::IsThrowableTutorialPassed()) {
        apps::EventsLogger::CustomEvent(fmt::format("Throwables:Type:{}:{}", EnumName(_currentThrowableData->Type),
                                                    DIContainer::AsSingle<ILevelsData>()->GlobalLevelID()));
        return;
    }
    Preferences::SetInt(PrefsContainer::THROWABLES_TUTORIAL_PASSED, 1);
    if (_tutorialTargetPoint) {
        _tutorialTargetPoint->Destroy();
    }
    FingerTutorial::DeactivateTutorial();
    SetOnHud(&PanelPlay::SetActiveThrowableTutorialText, false);
}

void ThrowablesInterlayer::CancelThrow() {
    // DropEverything calls this on every scene load, often with no throw under way.
    if (!IsInThrowMode()) {
        return;
    }
    // Stock is taken in ThrowCurrentObject, so a cancelled throw costs nothing.
    if (const Ref<Node> item = std::exchange(_throwableObject, nullptr)) {
        item->Destroy();
    }
    EnterToDefaultPlayState(/*isThrow=*/false);
}

void ThrowablesInterlayer::EnterToDefaultPlayState(bool isThrow) {
    _aim.reset();
    ShowJoystick(true);
    // The aim and the joystick are dealt with above because they need no player; everything below
    // does.
    if (!_player) {
        return;
    }
    if (isThrow) {
        _player->ThrowTrigger();
    }
    _player->SetIsThrow(false);
    // Throw mode hid the drag button, which comes back only for a body that is offered anew.
    DIContainer::AsSingle<EnemiesController>()->SetCurrentNearestEnemyToPlayerForDrag(nullptr);
    _player->GetCamera().SetLookupTarget(_player->GetNode(), /*isSmoothlyReturn=*/true);
    if (const Ref<PanelPlay> hud = Hud()) {
        hud->SetActiveThrowCancel(false);
        hud->ThrowablesPanel()->RemoveActivations();
    }
}

void ThrowablesInterlayer::DropEverything() {
    CancelThrow();
    // Discarding leaves the flights in the list; Update erases them once they report that they are
    // over.
    std::ranges::for_each(_currentFlyingObjects, &ThrowingObjectProcessData::Discard);
}

void ThrowablesInterlayer::AddThrowables(ThrowableTypes type, int amount) {
    Stocks().AddCurrency(RewardsExtentions::ThrowableToCurrency(type), amount, /*withSave=*/true);
}

void ThrowablesInterlayer::RemoveThrowables(ThrowableTypes type, int amount) {
    Stocks().RemoveCurrency(RewardsExtentions::ThrowableToCurrency(type), amount, /*withSave=*/true);
}

void ThrowablesInterlayer::SetExactThrowablesAmount(ThrowableTypes type, int amount) {
    // This only tops up: with 2 in stock, an amount of 5 adds 3, and with 7 in stock nothing
    // changes.
    if (const int lacking = amount - StockOf(type); lacking > 0) {
        AddThrowables(type, lacking);
    }
}

std::vector<ThrowableTypes> ThrowablesInterlayer::GetExistingThrowablesList() const {
    std::vector<ThrowableTypes> owned;
    Foreach([&](ThrowableTypes type) {
        if (StockOf(type) > 0) {
            owned.push_back(type);
        }
    });
    return owned;
}

void ThrowablesInterlayer::Foreach(const std::function<void(ThrowableTypes)>& callback) {
    using enum ThrowableTypes;
    if (callback) {
        // None is left out. A new type has to be added here, or GetExistingThrowablesList will not
        // report it even when it is in stock.
        std::ranges::for_each(std::array{Bomb, Bottle, Smoke, ToxicGas}, callback);
    }
}

Ref<AbstractThrowableData> ThrowablesInterlayer::GetDataOfType(ThrowableTypes type) const {
    const auto& all = _configs->ThrowableConfigs.Throwables;
    const auto found = std::ranges::find(all, type, [](const auto& data) { return data->Type; });
    // Null when the configs hold no entry of this type; with several, the first one counts.
    return found != all.end() ? *found : nullptr;
}

void ThrowablesInterlayer::UseThrowable(ThrowableTypes type, const Vec3& position) const {
    // Goes straight to the controller, with no item in the hand and no stock taken here.
    _throwableUseController->Use(type, position);
}

} // namespace quietus
