#pragma once

#include "platform/object/Component.h"

namespace quietus {

class OptionsSheet;

// Fills the options sheet beside it with the game's own actions.
class DebugOptions final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

private:
    void OnCreate() override;

    void AddWealth(OptionsSheet& sheet);
    void AddAbilities(OptionsSheet& sheet);
    void AddProgress(OptionsSheet& sheet);
    void AddBoxes(OptionsSheet& sheet);
    void AddThrowables(OptionsSheet& sheet);
    void AddSwitches(OptionsSheet& sheet);
};

} // namespace quietus
