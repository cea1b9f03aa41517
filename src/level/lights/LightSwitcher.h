#pragma once

#include "platform/object/Component.h"

namespace quietus {

class ButtonPushable;
class LightButton;
class Material;

// Works the level's lights: through pads, each step on which toggles them, or through one pressure plate, which keeps
// them off while anyone rests on it.
class LightSwitcher final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void SwitchLight();
    // Applies this switcher's own state to the level.
    void TriggerLight() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void SetPlatePressed(bool isPressed);

    bool _isLightSwitch = false; // pads, or else the plate
    std::vector<Ref<Node>> _switchLightButtons;
    Ref<ButtonPushable> _pushButton;
    Ref<Material> _onMaterial;
    Ref<Material> _offMaterial;

    std::vector<Ref<LightButton>> _lightButtons;
    int _charactersInButton = 0;
    bool _isLighting = true;
};

} // namespace quietus
