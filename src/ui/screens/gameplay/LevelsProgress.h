#pragma once

#include "platform/object/Component.h"

namespace quietus {

class ILevelsData;
class Text;

// A caption with the global level's number.
class LevelsProgress final : public Component {
public:
    void Describe(FieldVisitor& fields) override;
    void Initialize(const ILevelsData& levelsData);

private:
    Ref<Text> _levelText;
};

// The parts of one level's marker in a row of levels.
class LevelInfoUI final : public Component {
public:
    Ref<Text> levelText;
    Ref<Node> previousObject;
    Ref<Node> currentObject;

    void Describe(FieldVisitor& fields) override;
};

} // namespace quietus
