#pragma once

#include "core/data/FieldKey.h"
#include "platform/object/Component.h"

namespace quietus {

class Button;
class ButtonWrapper;

// An overlay that asks once for the player's consent to the privacy policy.
class GDPRPanel final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    // The callback runs on acceptance, or at once if consent was given before.
    void StartGDPR(Callback<> onAccept);

private:
    void OnCreate() override;
    void Accept();

    Ref<Button> _privacy;
    Ref<Button> _termsAndConditions;
    Ref<ButtonWrapper> _accept;

    FieldKey<int> _isAccepted{"SDK", "Is Accepted", 0, true};
    Callback<> _onAccept;
};

} // namespace quietus
