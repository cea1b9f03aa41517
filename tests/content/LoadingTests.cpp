#include "app/Game.h"
#include "platform/content/Content.h"
#include "support/PlatformTest.h"

#include <fstream>

namespace quietus {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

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

// A guard whose model has lost its animator is refused by name, and so is a level that places one, before any of it
// runs.
TEST_F(AllContent, RefusesAGuardWhoseModelLacksItsAnimator) {
    std::ifstream text(Content::PathOf("art/characters/Guard.json"));
    Json model = Json::Parse(std::string(std::istreambuf_iterator<char>(text), {}));
    ASSERT_TRUE(model.Erase("Animator"));
    Content::Add("art/characters/Guard", std::move(model));

    const std::string refusal =
        "characters/enemies/Guard.json: DefaultEnemy: it needs an Animator on its node or below";
    for (const char* file : {"characters/enemies/Guard", "levels/rooms/Lasers"}) {
        EXPECT_THAT([&] { Content::Check(file); }, ThrowsMessage<ContentError>(HasSubstr(refusal))) << file;
    }
    EXPECT_NO_THROW(Content::Check("art/characters/Guard")); // a portrait has no need of one
}

} // namespace
} // namespace quietus
