// The local ad service's two dialogs.
#pragma once

#include "platform/object/Component.h"
#include "services/house/HouseScreen.h"

#include <map>
#include <optional>

namespace quietus {

class Button;
class LocalAdMediation;
class Text;
enum class AdSupply;

// Asks whether ads may be chosen to suit the player, and saves the answer. House ads are the same either way.
class ConsentDialog final : public HouseScreen {
public:
    // None until the player has been asked.
    static std::optional<bool> Answer();

    void Describe(FieldVisitor& fields) override;

private:
    void OnCreate() override;
    void Close(bool allowed);

    Ref<Button> _allow;
    Ref<Button> _decline;
};

// Shows the service's state, and lets a developer choose what it supplies.
class MediationDebugger final : public HouseScreen {
public:
    void Describe(FieldVisitor& fields) override;

    void Open(LocalAdMediation& service);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Text> _status;
    Ref<Button> _close;
    std::map<AdSupply, Ref<Button>> _supplies;
    Ref<LocalAdMediation> _service;
};

} // namespace quietus
