/*
 * Ties one flag button to one language: a tap sets the language, then runs the caller's callback,
 * which can thus already read the new choice.
 */
#include "services/pubcore/windows/LangSelector.h"

#include "platform/content/Describe.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Button.h"
#include "services/pubcore/VTManager.h"
#include "services/pubcore/i18n/I18nManager.h"

namespace quietus::pubcore {

void LangSelector::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _bLang, _icon);
}

void LangSelector::Init(const std::string& lang, Callback<> onChoose) {
    GetNode().SetName(lang);
    _icon->SetSprite(I18nManager::GetLangSprite(lang));
    // Without this, a second Init would leave the former language's handler connected too.
    _bLang->OnClick.DisconnectAll();
    _bLang->OnClick.Connect(this, [lang, onChoose = std::move(onChoose)] {
        VTManager::Instance()->i18nManager->SetLanguage(lang);
        onChoose();
    });
}

} // namespace quietus::pubcore
