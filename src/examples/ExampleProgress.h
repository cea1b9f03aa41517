#pragma once

#include "platform/object/Component.h"

namespace quietus {

class Text;

// The outline of a script that follows a game's progress. Its three reports are for a game to fill in.
class ExampleProgress final : public Component {
public:
    int currentLevel = 0;
    Ref<Text> textLevel;

    void Describe(FieldVisitor& fields) override;

    void MakeStart() {}
    void MakeWin() {}
    void MakeLose() {}

private:
    void OnEnable() override;
};

} // namespace quietus
