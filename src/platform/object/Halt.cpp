/*
 * Logs errors and remembers the first refusal of content, with its message and scene, until `Lift`
 * clears it.
 */
#include "platform/object/Halt.h"

#include "platform/content/Content.h"
#include "platform/object/Log.h"
#include "platform/object/Scenes.h"
#include "platform/object/Statics.h"

namespace quietus {
namespace {

struct HaltState {
    bool isHalted = false;
    std::string reason;
    std::string scene;
};

} // namespace

void Halt::Report(const std::exception& error, std::string_view where, std::string_view scene) {
    Log::Exception(error, where);
    HaltState& state = Statics::Get<HaltState>();
    // Later refusals are logged but do not replace the first, so `Reason` and `Scene` go on
    // telling of the same failure.
    if (!state.isHalted && dynamic_cast<const ContentError*>(&error)) {
        // An empty `scene` falls back on the active one.
        state = {true, error.what(), std::string(scene.empty() ? Scenes::ActiveName() : scene)};
        Log::Info("The game halts, as content that it cannot do without is refused");
    }
}

bool Halt::IsHalted() {
    return Statics::Get<HaltState>().isHalted;
}

const std::string& Halt::Reason() {
    return Statics::Get<HaltState>().reason;
}

const std::string& Halt::Scene() {
    return Statics::Get<HaltState>().scene;
}

void Halt::Lift() {
    Statics::Get<HaltState>() = {};
}

} // namespace quietus
