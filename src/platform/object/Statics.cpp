#include "platform/object/Statics.h"

#include <vector>

namespace quietus {
namespace {

std::vector<void (*)()>& Destroyers() {
    // Never destroyed, so that a reset is safe at any point of the process's exit.
    static auto* const kDestroyers = new std::vector<void (*)()>();
    return *kDestroyers;
}

} // namespace

void Statics::AtReset(void (*destroy)()) {
    Destroyers().push_back(destroy);
}

void Statics::Reset() {
    while (!Destroyers().empty()) {
        const auto destroy = Destroyers().back();
        Destroyers().pop_back();
        destroy();
    }
}

} // namespace quietus
