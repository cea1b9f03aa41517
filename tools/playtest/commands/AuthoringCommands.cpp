/*
 * Adds the commands that work on authored content: reporting and mending mirrored scales in a
 * template, ringing the reach of gas trap sounds, and regenerating enemy IDs over the whole
 * campaign. For scales, a dormant copy of the template tells which nodes are mirrored, and mending
 * them then edits the JSON text on disk. The other two work directly on the open scenes and on the
 * mission catalogue.
 */
#include "characters/base/AbstractCharacter.h"
#include "flow/progress/MissionData.h"
#include "flow/progress/MissionsContainer.h"
#include "level/authoring/NegativeScaleFixer.h"
#include "level/hazards/traps/GasTrapComplex.h"
#include "platform/content/Content.h"
#include "platform/content/Json.h"
#include "platform/object/Scenes.h"
#include "platform/render/effects/LineRenderer.h"
#include "playtest/Playtest.h"
#include "playtest/commands/Commands.h"

#include <fstream>
#include <regex>

namespace quietus {
namespace {

constexpr std::string_view kCatalogue = "campaign/Catalogue";
constexpr std::array kSoundRangeRadii{5.f, 16.f}; // world units
constexpr int kWireSides = 48;
constexpr Color kGizmoColor{0.f, 1.f, 0.f, 1.f};

// A copy of the template under a node that is switched off, so that nothing in it wakes up.
class DormantCopy {
public:
    // The holder must be off before the template goes in under it; in the other order, components
    // would wake as they are instantiated.
    explicit DormantCopy(const std::string& name) : _holder(Node::Create("Authoring")) {
        _holder->SetActive(false);
        _fixer = Template<>(name).Instantiate(_holder)->AddComponent<NegativeScaleFixer>();
    }
    // Two copies would share one holder, and each destructor would destroy it.
    DormantCopy(const DormantCopy&) = delete;
    DormantCopy& operator=(const DormantCopy&) = delete;
    ~DormantCopy() { _holder->DestroyNow(); }

    const NegativeScaleFixer& Fixer() const { return *_fixer; }

private:
    Ref<Node> _holder;
    Ref<NegativeScaleFixer> _fixer;
};

// With nothing mirrored it still prints an object, with an empty list.
void PrintMirrored(Playtest& game, const NegativeScaleFixer& fixer) {
    fixer.Print();
    Json::Array names;
    for (const Ref<Node>& node : fixer.MirroredNodes()) {
        names.emplace_back(node->Name());
    }
    game.Print(Json::MakeObject({{"mirrored", names}}));
}

// Edits the text, so that the file keeps its comments and its layout. Answers whether there was anything to change.
bool MakeScalesPositive(const std::filesystem::path& file) {
    std::ifstream in(file);
    const std::string before(std::istreambuf_iterator<char>(in), {});
    // Group 1 holds all that precedes the first minus of a scale, whether that is a single number
    // or a list. A pass removes one minus from each scale, hence the loop: `"scale": [-1, 2, -3]`
    // becomes `[1, 2, -3]`, then `[1, 2, 3]`, and then nothing matches.
    const std::regex firstMinus(R"(("scale"\s*:\s*(\[([^\]-]*,)?\s*)?)-)");
    std::string text = before;
    while (std::regex_search(text, firstMinus)) {
        text = std::regex_replace(text, firstMinus, "$1");
    }
    // An unchanged file is never opened for writing. The flush comes before the test of the
    // stream, so a write that fails on its way to the disk is noticed too.
    if (text != before && !(std::ofstream(file) << text << std::flush)) {
        throw CommandFailure("cannot write " + file.string());
    }
    return text != before;
}

void FixScales(Playtest& game, const std::string& name) {
    const DormantCopy copy(name);
    PrintMirrored(game, copy.Fixer());
    if (copy.Fixer().MirroredNodes().empty()) {
        return;
    }
    copy.Fixer().Fix();
    // A name may point at a part of a template, but the file is that of the whole:
    // `level/hazards/GasTrap:SoundMark` gives `level/hazards/GasTrap.json`. Without a colon,
    // `find` returns `npos` and the whole name is kept. If nodes are mirrored and yet this text
    // has no negative scale, the scale comes from a nested template.
    if (!MakeScalesPositive(Content::PathOf(name.substr(0, name.find(':')) + ".json"))) {
        throw CommandFailure("those scales are written in a template that it uses: fix that one");
    }
}

void PrintCharacters(Playtest& game, const TemplateName& level) {
    Json::Array names;
    // The search runs on the level's prototype, so no level has to be instantiated, and it takes
    // in characters that are switched off.
    for (const auto& character :
         level.PrototypeNode().GetComponentsInChildren<AbstractCharacter>(Search::IncludeInactive)) {
        names.emplace_back(character->GetNode().Name());
    }
    game.Print(Json::MakeObject({{"level", level.Name()}, {"characters", names}}));
}

void RenameEnemies(Playtest& game) {
    MissionsContainer& catalogue = *Content::Load<MissionsContainer>(kCatalogue);
    // Comes before the walk, so that the lists show the levels as they are afterwards.
    catalogue.RegenerageEnemiesIDsOnLevels();
    for (const MissionsGroup& group : catalogue.GetGroups()) {
        for (int mission = 0; mission < group.GetMissionsAmount(); ++mission) {
            for (const LevelDefinition& level : group.GetMissionDefinitions(mission)) {
                PrintCharacters(game, level.LevelPrefab);
            }
        }
    }
}

// Two rings; the third would run through the camera.
void DrawWireSphere(Node& center, float radius) {
    // Each spoke is at right angles to its axis, so turning it sweeps a flat circle of the full
    // radius: one level ring, one upright.
    for (const auto& [axis, spoke] : {std::pair{kUp, kRight}, std::pair{kForward, kUp}}) {
        std::vector<Vec3> ring;
        // Runs to 48 inclusive, in steps of 7.5 degrees: the 49th point falls on the first and
        // closes the ring.
        for (int side = 0; side <= kWireSides; ++side) {
            const float degrees = 360.f * static_cast<float>(side) / kWireSides;
            ring.push_back(center.Position() + AngleAxis(degrees, axis) * spoke * radius);
        }
        const Ref<LineRenderer> line = center.AddComponent<LineRenderer>();
        line->SetPoints(std::move(ring));
        line->SetTint(kGizmoColor);
    }
}

void MarkSoundSources() {
    for (const Ref<GasTrapComplex>& trap : Scenes::FindAll<GasTrapComplex>()) {
        // A trap without a sound source gets no mark. Any other gets one mark with four lines, two
        // rings for each radius.
        if (const std::optional<Vec3> source = trap->SoundSource()) {
            Node& mark = *Template<>("level/hazards/GasTrap:SoundMark").Instantiate(*source);
            for (const float radius : kSoundRangeRadii) {
                DrawWireSphere(mark, radius);
            }
        }
    }
}

} // namespace

void AddAuthoringCommands(CommandTable& table) {
    table.Add("scales print TEMPLATE", [](Playtest& game, const Arguments& arguments) {
        // The temporary copy lives until the end of this statement, so the fixer is valid for as
        // long as the printing needs it.
        PrintMirrored(game, DormantCopy(arguments.Text("TEMPLATE")).Fixer());
    });
    table.Add("scales fix TEMPLATE",
              [](Playtest& game, const Arguments& arguments) { FixScales(game, arguments.Text("TEMPLATE")); });
    table.Add("gizmos", [](Playtest&, const Arguments&) { MarkSoundSources(); });
    table.Add("rename-enemies", [](Playtest& game, const Arguments&) { RenameEnemies(game); });
}

} // namespace quietus
