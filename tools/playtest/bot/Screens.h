#pragma once

#include <functional>
#include <string_view>

namespace quietus {

class Playtest;

// The bot's way through the interface. It knows no sequence of screens, only which buttons lead onward, and taps the
// best one that a finger could reach. It takes what is free, opens its boxes, buys the abilities and upgrades that it
// can afford, and chooses to watch an ad only to revive.
class Screens {
public:
    explicit Screens(Playtest& game) : _game(game) {}

    // From anywhere. These throw `CommandFailure`, naming the buttons on offer, when they get nowhere.
    void GoToLevel();
    void GoToMenu();

    // One tap, and a short wait.
    void TapOnward();
    // Whether a control whose path ends so can be tapped.
    static bool Offers(std::string_view name);

private:
    void TapOnwardUntil(const std::function<bool()>& hasArrived, std::string_view where);
    bool TapBestButton();
    void ThrowAtMarker();

    Playtest& _game;
    int _shoppingTaps = 0;
};

} // namespace quietus
