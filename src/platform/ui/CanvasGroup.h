// Fades, or shuts off, its node and everything below it. Nested groups multiply.
#pragma once

#include "platform/object/Component.h"

namespace quietus {

class CanvasGroup final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    // Has no bearing on touches.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    // When false, controls still swallow touches but do not answer them.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    // When false, touches pass through.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1.f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace quietus
