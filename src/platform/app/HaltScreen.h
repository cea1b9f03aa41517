#pragma once

#include <string>

namespace quietus {

// What a game that `Halt` has stopped shows: why, QUIT, and MENU where the menu can load. The interface's
// immediate-mode pass draws it, as that needs no content, and the refusal may be of the interface's own files.
class HaltScreen {
public:
    // At launch. MENU goes to that scene once the game has been there, unless that is the scene that halted; none
    // leaves only QUIT.
    static void Open(std::string menuScene);
    // After each scene load.
    static void NoteScene();
};

} // namespace quietus
