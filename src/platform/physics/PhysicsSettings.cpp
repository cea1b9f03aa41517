/*
 * Loads gravity and the layer pairs, and expands the pairs into the table that `TouchedBy` reads.
 */
#include "platform/physics/PhysicsSettings.h"

#include "platform/content/Describe.h"

namespace quietus {

void PhysicsSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _gravity, _contacts);
}

void PhysicsSettings::OnLoaded() {
    for (const auto& [name, others] : _contacts) {
        const Layer layer = Layer::Named(name);
        _touched.at(layer.index).bits |= others.bits;
        for (int other = 0; other < Layer::kMaxCount; ++other) {
            if (others.Contains({other})) {
                // Mirrors the pair: if layer 2 lists layer 5, then 5 touches 2 as well.
                _touched.at(other).bits |= LayerMask::Of(layer).bits;
            }
        }
    }
}

} // namespace quietus
