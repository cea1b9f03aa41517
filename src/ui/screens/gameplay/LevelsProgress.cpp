/*
 * Fills a caption with the global level's ID, so ID 7 reads "Level 7"; the marker type here only
 * describes its fields to the visitor.
 */
#include "ui/screens/gameplay/LevelsProgress.h"

#include "flow/progress/ILevelsData.h"
#include "platform/content/Describe.h"
#include "platform/ui/Text.h"

#include <fmt/core.h>

namespace quietus {

void LevelsProgress::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _levelText);
}

void LevelsProgress::Initialize(const ILevelsData& levelsData) {
    _levelText->SetText(fmt::format("Level {0}", levelsData.GlobalLevelID()));
}

void LevelInfoUI::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, levelText, previousObject, currentObject);
}

} // namespace quietus
