/*
 * Holds two names as an asset, with defaults that stand unless a field visitor replaces them.
 */
#pragma once

#include "platform/content/Asset.h"

#include <string>

namespace quietus {

// Names that the menu needs.
class GameSettings final : public Asset {
public:
    void Describe(FieldVisitor& fields) override;

    // The reference points into this asset, so it must not outlive it.
    const std::string& MainSceneName() const { return _mainSceneName; }
    const std::string& MainMenuMusic() const { return _mainMenuMusic; }

private:
    std::string _mainSceneName = "Main";
    std::string _mainMenuMusic = "MainMenuMusic";
};

} // namespace quietus
