#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace quietus {

// The game halts where it stands once content that it cannot go on without is refused: a file read at launch, a scene
// being loaded, or one that the code of a scene reads. It halts at the first such refusal; the world then stands
// still, and `Application` says why on a screen of its own, with a way out. Other errors are only logged, as ever.
class Halt {
public:
    // Logs the error as a caught exception, and halts the game if it is a refusal of content. `scene` is the one that
    // needed what was refused: the active one, unless it is one being loaded.
    static void Report(const std::exception& error, std::string_view where, std::string_view scene = {});

    static bool IsHalted();
    // The first refusal's message, which names the file and the field.
    static const std::string& Reason();
    // The scene that needed what was refused, or none for a refusal at launch.
    static const std::string& Scene();

    // Once the game has gone somewhere that may work.
    static void Lift();
};

// As `Guarded`, for code whose refusal of content halts the game: the game's own, wherever the platform runs it.
template <class Function>
bool GuardedHalting(std::string_view where, Function&& function, std::string_view scene = {}) {
    try {
        function();
        return true;
    } catch (const std::exception& error) {
        Halt::Report(error, where, scene);
        return false;
    }
}

} // namespace quietus
