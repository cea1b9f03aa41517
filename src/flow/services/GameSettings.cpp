/*
 * Exposes the two private names to a field visitor in one description.
 */
#include "flow/services/GameSettings.h"

#include "platform/content/Describe.h"

namespace quietus {

void GameSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _mainSceneName, _mainMenuMusic);
}

} // namespace quietus
