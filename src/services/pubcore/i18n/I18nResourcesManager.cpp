/*
 * Reads the language tables into memory once, on creation, and answers lookups from there. Content
 * names under the tables' folder become language codes, and each code's own table is then
 * completed from its base table. Flags are not kept here but loaded on request.
 */
#include "services/pubcore/i18n/I18nResourcesManager.h"

#include "platform/content/Content.h"
#include "platform/content/Describe.h"
#include "platform/object/Log.h"
#include "platform/ui/Sprite.h"
#include "services/pubcore/AResourcesManager.h"

namespace quietus::pubcore {
namespace {

constexpr std::string_view kTablesFolder = "i18n";

// A table that is refused halts the game, as every text would otherwise show its key.
I18nResourcesManager::Table ReadTable(const std::string& name) {
    AResourcesManager::DebugLog(name);
    return Content::Document(name).As<I18nResourcesManager::Table>();
}

} // namespace

void I18nResourcesManager::OnCreate() {
    for (const std::string& name : Content::List(kTablesFolder)) {
        // The extra 1 skips the slash: "i18n/FR" becomes "FR". A deeper name such as
        // "i18n/base/FR" becomes "base/FR", whose slash marks it as no language of its own.
        const std::string code = name.substr(kTablesFolder.size() + 1);
        if (code.find('/') != std::string::npos) {
            continue;
        }
        Table& table = i18ns[code] = ReadTable(name);
        if (const std::string base = fmt::format("{}/base/{}", kTablesFolder, code); Content::Exists(base)) {
            // merge leaves keys that are already present alone, so the language's own text wins
            // over the base one.
            table.merge(ReadTable(base));
        }
    }
}

Ref<Sprite> I18nResourcesManager::GetSprite(const std::string& code) {
    const std::string name = fmt::format("{}/flags/{}.svg", kTablesFolder, code);
    return Content::HasFile(name) ? Content::Load<Sprite>(name) : nullptr;
}

const I18nResourcesManager::Table* I18nResourcesManager::GetStrings(const std::string& code) const {
    const auto found = i18ns.find(code);
    return found == i18ns.end() ? nullptr : &found->second;
}

std::string I18nResourcesManager::GetString(const std::string& key, const std::string& code,
                                            const Ref<Node>& user) const {
    const Table* table = GetStrings(code);
    // A language without texts returns the key silently; only a gap in a filled table is logged as
    // an error.
    if (!table || table->empty()) {
        return key;
    }
    if (const auto found = table->find(key); found != table->end()) {
        return found->second;
    }
    Log::Error("[VTManager.i18nManager] Couldn't find the {} translation for \"{}\"{}", code, key,
               user ? " at " + user->Path() : "");
    return key;
}

} // namespace quietus::pubcore
