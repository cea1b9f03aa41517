#pragma once

#include "platform/content/Template.h"
#include "platform/math/Color.h"

#include <vector>

namespace quietus {

class Material;
class MeshRenderer;
class Outline;
class PrefabsContainer;
class Skin;
struct PlayerDamagedViewSettings;

// How the player's skin is painted: the blink at low health, transparency, the disguise, and the silhouette that shows
// through walls.
class PlayerLook {
public:
    PlayerLook(const PlayerDamagedViewSettings& settings, const PrefabsContainer& prefabs, Material& silhouette);

    // A new skin starts solid and undisguised. It may have no outline.
    void SetSkin(Skin& skin, const Ref<Outline>& outline);
    void Update(float healthFraction, bool mayBlink);

    void SetVisuallyInvisible(bool invisible);
    // Takes the body of that enemy's model, until the skin changes.
    void SetDisguiseVisual(const Template<>& enemyModel);

    void FadeDepthView() { _isDissapearPlayerDepthView = true; }
    bool IsDepthViewGone() const { return _currentDissapearPercentage <= 0.f; }

private:
    void UpdateDepthView();
    void SetSilhouetteAlpha(float alpha) const;
    void UpdateBlink(bool blinks) const;
    float Alpha() const;
    void Puff(const Template<>& effect) const;

    const PlayerDamagedViewSettings& _settings;
    Ref<const PrefabsContainer> _prefabs;
    Ref<Material> _silhouetteMaterial;
    Ref<MeshRenderer> _mesh;
    Ref<Outline> _outline;
    std::vector<Color> _defaultColors; // of the materials that blink

    float _defaultOutlineWidth = 0.f;
    float _currentDissapearPercentage = 1.f;
    bool _isDissapearPlayerDepthView = false;
    bool _isInvisibleVisual = false;
    bool _isCurrentlyInEnemyDisguise = false;
};

} // namespace quietus
