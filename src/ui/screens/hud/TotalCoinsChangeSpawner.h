#pragma once

#include "platform/content/Template.h"
#include "platform/math/Ease.h"
#include "platform/object/Component.h"
#include "platform/time/Tween.h"

namespace quietus {

class CanvasGroup;
class Image;
class Sprite;
class Text;
class TotalCoinsChangeView;

// Floats each amount that is added to a counter up beside it. A new one makes the last fade early.
class TotalCoinsChangeSpawner final : public Component {
public:
    struct ViewSpawnSettings {
        float Offset = 50.f;       // the height it rises to
        float MovementTime = 0.5f; // real seconds, as are the next two
        float WaitAfterMovement = 0.2f;
        float FadeTime = 0.2f;
        quietus::Ease Ease = quietus::Ease::InOutSine;

        void Describe(FieldVisitor& fields);
    };

    void Describe(FieldVisitor& fields) override;

    void Init(const Ref<Sprite>& icon) { _icon = icon; }
    void SpawnChange(int amount);

private:
    Template<TotalCoinsChangeView> _totalCoinsChangeViewPrefab;
    Ref<Node> _viewsParent;
    ViewSpawnSettings _spawnSettings;

    Ref<Sprite> _icon;
    Ref<TotalCoinsChangeView> _currentView;
};

// One floating amount, which destroys itself once it has faded.
class TotalCoinsChangeView final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(const Ref<Sprite>& icon, int amount, const TotalCoinsChangeSpawner::ViewSpawnSettings& spawnSettings);
    void StartAnimation();
    void StopAnimation();

private:
    void FadeAwayAfter(const Tween& sequence);

    Ref<Image> _icon;
    Ref<Text> _text;
    Ref<CanvasGroup> _canvasGroup;

    TotalCoinsChangeSpawner::ViewSpawnSettings _spawnSettings;
    Tween _animation;
};

} // namespace quietus
