/*
 * Checks which visitors each kind of trigger catcher reports. Visit puts a character into a zone,
 * takes it out again and returns the events heard as a string; the test compares these strings
 * with a table of catchers and visitors.
 */
#include "app/Game.h"
#include "characters/base/AbstractCharacter.h"
#include "level/triggers/CharacterTriggerCatchers.h"
#include "support/PlatformTest.h"

namespace quietus {
namespace {

// The least that counts as a character.
class Visitor final : public AbstractCharacter {
public:
    // Set by Visit before the first frame runs, so a catcher never meets a half-made visitor.
    bool isPlayer = false;

    bool IsPlayer() const override { return isPlayer; }
    Ref<const EnemyData> GetEnemyData() const override { return nullptr; }
    bool TakeDamage(float, DamageTypes, const CharacterDamageInfo&, const Vec3&) override { return false; }
    void Heal(float) override {}
    void CreateAttackedBloodParticle(const Quat&) override {}
    bool SetDragging(bool) override { return false; }
};

class TriggerCatchers : public PlatformTest {
protected:
    GameDefinition Game() const override {
        GameDefinition game;
        game.registerTypes = RegisterGameTypes;
        return game;
    }

    // '+' for each enter and '-' for each exit that the catcher reports of one visit.
    std::string Visit(std::string_view catcherClass, std::string_view who) {
        const Ref<Node> zone = Spawn(
            fmt::format(R"({{"layer": "Trigger", "BoxCollider": {{"isTrigger": true}}, "{}": {{}}}})", catcherClass));
        std::string heard;
        // Found through the shared base type, so one helper serves all three catchers.
        const auto catcher = zone->GetComponent<CharacterTriggerCatcher>();
        catcher->OnCharacterEntered.Connect(zone, [&](AbstractCharacter&) { heard += '+'; });
        catcher->OnCharacterExit.Connect(zone, [&](AbstractCharacter&) { heard += '-'; });

        // The limb has its collider on a child while the character sits on the parent. It counts
        // as a living player, so its silence comes from the collider's place alone.
        const Ref<Node> node = Spawn(who == "limb" ? R"({"layer": "Player", "children": [{"CapsuleCollider": {}}]})"
                                                   : R"({"layer": "Player", "CapsuleCollider": {}})");
        const Ref<Visitor> visitor = node->AddComponent<Visitor>();
        visitor->isPlayer = who != "enemy";
        // The state is set before any frame runs, so the visitor enters already dead or hidden.
        if (who == "dead player") {
            visitor->Kill({}, false);
        } else if (who == "hidden player") {
            visitor->SetEnteredToHidePlace(true, {});
        }
        RunFrames(3);
        node->SetPosition({5, 0, 0});
        RunFrames(3);
        // Both nodes go before the function returns, so the next visit starts afresh and nothing
        // writes to the local string any more.
        node->DestroyNow();
        zone->DestroyNow();
        return heard;
    }
};

TEST_F(TriggerCatchers, EachReportsOnlyItsOwnVisitors) {
    // The order matches the columns of the table below.
    const std::array visitors{"player", "hidden player", "dead player", "enemy", "limb"};
    // For a hidden player the enemy catcher reports the exit without an enter, so its listeners
    // have to accept an exit on its own.
    for (const auto& [catcher, expected] : std::vector<std::pair<std::string, std::array<std::string, 5>>>{
             {"ButtonTriggerCatcher", {"+-", "+-", "+-", "+-", ""}},
             {"DoorTriggerCatcher", {"+-", "+-", "", "", ""}},
             {"EnemyTriggerCatcher", {"+-", "-", "", "", ""}},
         }) {
        for (std::size_t i = 0; i < visitors.size(); ++i) {
            EXPECT_EQ(Visit(catcher, visitors.at(i)), expected.at(i)) << catcher << ", " << visitors.at(i);
        }
    }
}

} // namespace
} // namespace quietus
