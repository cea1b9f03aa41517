/*
 * Looks up component and asset classes by the names that content gives them, in two separate
 * tables of factories. Adding a name again replaces its entry.
 */
#include "platform/content/TypeRegistry.h"

#include "platform/object/Statics.h"
#include "platform/object/TypeName.h"

namespace quietus {

TypeRegistry& TypeRegistry::Instance() {
    return Statics::Get<TypeRegistry>();
}

const TypeRegistry::ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
    const auto found = _components.find(name);
    return found != _components.end() ? &found->second : nullptr;
}

AssetFactory TypeRegistry::FindAsset(std::string_view name) const {
    const auto found = _assets.find(name);
    return found != _assets.end() ? found->second : nullptr;
}

void TypeRegistry::AddComponent(const std::type_info& type, ComponentFactory factory) {
    _components.insert_or_assign(TypeName(type), ComponentType{&type, factory});
}

// Copies the entry that the class has at this moment, so the class must be added first: at()
// throws std::out_of_range otherwise.
void TypeRegistry::AddAlias(std::string alias, const std::type_info& type) {
    _components.insert_or_assign(std::move(alias), _components.at(TypeName(type)));
}

void TypeRegistry::AddAsset(const std::type_info& type, AssetFactory factory) {
    _assets.insert_or_assign(TypeName(type), factory);
}

} // namespace quietus
