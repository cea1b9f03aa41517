// What the screens' code relies on in the three canvases, without checking it at run time.
#include "menus/MenuTest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/meta/boxes/BoxOpenPanel.h"
#include "ui/meta/skins/SkinInfoPanel.h"
#include "ui/meta/skins/SkinListPanel.h"
#include "ui/screens/canvases/MetaCanvas.h"
#include "ui/screens/hud/TasksPanel.h"
#include "ui/screens/hud/TotalCoinsText.h"
#include "ui/screens/popups/ExchangePanel.h"
#include "ui/screens/popups/RateUsPanel.h"

namespace quietus {
namespace {

using ScreenRules = MenuTest;

TEST_F(ScreenRules, PanelsRestAtTheOriginAndThoseThatListenWhileHiddenHaveACanvas) {
    LaunchMenu();
    for (const char* name : {"ui/canvases/MenuCanvas", "ui/canvases/GameplayCanvas", "ui/canvases/MetaCanvas"}) {
        // Looks at the prototype, where panels lie as they were laid out, before any screen code
        // has moved or hidden them.
        const Node& canvas = Template<>(name).PrototypeNode();
        // Inactive panels are included, as a panel may well rest switched off and would otherwise
        // go unchecked.
        for (const Ref<Panel>& panel : canvas.GetComponentsInChildren<Panel>(Search::IncludeInactive)) {
            SCOPED_TRACE(panel->GetNode().Path());
            const bool hasCanvas = static_cast<bool>(panel->GetComponent<Canvas>());
            EXPECT_EQ(panel->GetNode().LocalPosition(), Vec3(0.f));
            // Reads as a condition: a panel of one of these three types must have its own Canvas,
            // and for others either is fine.
            EXPECT_TRUE(hasCanvas ||
                        !(panel.As<ExchangePanel>() || panel.As<SkinListPanel>() || panel.As<SkinInfoPanel>()));
            // The opposite rule for this panel, which relies on its node being switched off and so
            // may not have a Canvas of its own.
            EXPECT_FALSE(hasCanvas && panel.As<BoxOpenPanel>()) << "it tidies up by being deactivated";
        }
    }
}

TEST_F(ScreenRules, RateUsAndTheCountersOutlastTheMetaPanels) {
    LaunchMenu();
    MetaCanvas& meta = Service<MetaCanvas>();
    // A node is active in the hierarchy only if its ancestors are, so neither the rating popup nor
    // the money counter may be placed under what is switched off here.
    meta.SetActiveMetaPanel(false);
    meta.ShowRateUsPanel({});
    EXPECT_TRUE(Find<RateUsPanel>().GetNode().IsActiveInHierarchy());
    EXPECT_TRUE(meta.MoneyPanel()->GetNode().IsActiveInHierarchy());
}

// Whatever stands behind a counter, an exit sign above all, would read through it as stray letters.
TEST_F(ScreenRules, TheCountersHideWhatLiesBehindThem) {
    LaunchMenu();
    std::vector<Ref<Node>> counters;
    for (const char* name : {"ui/canvases/MenuCanvas", "ui/canvases/GameplayCanvas", "ui/canvases/MetaCanvas"}) {
        const Node& canvas = Template<>(name).PrototypeNode();
        for (const Ref<TotalCoinsText>& counter :
             canvas.GetComponentsInChildren<TotalCoinsText>(Search::IncludeInactive)) {
            counters.push_back(&counter->GetNode());
        }
        for (const Ref<TasksPanel>& counter : canvas.GetComponentsInChildren<TasksPanel>(Search::IncludeInactive)) {
            counters.push_back(&counter->GetNode());
        }
    }
    // The level display is fetched by its path, as the two searches above go by component type.
    counters.push_back(Template<>("ui/canvases/GameplayCanvas").PrototypeNode().Find("Play/Status/Level"));
    // Keeps the loop below from passing because the searches found little or nothing.
    EXPECT_GE(counters.size(), 6U);
    for (const Ref<Node>& counter : counters) {
        SCOPED_TRACE(counter->Path());
        // Full alpha on the image of the counter's own node makes it opaque, so nothing shines
        // through behind the digits.
        EXPECT_EQ(counter->GetComponent<Image>()->Tint().a, 1.f);
    }
}

} // namespace
} // namespace quietus
