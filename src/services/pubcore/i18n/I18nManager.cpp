/*
 * Works out which language the texts use and hands out texts and flags for it. The chosen code is
 * kept in the data manager, and each lookup reads it there and passes it to the resources manager,
 * so no copy here can go stale. A change flows one way: the code is stored, the registered
 * elements refresh, then onChange is raised.
 */
#include "services/pubcore/i18n/I18nManager.h"

#include "platform/content/Describe.h"
#include "platform/device/Device.h"
#include "services/pubcore/Capitals.h"
#include "services/pubcore/VTDataManager.h"
#include "services/pubcore/VTManager.h"
#include "services/pubcore/i18n/I18nElement.h"
#include "services/pubcore/i18n/I18nResourcesManager.h"

#include <algorithm>

namespace quietus::pubcore {
namespace {

// The languages whose code is their ISO 639-1 code in capitals.
constexpr std::string_view kPlainLanguages[] = {"af", "ar", "bg", "cs", "da", "de", "el", "es", "et", "fi", "fo", "fr",
                                                "hu", "in", "is", "it", "iw", "ja", "ko", "lt", "lv", "nl", "no", "pl",
                                                "pt", "ro", "ru", "sh", "sk", "sl", "sv", "th", "tr", "vi", "zh"};
// Those that go by another code, or share a neighbour's table.
constexpr std::pair<std::string_view, const char*> kRenamedLanguages[] = {
    {"eu", "ES"}, {"ca", "ES"}, {"be", "RU"}, {"uk", "RU"}, {"he", "IW"}, {"id", "IN"},
    {"nb", "NO"}, {"nn", "NO"}, {"sr", "SH"}, {"hr", "SH"}, {"bs", "SH"}};

// The renamed codes are tried first, then the plain ones: "nb" gives "NO", "fr" gives "FR", and a
// language in neither list, English included, gives "EN".
std::string CodeOfSystemLanguage(const std::string& language) {
    for (const auto& [name, code] : kRenamedLanguages) {
        if (name == language) {
            return code;
        }
    }
    return std::ranges::count(kPlainLanguages, language) > 0 ? InCapitals(language) : "EN";
}

} // namespace

void I18nManager::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, i18NResourcesManager);
}

void I18nManager::OnCreate() {
    VtManager().i18nManager = this;
    InitLanguage();
}

void I18nManager::InitLanguage() {
    // A language already stored wins over the device's, so a player's choice survives the next
    // start.
    if (!VtManager().dataManager->HasLanguage()) {
        SetLanguage(CodeOfSystemLanguage(Device::Facts().language));
    }
}

void I18nManager::SetLanguage(const std::string& code) {
    // Stored before the elements update, because GetString reads the code back from the data
    // manager.
    VtManager().dataManager->SetLanguage(code);
    // UpdateText must not add or remove elements, as that would invalidate this loop over the
    // vector.
    for (const Ref<I18nElement>& element : _elements) {
        element->UpdateText();
    }
    onChange.Raise();
}

std::string I18nManager::GetLanguage() const {
    const std::string code = VtManager().dataManager->GetLanguage();
    // Only the answer falls back to "EN"; the stored code stays as it was.
    return i18NResourcesManager->GetStrings(code) ? code : "EN";
}

std::string I18nManager::GetString(const std::string& key, const Ref<Node>& user) const {
    const std::string text = i18NResourcesManager->GetString(key, VtManager().dataManager->GetLanguage(), user);
    return text.empty() ? key : text;
}

Ref<Sprite> I18nManager::GetLangSprite(const std::string& code) {
    return I18nResourcesManager::GetSprite(code);
}

Ref<Sprite> I18nManager::GetCurrentSprite() const {
    return GetLangSprite(GetLanguage());
}

void I18nManager::AddElement(I18nElement& element) {
    _elements.emplace_back(element);
}

void I18nManager::DelElement(const I18nElement& element) {
    // Adding does not check for duplicates, but this removes every entry of the element, and does
    // nothing if there is none.
    std::erase(_elements, &element);
}

} // namespace quietus::pubcore
