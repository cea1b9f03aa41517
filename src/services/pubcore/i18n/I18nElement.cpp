/*
 * Translates the text beside it on creation and registers with the language manager, until
 * destruction, so that UpdateText can be called again.
 */
#include "services/pubcore/i18n/I18nElement.h"

#include "platform/content/Describe.h"
#include "platform/object/Log.h"
#include "platform/ui/Text.h"
#include "services/pubcore/VTManager.h"
#include "services/pubcore/i18n/I18nManager.h"

namespace quietus::pubcore {

void I18nElement::Describe(FieldVisitor& fields) {
    fields.Needs<Text>();
}

void I18nElement::OnCreate() {
    _text = GetComponent<Text>();
    if (!_text) {
        Log::Error("Text component not found for translation");
        return;
    }
    // Read before the first UpdateText, which overwrites the authored text; later updates
    // translate from this saved key.
    _key = _text->GetText();
    UpdateText();
    VtManager().i18nManager->AddElement(*this);
}

void I18nElement::UpdateText() const {
    _text->SetText(VtManager().i18nManager->GetString(_key, GetNode()));
}

void I18nElement::OnDestroyNotQuitting() {
    VtManager().i18nManager->DelElement(*this);
}

} // namespace quietus::pubcore
