/*
 * Draws small scenes offscreen and checks them by the colour of chosen pixels or by the number of
 * draw calls. The fixture sets up a camera, a sun and a floor before a test body runs, and the
 * tests add nodes to that stage. ColorAt links the two sides: it takes a world point, takes a new
 * picture and returns the colour where the main camera shows that point.
 */
#include "platform/object/EnumNames.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/geometry/Mesh.h"
#include "platform/ui/RawImage.h"
#include "support/PlatformTest.h"

#include <fmt/core.h>

namespace quietus {
namespace {

// Real frames, drawn with no display: a plain floor under a blue sky, lit from the left.
class Drawing : public PlatformTest {
protected:
    void SetUp() override {
        Devices().size = {180, 320};
        PlatformTest::SetUp();
        BuildStage();
    }

    void BuildStage() {
        Spawn(R"({"position": [0, 10, -10], "rotation": [45, 0, 0], "Camera": {"clearColor": "#0000FF"}})");
        // Turned 90 degrees and tipped 45 down, the light travels towards +x, so a block 3 high
        // throws a shadow 3 long to its right.
        _sun = Spawn(R"({"rotation": [45, 90, 0], "Light": {}})")->GetComponent<Light>();
        Spawn(R"({"position": [0, -0.5, 0], "scale": [6, 1, 8],
                  "MeshRenderer": {"model": "art/shapes:Slab", "material": {"role": "Floor", "color": "#808080"}}})");
    }

    Ref<Node> SpawnBlock(const Vec3& at, const Vec3& size) {
        const Ref<Node> block = Spawn(R"({"MeshRenderer": {"model": "art/shapes:Block"}})");
        block->SetPosition(at);
        block->SetLocalScale(size);
        return block;
    }

    Rgba8 ColorAt(const Vec3& world) {
        const Pixels shot = _graphics->Screenshot();
        const IntVec2 pixel(Camera::Main()->WorldToScreenPoint(world));
        // Screen points count y from the bottom and the picture counts rows from the top: y 0 of a
        // picture 320 high is row 319.
        return shot.At(pixel.x, shot.size.y - 1 - pixel.y);
    }

    static constexpr Rgba8 kRed{255, 0, 0, 255};
    static constexpr Rgba8 kSky{0, 0, 255, 255};

    std::unique_ptr<Graphics> _graphics = Graphics::Offscreen();
    Ref<Light> _sun;
};

TEST_F(Drawing, ShadowsDarkenTheFloorOnceAndNeverTheVoid) {
    const Rgba8 sunlit = ColorAt({2.5f, 0.f, 0.f});
    // The block ends at x 1.5 and is 3 high, so its shadow runs to 4.5, over the sample at 2.5 and
    // on past the floor's edge.
    SpawnBlock({1.f, 1.5f, 0.f}, {1.f, 3.f, 2.f});
    const Rgba8 shaded = ColorAt({2.5f, 0.f, 0.f});
    EXPECT_LT(shaded[0], sunlit[0] - 20);

    // This shadow, from 0.5 to 3.5, overlaps the first at the sample, which must not darken twice.
    SpawnBlock({0.f, 1.5f, 0.f}, {1.f, 3.f, 2.f});
    EXPECT_EQ(ColorAt({2.5f, 0.f, 0.f}), shaded);
    EXPECT_EQ(ColorAt({3.7f, 0.f, 0.f}), kSky);

    // The sample at -2 lies on the lit side of both blocks, so any green left there would be light
    // that ignores the sun's tint.
    _sun->SetTint({1.f, 0.f, 0.f});
    EXPECT_EQ(ColorAt({-2.f, 0.f, 0.f})[1], 0);
}

TEST_F(Drawing, FogSwallowsWhatSinksUnlessABlockLiftsIt) {
    const Ref<Node> sunken = SpawnBlock({0.f, -5.5f, -2.f}, Vec3(1.5f));
    EXPECT_EQ(ColorAt(sunken->Position()), kSky);

    PropertyBlock block;
    block.SetColor("_FogColor", {1.f, 0.f, 0.f});
    sunken->GetComponent<MeshRenderer>()->SetPropertyBlock(block);
    EXPECT_EQ(ColorAt(sunken->Position()), kRed);

    block.SetFloat("_FogHeight", -10000.f);
    sunken->GetComponent<MeshRenderer>()->SetPropertyBlock(block);
    // Blue sky and red fog both lack green, so a high value here can only be the block's own
    // surface.
    EXPECT_GT(ColorAt(sunken->Position())[1], 128);
}

TEST_F(Drawing, AnOutlinedFigureShowsThroughAWallAndOnlyThere) {
    const Ref<Node> figure = Spawn(R"({"position": [0, 0.6, 0], "MeshRenderer": {"model": "art/shapes:Ball"},
                                       "Outline": {"silhouette": {"color": "#FF0000"}}})");
    EXPECT_NE(ColorAt(figure->Position()), kRed);
    // The line from the camera to the figure's centre meets this wall about 2 up, within its
    // height of 3.
    SpawnBlock({0.f, 1.5f, -1.5f}, {3.f, 3.f, 0.5f});
    EXPECT_EQ(ColorAt(figure->Position()), kRed);
    figure->SetActive(false);
    EXPECT_NE(ColorAt(figure->Position()), kRed);
}

TEST_F(Drawing, BlocksOfAnySizeShareCallsAndUnseenOnesCostNone) {
    _graphics->Draw();
    const int stageCalls = _graphics->DrawCalls();
    // Far outside the view, and a ball because its different model could not hide in the blocks'
    // shared call if it were drawn.
    Spawn(R"({"position": [100, 1, 0], "MeshRenderer": {"model": "art/shapes:Ball"}})");
    for (int i = 1; i <= 20; ++i) {
        SpawnBlock({0.f, 0.5f, 0.f}, Vec3(0.1f * static_cast<float>(i)));
    }
    _graphics->Draw();
    EXPECT_EQ(_graphics->DrawCalls(), stageCalls + 2); // the blocks, and their shadows
}

TEST_F(Drawing, WhatLiesOrReachesBeyondTheWorldIsNotDrawn) {
    _graphics->Draw();
    const int stageCalls = _graphics->DrawCalls();
    const Ref<Node> stray = SpawnBlock({0.f, 0.5f, 0.f}, Vec3(1.f));
    // The first row surrounds the camera, so being out of view cannot be what drops it. The second
    // shows that a negative scale counts by its reach.
    for (const auto& [place, size] : std::vector<std::pair<Vec3, Vec3>>{
             {{0.f, 0.5f, 0.f}, Vec3(1e30f)}, {{0.f, 0.5f, 0.f}, {1.f, -2e5f, 1.f}}, {{0.f, 1e20f, 0.f}, Vec3(1.f)}}) {
        stray->SetPosition(place);
        stray->SetLocalScale(size);
        _graphics->Draw();
        EXPECT_EQ(_graphics->DrawCalls(), stageCalls) << size.x << " " << place.y;
    }
}

TEST_F(Drawing, AMeshMadeByCodeFollowsItsChangesAcrossARelaunch) {
    for (int launch = 0; launch < 2; ++launch) {
        const Ref<Node> fan = Spawn(
            R"({"position": [0, 0.1, 0], "MeshRenderer": {"material": {"shading": "Unlit", "color": "#FF0000"}}})");
        Mesh& mesh = fan->GetComponent<MeshRenderer>()->CreateMesh();
        mesh.SetTriangles(std::array{Vec3(0.f), kForward * 3.f, kRight * 3.f}, std::array{0, 1, 2});
        EXPECT_EQ(ColorAt({1.f, 0.1f, 1.f}), kRed);
        // The first triangle holds (1, 1), as 1 + 1 is less than 3. This one is its mirror image
        // in x, with the corners reordered to keep the same winding.
        mesh.SetTriangles(std::array{Vec3(0.f), kRight * -3.f, kForward * 3.f}, std::array{0, 1, 2});
        EXPECT_NE(ColorAt({1.f, 0.1f, 1.f}), kRed);
        EXPECT_EQ(ColorAt({-1.f, 0.1f, 1.f}), kRed);
        Relaunch();
        // The stage must be built again after a relaunch, while _graphics lives on in the fixture
        // and draws the second pass too.
        BuildStage();
    }
}

TEST_F(Drawing, EveryPatternAndShadingCompiles) {
    const auto draw = [this](const char* key, const std::string& value) {
        Spawn(fmt::format(R"({{"MeshRenderer": {{"model": "art/shapes:Ball", "material": {{"{}": "{}"}}}}}})", key,
                          value));
        EXPECT_NO_THROW(_graphics->Draw()) << value;
    };
    for (const EnumEntry& pattern : EnumEntries<Pattern>()) {
        draw("pattern", pattern.name);
    }
    for (const EnumEntry& shading : EnumEntries<Shading>()) {
        draw("shading", shading.name);
    }
}

TEST_F(Drawing, PortraitsAndStudioCamerasReachTheInterfaceUpright) {
    AddContent("Lamp", R"({"layer": "Preview", "MeshRenderer": {"material": "art/materials:Unlit", "model": {"pieces": [
        {"box": 1, "at": [0, 0.5, 0], "color": "#FF0000"}, {"box": 1, "at": [0, -0.5, 0], "color": "#00FF00"}]}}})");
    const Ref<Node> studio = Spawn(R"({"position": 1000, "children": [{"template": "Lamp"},
        {"name": "Lens", "position": [0, 0, -3], "Camera": {"pictureSize": 600}}]})");
    for (const char* image : {R"("Image": {"sprite": "portrait:Lamp"})", R"("RawImage": {})"}) {
        const Ref<Node> canvas =
            Spawn(fmt::format(R"({{"Canvas": {{}}, "children": [{{"rect": {{"size": 600}}, {}}}]}})", image));
        if (const Ref<RawImage> raw = canvas->GetComponentInChildren<RawImage>()) {
            raw->SetCamera(studio->GetComponentInChildren<Camera>());
        }
        RunFrames();
        const Pixels shot = _graphics->Screenshot();
        // The middle of the 180 by 320 picture is row 160, so the samples lie 15 above and 15
        // below it, and an upside-down image would swap red and green.
        EXPECT_EQ(shot.At(90, 145), kRed) << image;
        EXPECT_EQ(shot.At(90, 175), (Rgba8{0, 255, 0, 255})) << image;
        // If it stayed, this canvas could show through and pass the check meant for the next one.
        canvas->DestroyNow();
    }
}

} // namespace
} // namespace quietus
