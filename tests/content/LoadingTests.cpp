#include "app/Game.h"
#include "platform/content/Content.h"
#include "support/PlatformTest.h"

namespace quietus {
namespace {

class AllContent : public PlatformTest {
protected:
    GameDefinition Game() const override {
        GameDefinition game;
        game.registerTypes = RegisterGameTypes;
        return game;
    }
};

// Every asset, template and scene: an unknown field, a wrong type or a dangling reference fails with its file and
// place.
TEST_F(AllContent, Loads) {
    std::vector<std::string> files = Content::List();
    // Translations are flat tables, which have tests of their own.
    std::erase_if(files, [](const std::string& file) { return file.starts_with("i18n/"); });
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        try {
            Content::Check(file);
        } catch (const std::exception& error) {
            ADD_FAILURE() << file << ": " << error.what();
        }
    }
}

} // namespace
} // namespace quietus
