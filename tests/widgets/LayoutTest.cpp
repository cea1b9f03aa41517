/*
 * Checks where the interface places and paints its nodes, with expected values worked out by hand.
 * The 540 x 960 surface holds 1080 x 1920 canvas units, with pixel coordinates growing right and
 * up from the bottom left. Some tests read the rectangle of a node, while others take the box
 * around the painted vertices, which also shows clipping, text and the camera.
 */
#include "platform/content/Content.h"
#include "platform/content/Template.h"
#include "platform/device/Surface.h"
#include "platform/object/Halt.h"
#include "platform/render/flat/DrawList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Text.h"
#include "widgets/InterfaceTest.h"

namespace quietus {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using Layout = InterfaceTest;

// Sizes and offsets are halved into pixels. The second case is 100 x 50 pixels around the centre
// (270, 480), hence 220 to 320 and 455 to 505. The four margins run left, top, right, bottom: 20,
// 40, 60 and 80 units leave 10, 20, 30 and 40 pixels. In the last case the anchor is at (135, 480)
// and the pivot makes that the top left corner.
TEST_F(Layout, AnchorsPlaceRectanglesOnTheSurface) {
    const std::vector<std::pair<std::string_view, Rect>> cases{
        {R"({})", {{0, 0}, {540, 960}}},
        {R"({"size": [200, 100]})", {{220, 455}, {320, 505}}},
        {R"({"anchor": "TopRight", "at": [-40, -40], "size": [200, 100]})", {{420, 890}, {520, 940}}},
        {R"({"anchor": "BottomWide", "size": [0, 100], "margin": 40})", {{20, 0}, {520, 50}}},
        {R"({"margin": [20, 40, 60, 80]})", {{10, 40}, {510, 940}}},
        {R"({"anchor": [0.25, 0.5], "pivot": [0, 1], "size": [100, 100]})", {{135, 430}, {185, 480}}},
    };
    for (const auto& [rect, expected] : cases) {
        Show(fmt::format(R"({{"name": "A", "active": false, "rect": {}}})", rect));
        EXPECT_EQ(PixelsOf("A"), expected) << rect;
    }
}

TEST_F(Layout, ATallerPhoneAddsHeightAtTheSameScale) {
    // The host outlasts the application, so the new size is in place when the relaunch begins.
    Devices().size = {540, 1260};
    Relaunch();
    Show(R"({"name": "A", "rect": {"anchor": "Top", "size": [1080, 200]}})");
    EXPECT_EQ(PixelsOf("A"), (Rect{{0, 1160}, {540, 1260}}));
}

TEST_F(Layout, TheNodeAndItsRectangleAgreeThroughMovesResizesCopiesAndReparenting) {
    Show(R"({"name": "Box", "rect": {"size": [400, 400]}, "children": [
                {"name": "A", "rect": {"anchor": "Right", "at": [-20, 0], "size": [100, 100]}}]},
            {"name": "Elsewhere", "rect": {}})");
    auto& rect = Get<RectTransform>("A");
    // A move in pixels is doubled into canvas units: (-10, 5) adds (-20, 10) to the offset (-20,
    // 0).
    At("A").Translate({-10.f, 5.f, 0.f});
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(-40, 10));

    // The box now ends 150 pixels right of the centre, at 420. Its child keeps the offset of -40
    // units, or 20 pixels, and so ends at 400.
    Get<RectTransform>("Box").SetWidth(600.f);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(-40, 10));
    const Rect place = PixelsOf("A");
    EXPECT_EQ(place.max.x, 400.f);

    EXPECT_EQ(RectTransform::WorldAreaOf(*Templates::Clone(At("A"), At("Box"))), place);
    // The new parent has another rectangle, so keeping the place on the screen means that the
    // offset has to change.
    rect.GetNode().SetParent(At("Elsewhere"), Keep::World);
    EXPECT_EQ(RectTransform::WorldAreaOf(rect.GetNode()), place);
}

TEST_F(Layout, ARowSharesItsRoomIgnoresScaleAndClosesGaps) {
    Show(R"({"name": "Row", "rect": {"size": [1000, 200]}, "RowLayout": {"spacing": 20, "padding": 40}, "children": [
                {"name": "A", "scale": 0, "rect": {"size": [100, 100]}},
                {"name": "B", "rect": {}},
                {"name": "C", "rect": {"size": [200, 60]}}]})");
    // B has no size and takes what is left: 1000 units less 80 of padding, 40 of spacing, 100 for
    // A and 200 for C is 580, or 290 pixels. A keeps its room although its scale is zero.
    EXPECT_EQ(PixelsOf("B"), (Rect{{100, 450}, {390, 510}}));
    EXPECT_EQ(PixelsOf("C"), (Rect{{400, 465}, {500, 495}}));

    At("C").Translate({0.f, 7.f, 0.f});
    RunFrames();
    EXPECT_EQ(MiddleOf("C").y, 487.f) << "an animation is left alone while the layout stands";

    // A and C now need 50 + 10 + 100 pixels, centred from 190 to 350, which puts C at 250. The new
    // layout also takes back the 7 pixels that C was moved by.
    At("B").SetActive(false);
    RunFrames();
    EXPECT_EQ(PixelsOf("C"), (Rect{{250, 465}, {350, 495}}));
}

// Two cells and their spacing take 420 of the 460 units, so the third wraps and is centred in a
// second row. The grid is then 220 high, and with the last child the column is 320. The outer
// height depends on the inner one, yet both must be right after the single frame that `Show` runs.
TEST_F(Layout, NestedGroupsFitTheirContentWithinOneFrame) {
    Show(R"({"name": "Column", "rect": {"anchor": "Top", "size": [460, 0]}, "ColumnLayout": {"fitHeight": true},
             "children": [
                {"name": "Grid", "rect": {"anchor": "Wide"},
                 "GridLayout": {"cell": [200, 100], "spacing": 20, "fitHeight": true},
                 "children": [{"rect": {}}, {"rect": {}}, {"name": "Third", "rect": {}}]},
                {"name": "Last", "rect": {"size": [100, 100]}}]})");
    EXPECT_EQ(Get<RectTransform>("Column").Height(), 320.f);
    EXPECT_EQ(PixelsOf("Third"), (Rect{{220, 850}, {320, 900}}));
    EXPECT_EQ(PixelsOf("Last").max.y, 850.f);
}

// The box around all that would be drawn now.
Rect PaintedPixels() {
    DrawList list;
    Interface::Paint(list);
    // Starts inside out, so the first vertex sets both corners. If nothing is drawn it stays that
    // way, which the camera test reads as empty.
    Rect painted{Vec2(1e9f), Vec2(-1e9f)};
    for (const FlatVertex& vertex : list.Vertices()) {
        painted = {glm::min(painted.min, Vec2(vertex.position)), glm::max(painted.max, Vec2(vertex.position))};
    }
    return painted;
}

TEST_F(Layout, TextWrapsAndShrinksToStayInsideItsRectangle) {
    constexpr float kOverhang = 4.f; // pixels: accents, outline and shadow
    for (const char* wrap : {"false", "true"}) {
        Show(fmt::format(R"({{"name": "A", "rect": {{"size": [300, 120]}}, "Text": {{"wrap": {},
            "text": "Größere <color=gold>Datenschutzerklärung</color> für 500 <icon=Money> 🎉 à côté"}}}})",
                         wrap));
        const Rect room{PixelsOf("A").min - kOverhang, PixelsOf("A").max + kOverhang};
        const Rect painted = PaintedPixels();
        EXPECT_EQ(painted.Intersection(room), painted) << wrap;
        // Staying inside is not enough, as text shrunk to a speck would do that too.
        EXPECT_GT(painted.Width(), 0.8f * room.Width()) << wrap;
        // The painted box covers all canvases, so the first text must be gone before the second is
        // measured.
        _canvas->DestroyNow();
    }
}

// A refusal may quote a long value whole; the halt screen still shows it all, on the screen.
TEST_F(Layout, TheHaltScreenShowsALongReasonWithinTheScreen) {
    const std::string value(300, 'x');
    Halt::Report(ContentError(fmt::format(R"(ui/kit/Dim.json: Image.color: "#{}" is no colour)", value)), "a test");
    RunFrames();
    const Rect painted = PaintedPixels();
    EXPECT_EQ(painted.Intersection({Vec2(0.f), Surface::Size()}), painted);
    // Claims the reported error, which would otherwise fail the test in `TearDown`.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(value)));
}

// The image is 400 pixels wide, so the 100 pixel mask alone sets the first box. A quarter of a
// radial fill then leaves the part from the centre (270, 480) to the mask's top right corner.
TEST_F(Layout, MasksAndFillsCutWhatIsDrawn) {
    Show(R"({"name": "Mask", "rect": {"size": [200, 200]}, "Mask": {}, "children": [
                {"name": "A", "rect": {"size": [800, 800]}, "Image": {"fillFrom": "Radial"}}]})");
    const auto expectPainted = [](Vec2 low, Vec2 high) {
        EXPECT_LT(Distance(PaintedPixels().min, low) + Distance(PaintedPixels().max, high), 0.01f);
    };
    expectPainted({220, 430}, {320, 530});
    Get<Image>("A").SetFillAmount(0.25f);
    expectPainted({270, 480}, {320, 530});
}

TEST_F(Layout, AWorldLabelIsDrawnWhereTheCameraSeesItAndNotFromBehind) {
    Spawn(R"({"Camera": {}, "position": [0, 0, -10]})");
    // Turned by 90 degrees, flat text would be seen edge on; the width expected below holds if the
    // label faces the camera regardless.
    const Ref<Node> label =
        Spawn(R"({"template": "ui/kit/WorldLabel", "rotation": [0, 90, 0], "Text": {"text": "HHH"}})");
    EXPECT_LT(Distance(PaintedPixels().Center(), Vec2(270, 480)), 3.f);
    EXPECT_GT(PaintedPixels().Width(), 50.f);

    // One unit behind the camera, which stands at -10.
    label->SetPosition({0.f, 0.f, -11.f});
    EXPECT_TRUE(PaintedPixels().IsEmpty());
}

TEST_F(Layout, TheWholeKitLoadsAndBatches) {
    for (const std::string& name : Content::List("ui/kit")) {
        Content::Check(name);
    }
    Template<>("ui/Gallery").Instantiate();
    DrawList list;
    Interface::Paint(list);
    // Bounds the draw runs of the whole gallery, so a kit piece that breaks up batching shows up
    // here.
    EXPECT_LE(list.Runs().size(), 20U);
}

} // namespace
} // namespace quietus
