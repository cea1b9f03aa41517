#pragma once

namespace quietus {

class TypeRegistry;

// The tab bar, the maps, the shop, the popups and the tutorial's finger.
void RegisterMenuTypes(TypeRegistry& types);

} // namespace quietus
