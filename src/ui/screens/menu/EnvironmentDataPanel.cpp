/*
 * Builds the header for the current mission and, when a new environment has been flagged, slides
 * the previous header out as the new one comes in. Init fills _arriving and perhaps _departing; a
 * set _departing.picture marks a slide pending or running, which OnEnable starts and FinishSlide
 * clears. The departing row is a clone and gets destroyed, while the arriving row is the counter's
 * own node and is reused.
 */
#include "ui/screens/menu/EnvironmentDataPanel.h"

#include "core/container/DIContainer.h"
#include "flow/progress/GameStates.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/ILevelsGroup.h"
#include "platform/content/Describe.h"
#include "platform/device/Surface.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/screens/canvases/MetaCanvas.h"
#include "ui/screens/menu/MissionsCounter.h"

namespace quietus {
namespace {

constexpr float kSlideSeconds = 1.f;

} // namespace

void EnvironmentDataPanel::Header::MoveTo(float x) const {
    for (const Ref<Node>& node : {picture, row}) {
        RectTransform& rect = RectTransform::Of(*node);
        rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
    }
}

void EnvironmentDataPanel::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _missionsCounter, _envireImageParent, _changeEnviresCurve);
}

void EnvironmentDataPanel::Init() {
    FinishSlide();
    if (_arriving.picture) {
        _arriving.picture->DestroyNow();
    }
    _levelsData = DIContainer::AsSingle<ILevelsData>();
    _levelsGroup = DIContainer::AsSingle<ILevelsGroup>();
    const int missionID = _levelsData->MissionID();
    _missionsCounter->Init(_levelsData, _levelsGroup, _levelsGroup->GetEnvireOfMission(missionID)->EnvireName);

    // Reading the flag clears it, so a repeated Init does not slide again until it is set anew.
    const bool slides = std::exchange(GameStates::Get().IsSlideNewEnvire, false);
    if (slides) {
        // Cloned while the counter's row is still empty; filling the arriving row first would copy
        // its points too.
        const int previous = PreviousMissionID();
        _departing = {InstantCreateNewEnvire(previous),
                      _missionsCounter->CreateNewFullMissionsCounter(_levelsData, _levelsGroup, previous)};
    }
    _arriving = {InstantCreateNewEnvire(missionID), _missionsCounter->CreateMissionsLayout(missionID, !slides)};
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

Ref<Node> EnvironmentDataPanel::InstantCreateNewEnvire(int missionID) {
    return _levelsGroup->GetEnvireOfMission(missionID)->UIEnvireImage.Instantiate(_envireImageParent);
}

// The home screen may be set up before it is shown, and the slide then waits for it.
void EnvironmentDataPanel::OnEnable() {
    if (_departing.picture) {
        _slide = StartRoutine(CreateAndSlideEnvires());
    }
}

void EnvironmentDataPanel::OnDisable() {
    FinishSlide();
}

// A new cycle starts at the second mission, so what lies before it is the catalogue's last.
int EnvironmentDataPanel::PreviousMissionID() const {
    const int missionID = _levelsData->MissionID();
    // Meant for the first mission played in an environment. With 12 missions, mission 1 sharing
    // its environment with mission 0 means a wrap and gives 11; mission 5 opening a new
    // environment gives 4.
    const bool hasWrapped =
        _levelsGroup->GetEnvireOfMission(missionID - 1) == _levelsGroup->GetEnvireOfMission(missionID);
    return hasWrapped ? _levelsGroup->GetMissionsAmount() - 1 : missionID - 1;
}

Routine EnvironmentDataPanel::CreateAndSlideEnvires() {
    DIContainer::AsSingle<MetaCanvas>()->SetActiveUIBlocker(this, true);
    // Pixels over the canvas scale: 1080 at a scale of 1.5 is 720 units. A quarter of the way, the
    // old header is at -180 and the new one at 540.
    const float width = Surface::Size().x / Canvas::ScaleFactor();
    for (float t = 0.f; t <= kSlideSeconds;) {
        t += Time::DeltaTime();
        const float travelled = width * Clamp01(_changeEnviresCurve.Evaluate(t));
        _departing.MoveTo(-travelled);
        _arriving.MoveTo(width - travelled);
        AWAIT(NextFrame{});
    }
    FinishSlide();
}

// Every way out of the slide comes through here, so the blocker is never left on.
void EnvironmentDataPanel::FinishSlide() {
    if (!_departing.picture) {
        return;
    }
    _slide.Stop();
    const Header departed = std::exchange(_departing, {});
    departed.picture->Destroy();
    departed.row->Destroy();
    _arriving.MoveTo(0.f);
    if (const Ref<MetaCanvas> canvas = DIContainer::AsSingle<MetaCanvas>()) {
        canvas->SetActiveUIBlocker(this, false);
    }
}

} // namespace quietus
