#pragma once

#include "services/pubcore/BaseManager.h"

#include <map>
#include <string>

namespace quietus {
class Sprite;
}

namespace quietus::pubcore {

// The language tables: "i18n/<CODE>", filled up from the optional "i18n/base/<CODE>". Each is one flat JSON object from
// key to text. A broken table is logged, and what it held reads as its keys.
class I18nResourcesManager final : public BaseManager {
public:
    using Table = std::map<std::string, std::string>;

    std::map<std::string, Table> i18ns; // by language code

    // The flag; null when there is none.
    static Ref<Sprite> GetSprite(const std::string& code);

    int ExecutionOrder() const override { return kResourcesOrder; }

    // Null for a language without a table.
    const Table* GetStrings(const std::string& code) const;
    // The key itself when there is no translation. `user` is named if that is an error.
    std::string GetString(const std::string& key, const std::string& code, const Ref<Node>& user = nullptr) const;

private:
    void OnCreate() override;
};

} // namespace quietus::pubcore
