#pragma once

#include "platform/content/Template.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/object/Component.h"

#include <vector>

namespace quietus {

class CanvasGroup;
class Image;
class LevelDefinition;
class Text;

// One level on the map.
class LevelmapPoint final : public Component {
public:
    Ref<Image> Background;
    Ref<Image> Icon;           // above the background, on a level with a prize
    Ref<Image> AdditionalIcon; // in place of the background, on a boss level

    void Describe(FieldVisitor& fields) override;
};

// The strip of the mission's levels, shown before a level and after losing one.
class LevelsMapController final : public Component {
public:
    struct MapPoint {
        Ref<Image> Background;
        Ref<Image> UpperIcon;
        Ref<Image> AdditionalIcon;
        Ref<Node> ScaleObject;
        Color DefaultColor;

        void SetPointDefaultScale() const;
        void SetDefaultColor(const Color& color);
    };

    void Describe(FieldVisitor& fields) override;

    // Rebuilds it for the level being played.
    void Init();
    // `isShowLosingProgress` pulses the levels that will have to be played again.
    void Show(bool instantly, bool isShowLosingProgress);
    void Hide(bool instantly);

private:
    void OnFrame() override;
    MapPoint CreatePoint(const LevelDefinition& level) const;
    void ChangeVisible(bool isVisible, bool instantly);
    Routine Fade(bool isVisible);

    Curve _changeColorCurve; // the pulse's phase to its strength
    Color _passedColor;
    Color _currentLevelColor;
    Color _losingProgressColor;
    Template<LevelmapPoint> _levelmapPointPrefab;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Node> _mapPointsContainer;
    Ref<Text> _missionText;
    float _pointsOffset = 0.f;           // how far the other points sit below a boss's
    float _changeVisibleDuration = 0.6f; // seconds
    float _losingProgressPingSpeed = 2.f;
    std::vector<MapPoint> _createdLevelMapPoints;
    int _currentLevelID = 0;
    bool _isCurrentlyShowLosingProgress = false;
    RoutineHandle _fade;
};

} // namespace quietus
