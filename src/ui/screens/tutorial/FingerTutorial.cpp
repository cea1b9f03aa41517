#include "ui/screens/tutorial/FingerTutorial.h"

#include "core/container/DIContainer.h"
#include "flow/progress/GameStates.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/PrefsContainer.h"
#include "flow/services/VibrationManager.h"
#include "platform/device/Surface.h"
#include "platform/object/Scenes.h"
#include "platform/object/Statics.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "services/analytics/EventsLogger.h"
#include "ui/screens/canvases/MetaCanvas.h"
#include "ui/screens/widgets/ButtonWrapper.h"

#include <fmt/core.h>

namespace quietus {
namespace {

constexpr Color kCatcherColor = Color::White().WithAlpha(1.f / 256.f);
constexpr int kMenuTutorialMission = 1;
constexpr float kHandLength = 220.f; // canvas units
constexpr float kBannerClearance = 168.f;

enum class Gesture { Tap, TouchDown };

// The hand trails below its fingertip and to the right, where the banner or the screen's edge may leave it no room.
Vec3 MirrorToStayInView(const Vec3& fingertip) {
    const float room = kHandLength * Canvas::ScaleFactor();
    const bool isNearRight = fingertip.x + room > Surface::Size().x;
    const bool isNearBottom = fingertip.y - room < kBannerClearance * Canvas::ScaleFactor();
    return {isNearRight ? -1.f : 1.f, isNearBottom ? -1.f : 1.f, 1.f};
}

// The step being shown, or waiting to be. A tutorial belongs to the scene it began in: it ends with it. It holds the
// screen on behalf of whoever set the step, so that it lets go once that is gone, as every hold on the blocker does.
class Pointing final : public Object {
public:
    Template<> fingerPrefab;

    Pointing() {
        Scenes::OnLoaded().Connect(this, [this](const std::string&) { Stop(); });
    }

    static Pointing& Get() { return Statics::Get<Pointing>(); }

    bool IsActive() const { return _isActive && _holder.IsAlive(); }

    // The step belongs to the owner of its callback, or to its button when the callback has none. A press keeps the
    // screen held by that owner until the next step takes it over.
    void Start(Gesture gesture, const Ref<Image>& target, const Ref<Node>& fingerPoint, Callback<> onPress,
               float delay) {
        Hold(onPress ? onPress.GetOwner() : Owner(target));
        _isActive = true;
        _pending.Kill();
        _pending = Tweens::Delay(this, delay, [=, this] { Show(gesture, target, fingerPoint, onPress); }).InRealTime();
    }

    void Stop() {
        _pending.Kill();
        DestroyPrefabs();
        _isActive = false;
        if (const Ref<MetaCanvas> canvas = DIContainer::AsSingle<MetaCanvas>()) {
            canvas->SetActiveUIBlocker(std::exchange(_holder, Owner{}), false);
        }
    }

    // Also hides the catcher and the finger while the blocker makes way for a popup, and shows them again after.
    void Follow() {
        if (_isActive && !_holder.IsAlive()) {
            Stop();
            return;
        }
        const Ref<MetaCanvas> canvas = DIContainer::AsSingle<MetaCanvas>();
        const bool isShown = !canvas || !canvas->IsMakingWay();
        if (_createdImage && _targetImage) {
            const Node& target = _targetImage->GetNode();
            RectTransform::Of(*_createdImage).SetSize(RectTransform::AreaOf(target).Size());
            _createdImage->SetPosition(Vec3(RectTransform::WorldAreaOf(target).Center(), 0.f));
            _createdImage->SetActive(isShown);
        }
        if (_createdFinger && _targetFingerPosition) {
            const Vec3 point = _targetFingerPosition->Position();
            _createdFinger->SetPosition(point);
            _createdFinger->SetLocalScale(fingerPrefab.Prototype().LocalScale() * MirrorToStayInView(point));
            _createdFinger->SetActive(isShown);
        }
    }

private:
    void Show(Gesture gesture, const Ref<Image>& target, const Ref<Node>& fingerPoint, const Callback<>& onPress) {
        if (!target || !_holder.IsAlive()) {
            Stop(); // its screen or whoever set it went during the delay, and nothing could ever lift the blocker
            return;
        }
        DestroyPrefabs();
        _targetImage = target;
        _targetFingerPosition = fingerPoint;

        const Ref<Node> top = DIContainer::AsSingle<MetaCanvas>()->GetFirstUITargetPanel();
        CreateCatcher(top, gesture, {this, [this, onPress] { Press(onPress); }});
        _createdFinger = fingerPrefab.Instantiate(top);
        Follow();
    }

    void CreateCatcher(const Ref<Node>& parent, Gesture gesture, Callback<> onPress) {
        _createdImage = Node::Create("TutorialCatcher", parent);
        RectTransform::Of(*_createdImage).SetAnchors(Anchor::Center);
        const Ref<Image> image = _createdImage->AddComponent<Image>();
        image->SetTint(kCatcherColor);
        image->SetRaycastTarget(true);
        if (gesture == Gesture::Tap) {
            Ref<Button>(_createdImage->AddComponent<Button>())->OnClick.Connect(std::move(onPress));
        } else {
            Ref<ButtonWrapper>(_createdImage->AddComponent<ButtonWrapper>())
                ->AddPointerDownListener(std::move(onPress));
        }
    }

    void Press(const Callback<>& onPress) {
        DIContainer::AsSingle<VibrationManager>()->ButtonsDefault();
        onPress();
        DestroyPrefabs();
    }

    // The new hold is taken before the old one goes, so that the screen is held throughout.
    void Hold(const Owner& holder) {
        MetaCanvas& canvas = *DIContainer::AsSingle<MetaCanvas>();
        canvas.SetActiveUIBlocker(holder, true);
        if (holder != _holder) {
            canvas.SetActiveUIBlocker(std::exchange(_holder, holder), false);
        }
    }

    void DestroyPrefabs() {
        for (const Ref<Node>& node : {_createdImage, _createdFinger}) {
            if (node) {
                node->DestroyNow();
            }
        }
        _targetImage = nullptr;
        _targetFingerPosition = nullptr;
    }

    Owner _holder;
    bool _isActive = false;
    Tween _pending;
    Ref<Node> _createdImage; // the catcher
    Ref<Image> _targetImage;
    Ref<Node> _createdFinger;
    Ref<Node> _targetFingerPosition;
};

bool IsAtMenuTutorialLevel() {
    const ILevelsData& levels = *DIContainer::AsSingle<ILevelsData>();
    return levels.MissionID() == kMenuTutorialMission && levels.MissionLevelID() == 0;
}

bool IsPassed(const char* key) {
    return Preferences::GetInt(key) != 0;
}

} // namespace

void FingerTutorial::Init(Template<> fingerPrefab) {
    Pointing::Get().fingerPrefab = std::move(fingerPrefab);
}

void FingerTutorial::ActivateTutorial(const Ref<Image>& buttonImage, const Ref<Node>& fingerPoint,
                                      Callback<> callbackAfterPress, float startDelay) {
    Pointing::Get().Start(Gesture::Tap, buttonImage, fingerPoint, std::move(callbackAfterPress), startDelay);
}

void FingerTutorial::ActivatePointerDownTutorial(const Ref<Image>& buttonImage, const Ref<Node>& fingerPoint,
                                                 Callback<> callbackAfterPress, float startDelay) {
    Pointing::Get().Start(Gesture::TouchDown, buttonImage, fingerPoint, std::move(callbackAfterPress), startDelay);
}

void FingerTutorial::DeactivateTutorial() {
    Pointing::Get().Stop();
}

bool FingerTutorial::IsTutorialActive() {
    return Pointing::Get().IsActive();
}

void FingerTutorial::Update() {
    Pointing::Get().Follow();
}

bool FingerTutorial::IsTurnOnBoxesTutorial() {
    return IsAtMenuTutorialLevel() && !IsPassed(PrefsContainer::BOXES_TUTORIAL_PASSED);
}

bool FingerTutorial::IsTurnOnUpgradeTutorial() {
    return IsAtMenuTutorialLevel() && IsPassed(PrefsContainer::BOXES_TUTORIAL_PASSED) &&
           !IsPassed(PrefsContainer::UPGRADE_TUTORIAL_PASSED);
}

bool FingerTutorial::IsCurrentlyInMenuTutorial() {
    return IsTurnOnBoxesTutorial() || IsTurnOnUpgradeTutorial() || IsExitFromSkinsPanelTutorial() ||
           IsExitFromBoxesPanelTutorial();
}

bool FingerTutorial::IsExitFromSkinsPanelTutorial() {
    return GameStates::Get().IsSameAsUpgradeTutorialSession;
}

bool FingerTutorial::IsExitFromBoxesPanelTutorial() {
    return GameStates::Get().IsSameAsBoxesTutorialSession;
}

void FingerTutorial::SetBoxesTutorialComplete() {
    Preferences::SetInt(PrefsContainer::BOXES_TUTORIAL_PASSED, 1);
}

void FingerTutorial::SetUpgradeTutorialComplete() {
    Preferences::SetInt(PrefsContainer::UPGRADE_TUTORIAL_PASSED, 1);
}

void FingerTutorial::TrackSkinUpgradeTutorial(int step) {
    apps::EventsLogger::CustomEvent(fmt::format("UI:MenuTutorial:Id:{}", step));
}

void FingerTutorial::TrackThrowTutorial(int step) {
    apps::EventsLogger::CustomEvent(fmt::format("UI:ThrowTutorial:Id:{}", step));
}

} // namespace quietus
