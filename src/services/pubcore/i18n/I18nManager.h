#pragma once

#include "platform/object/Signal.h"
#include "services/pubcore/BaseManager.h"

#include <string>
#include <vector>

namespace quietus {
class Sprite;
}

namespace quietus::pubcore {

class I18nElement;
class I18nResourcesManager;

// The chosen language, which is the device's until the player picks one, and the texts that follow it.
class I18nManager final : public BaseManager {
public:
    Ref<I18nResourcesManager> i18NResourcesManager;
    Signal<> onChange;

    void Describe(FieldVisitor& fields) override;

    void SetLanguage(const std::string& code);
    // "EN" when the chosen language has no table.
    std::string GetLanguage() const;
    // Keys are readable English, and stand in for a missing or empty translation.
    std::string GetString(const std::string& key, const Ref<Node>& user = nullptr) const;

    static Ref<Sprite> GetLangSprite(const std::string& code);
    Ref<Sprite> GetCurrentSprite() const;

    void AddElement(I18nElement& element);
    void DelElement(const I18nElement& element);

private:
    void OnCreate() override;
    void InitLanguage();

    std::vector<Ref<I18nElement>> _elements;
};

} // namespace quietus::pubcore
