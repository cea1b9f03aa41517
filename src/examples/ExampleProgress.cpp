/*
 * Loads `currentLevel` from the stored preferences whenever the component is enabled; nothing here
 * writes the value back.
 */
#include "examples/ExampleProgress.h"

#include "platform/content/Describe.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"

namespace quietus {

void ExampleProgress::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, currentLevel, textLevel);
}

void ExampleProgress::OnEnable() {
    currentLevel = Preferences::GetInt("level id");
}

} // namespace quietus
