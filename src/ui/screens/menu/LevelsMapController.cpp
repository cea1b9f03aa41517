/*
 * Builds a strip of points for the levels of the current mission, fades it in and out, and pulses
 * the points up to the current level when progress is being lost. Init replaces the points and
 * gives each its resting colour; Show and Hide change the alpha through ChangeVisible; OnFrame
 * blends from the resting colour while the losing flag is set. What the strip contains therefore
 * comes from the last Init, not from Show.
 */
#include "ui/screens/menu/LevelsMapController.h"

#include "core/container/DIContainer.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/ILevelsGroup.h"
#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <fmt/core.h>

namespace quietus {
namespace {

constexpr Vec2 kBossPointSize{140.f};
constexpr float kMapShowDelay = 0.2f; // seconds
constexpr double kPulsesPerSpeed = 3.14;

} // namespace

void LevelmapPoint::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Background, Icon, AdditionalIcon);
}

void LevelsMapController::MapPoint::SetPointDefaultScale() const {
    ScaleObject->SetLocalScale(1.f);
}

// The stored colour is what the pulse starts from, so a tint set on the background directly would
// be lost on the next pulse.
void LevelsMapController::MapPoint::SetDefaultColor(const Color& color) {
    DefaultColor = color;
    Background->SetTint(color);
    UpperIcon->SetTint(color);
}

void LevelsMapController::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _changeColorCurve, _passedColor, _currentLevelColor, _losingProgressColor, _levelmapPointPrefab,
             _canvasGroup, _mapPointsContainer, _missionText, _pointsOffset, _changeVisibleDuration,
             _losingProgressPingSpeed);
}

void LevelsMapController::Init() {
    for (const MapPoint& point : std::exchange(_createdLevelMapPoints, {})) {
        point.ScaleObject->DestroyNow();
    }
    const ILevelsData& levels = *DIContainer::AsSingle<ILevelsData>();
    // The label counts from one: global mission 0 reads MISSION 1. The levels below are looked up
    // by MissionID instead.
    _missionText->SetText(fmt::format("MISSION {}", levels.GlobalMissionID() + 1));
    _currentLevelID = levels.MissionLevelID();

    int levelID = 0;
    for (const LevelDefinition& level :
         DIContainer::AsSingle<ILevelsGroup>()->GetMissionDefinitions(levels.MissionID())) {
        MapPoint& point = _createdLevelMapPoints.emplace_back(CreatePoint(level));
        // With the current level at 2, points 0 and 1 get the passed colour and point 2 the
        // current one; later points keep the prefab's tint.
        if (levelID <= _currentLevelID) {
            point.SetDefaultColor(levelID == _currentLevelID ? _currentLevelColor : _passedColor);
        }
        ++levelID;
    }
}

LevelsMapController::MapPoint LevelsMapController::CreatePoint(const LevelDefinition& level) const {
    const LevelmapPoint& view = *_levelmapPointPrefab.Instantiate(_mapPointsContainer);
    const MapPoint point{view.Background, view.Icon, view.AdditionalIcon, view.GetNode(), view.Background->Tint()};
    // A boss shows AdditionalIcon alone, a prize level its background with UpperIcon as well, and
    // other levels the background alone.
    const bool isBoss = level.IsBossLevel();
    const bool hasPrize = level.IsDiamondLevel() || level.IsBonusLevel() || level.IsRewardBoxLevel();

    point.SetPointDefaultScale();
    point.Background->SetSprite(level.GetLevelMapBackgroundIcon());
    point.Background->GetNode().SetActive(!isBoss);
    point.UpperIcon->SetSprite(level.GetLevelMapIcon());
    point.UpperIcon->GetNode().SetActive(hasPrize && !isBoss);
    point.AdditionalIcon->SetSprite(level.GetLevelMapIcon());
    point.AdditionalIcon->GetNode().SetActive(isBoss);

    RectTransform& rect = RectTransform::Of(view.GetNode());
    if (isBoss) {
        rect.SetSize(kBossPointSize);
    } else {
        rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2(0.f, _pointsOffset));
    }
    return point;
}

void LevelsMapController::Show(bool instantly, bool isShowLosingProgress) {
    _isCurrentlyShowLosingProgress = isShowLosingProgress;
    ChangeVisible(true, instantly);
}

void LevelsMapController::Hide(bool instantly) {
    ChangeVisible(false, instantly);
}

// The last request wins: a fade-in left running would bring the strip back over a level that has begun.
void LevelsMapController::ChangeVisible(bool isVisible, bool instantly) {
    _fade.Stop();
    if (instantly) {
        _canvasGroup->SetAlpha(isVisible ? 1.f : 0.f);
    } else {
        _fade = StartRoutine(Fade(isVisible));
    }
}

Routine LevelsMapController::Fade(bool isVisible) {
    if (isVisible) {
        AWAIT(Seconds{kMapShowDelay});
    }
    const float target = isVisible ? 1.f : 0.f;
    // The exact comparison relies on MoveTowards landing on the target. Each step is a share of
    // the full range, so with 0.6 seconds a fade starting at half alpha takes 0.3.
    while (_canvasGroup->Alpha() != target) {
        _canvasGroup->SetAlpha(MoveTowards(_canvasGroup->Alpha(), target, Time::DeltaTime() / _changeVisibleDuration));
        AWAIT(NextFrame{});
    }
}

void LevelsMapController::OnFrame() {
    if (!_isCurrentlyShowLosingProgress) {
        return;
    }
    // At the default speed of 2 this makes 6.28 pulses a second; at 10 seconds the product is 62.8
    // and the phase 0.8.
    const auto phase = static_cast<float>(std::fmod(Time::Now() * _losingProgressPingSpeed * kPulsesPerSpeed, 1.0));
    const float strength = _changeColorCurve.Evaluate(phase);
    // The current level is included, and the second test covers a current level beyond the strip's
    // end.
    for (int i = 0; i <= _currentLevelID && i < std::ssize(_createdLevelMapPoints); ++i) {
        const MapPoint& point = _createdLevelMapPoints[i];
        point.Background->SetTint(Lerp(point.DefaultColor, _losingProgressColor, strength));
    }
}

} // namespace quietus
