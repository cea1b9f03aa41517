/*
 * Measures drawing one crowded, synthetic scene offscreen, with the simulation step of each frame
 * included. `CrowdedScene` starts a bare application and fills it from small JSON snippets, each
 * registered as content and instantiated as a template. For every frame the fans are reshaped, the
 * application steps, and then the `Graphics` draws and finishes. The scene is built and one frame
 * is drawn before timing begins.
 */
#include "bench/BenchmarkApplication.h"
#include "platform/content/Content.h"
#include "platform/content/Json.h"
#include "platform/content/Template.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/geometry/Mesh.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace quietus {
namespace {

// A busier picture than any level makes, all of it in view: 300 pieces, 12 animated characters with their fans, and 100
// interface elements.
class CrowdedScene {
public:
    CrowdedScene() {
        Add(R"({"position": [0, 14, -13], "rotation": [47, 0, 0], "Camera": {"clearColor": "#7FB7C9"}})");
        Add(R"({"template": "art/Sun"})");
        AddPieces();
        AddCharacters();
        AddInterface();
    }

    void RunFrame() {
        for (const Ref<MeshRenderer>& fan : _fans) {
            ShapeFan(*fan);
        }
        // The fans take their new shape before the step, so the cost of rebuilding their meshes is
        // in every measured frame.
        _application.RunFrame();
    }

private:
    Ref<Node> Add(const std::string& json, const Ref<Node>& parent = nullptr) {
        // The counter gives each snippet a name of its own, so no two share a content entry.
        const std::string name = fmt::format("bench/{}", _added++);
        Content::Add(name, Json::Parse(json));
        return Template<>(name).Instantiate(parent);
    }

    void AddPiece(const char* model, const char* material, const Vec3& at, const Vec3& size) {
        // Doubled braces are how fmt writes a literal brace; snippets passed to `Add` unformatted
        // use single ones.
        const Ref<Node> piece = Add(fmt::format(
            R"({{"MeshRenderer": {{"model": "art/shapes:{}", "material": "art/materials:{}"}}}})", model, material));
        piece->SetPosition(at);
        piece->SetLocalScale(size);
    }

    // Ten rooms, each of 6 slabs and 24 lengths of wall.
    void AddPieces() {
        for (int room = 0; room < 10; ++room) {
            // Integer arithmetic lays the rooms out two across and five deep, 6 by 4 units each.
            // Room 3 has its corner at x = 0, z = -3. Six slabs of 2 by 2 fill that area exactly.
            const Vec3 corner(room % 2 * 6 - 6, 0.f, room / 2 * 4 - 7);
            for (int slab = 0; slab < 6; ++slab) {
                AddPiece("Slab", "RichFloor", corner + Vec3(slab % 3 * 2 + 1, -0.75f, slab / 3 * 2 + 1),
                         {2.f, 1.5f, 2.f});
            }
            for (int wall = 0; wall < 24; ++wall) {
                // The first 14 lengths run along x and the other 10 along z, 0.4 apart. The z run
                // is at x = 0 in even rooms and 15 * 0.4 = 6 in odd ones, so it falls on the outer
                // sides, x = -6 and x = 6.
                const Vec3 place = wall < 14 ? Vec3(wall, 0.f, 0.f) : Vec3(room % 2 * 15, 0.f, wall - 14);
                AddPiece("Block", "RichWall", corner + WithY(place * 0.4f, 0.6f), {0.4f, 1.2f, 0.4f});
            }
        }
    }

    void AddCharacters() {
        constexpr std::array kKinds{"Guard", "Bomber", "Toxic", "CrazyGunguy", "MachineGunguy", "BonusEnemy"};
        for (int i = 0; i < 12; ++i) {
            const Ref<Node> character = Add(fmt::format(
                R"({{"template": "art/characters/{}", "Outline": {{"color": "danger"}}}})", kKinds[i % kKinds.size()]));
            // Three columns and four rows, each column one unit further along z than the last.
            // Character 5 stands at x = 3, z = 4 - 6 + 2 = 0.
            character->SetPosition(Vec3(i % 3 * 3 - 3, 0.f, i / 3 * 4 - 6 + i % 3));
            character->SetEulerAngles({0.f, 100 * i, 0.f});
            const Ref<Node> fan = Add(
                R"({"position": [0, 0.06, 0], "MeshRenderer": {"material": "art/materials:VisionFan"}})", character);
            _fans.push_back(fan->GetComponent<MeshRenderer>());
            // `ShapeFan` fills the mesh made here, so this must come before the first `RunFrame`.
            _fans.back()->CreateMesh();
        }
    }

    static void ShapeFan(MeshRenderer& fan) {
        constexpr float kRadius = 4.f;
        constexpr int kRays = 36;
        std::vector<Vec3> points{Vec3(0.f)};
        std::vector<int> triangles;
        for (int ray = 0; ray < kRays; ++ray) {
            points.push_back(DirectionOfYaw(static_cast<float>(2 * ray - kRays)) * kRadius);
            if (ray > 0) {
                // Point 0 is the centre and ray n is point n + 1, so each ray after the first
                // closes a triangle with the one before. Ray 1, at -34 degrees, gives 0, 1, 2. The
                // 36 rays span -36 to 34 degrees and make 35 triangles.
                triangles.insert(triangles.end(), {0, ray, ray + 1});
            }
        }
        fan.GetMesh()->SetTriangles(points, triangles);
        fan.OwnMaterial().SetFloat("_Range", kRadius / 2.f);
        fan.OwnMaterial().SetVector("_Center", Vec4(fan.Position(), 0.f));
    }

    void AddInterface() {
        const Ref<Node> canvas = Add(R"({"Canvas": {}})");
        for (int i = 0; i < 100; ++i) {
            const char* content = i % 2 == 0 ? R"("Image": {"sprite": "Money"})" : R"("Text": {"text": "125"})";
            const int row = i / 10;
            // Rows 0 to 4 go from 900 down to 580 and rows 5 to 9 from -900 up to -580, which
            // leaves the middle of the screen free.
            Add(fmt::format(R"({{"rect": {{"at": [{}, {}], "size": 90}}, {}}})", i % 10 * 100 - 450,
                            row < 5 ? 900 - row * 80 : row * 80 - 1300, content),
                canvas);
        }
    }

    // Declared first, so it exists before the constructor adds content and outlives the references
    // in `_fans`.
    BenchmarkApplication _application;
    std::vector<Ref<MeshRenderer>> _fans;
    int _added = 0;
};

void DrawACrowdedScene(benchmark::State& state) {
    CrowdedScene scene;
    const std::unique_ptr<Graphics> graphics = Graphics::Offscreen();
    const auto drawFrame = [&] {
        scene.RunFrame();
        graphics->Draw();
        graphics->Finish();
    };
    drawFrame(); // compiles the shaders
    for ([[maybe_unused]] auto round : state) {
        drawFrame();
    }
    state.counters["drawCalls"] = graphics->DrawCalls();
}
// Real time counts the waiting in `Finish()`, which CPU time would leave out.
BENCHMARK(DrawACrowdedScene)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace quietus
