#pragma once

#include "core/container/IDependency.h"
#include "economy/rewards/IRewardsPresenter.h"
#include "platform/content/Template.h"
#include "ui/screens/panels/GameCanvas.h"

namespace quietus {

class BoxOpenPanel;
class ClosableOffer;
class Configs;
class FlyingRewardsPanel;
class Image;
class Joystick;
class LevelRefusedPanel;
class NotSavingPanel;
class RateUsPanel;
class TotalCoinsText;

// The one canvas that outlives scenes, with all that the menu and the levels share: the counters and the rewards that
// fly to them, the box opening, rate-us, the joystick, the offers shown at start-up, and the notices that saves fail or
// that a level cannot be played.
class MetaCanvas final : public GameCanvas, public IDependency, public IRewardsPresenter {
public:
    void Describe(FieldVisitor& fields) override;
    void Inject() override;

    // At the start of every scene.
    void Init(const Configs& configs);

    const Ref<FlyingRewardsPanel>& GetFlyingRewardsPanel() const { return _flyingRewardsPanel; }
    const Ref<BoxOpenPanel>& GetBoxOpenPanel() const { return _boxOpenPanel; }
    const Ref<TotalCoinsText>& MoneyPanel() const { return _moneyPanel; }
    const Ref<TotalCoinsText>& DiamondPanel() const { return _diamondsPanel; }
    const Ref<Node>& GetMoneyPoint() const { return _moneyPoint; }
    const Ref<Node>& GetDiamondsPoint() const { return _diamondsPoint; }
    // What is put under this is drawn above everything else.
    const Ref<Node>& GetFirstUITargetPanel() const { return _mostUpperPanel; }

    void SetActiveMetaPanel(bool active);
    void SetActiveMoneyPanel(bool active);
    void SetActiveDiamondsPanel(bool active);
    void SetActiveLikesPanel(bool active);
    // Shows the counter of money and, beside it, that of diamonds, of likes, or with `None` neither.
    void ShowMoneyWith(CurrencyType second);
    void SetActiveJoystick(bool active);
    // The blocker swallows every touch while anyone holds it. Each holder takes and lets go of its own hold, so that
    // none lifts it from under another; one that is gone holds it no longer.
    void SetActiveUIBlocker(const Owner& holder, bool active);
    // A blocker never covers a popup that opened after it: while one that opened during a hold is open, the blocker
    // makes way, and so does the finger of a tutorial, until the popup has closed. A popup that was open before the
    // hold began stays covered. Popup stacks say when theirs open and close.
    void SetPopupOpen(const Owner& popup, bool open);
    bool IsMakingWay() const { return !_blockerHolders.empty() && !_popupsOverBlocker.empty(); }
    void SetActiveOpenBoxesPanel(bool active);
    void ShowRateUsPanel(Callback<> continuation);
    void ShowOffersSequence();
    // In place of a level that could not be set up.
    void ShowLevelRefused(std::string_view reason) const;

    void ShowOpenedBox(BoxType type, const std::vector<PairCountRewardable>& rewards,
                       const std::vector<PureRewardInfo>& records) override;
    void SpawnQueuedRewards() override;

private:
    void OnStart() override;
    void OnFrame() override;

    void ShowBlockerWhileHeld();
    Routine OffersSequence();
    Routine FadeOffersBackground(float from, float to);
    Routine PresentOffer(Ref<ClosableOffer> offer);
    // Null for an offer that is not on.
    Ref<ClosableOffer> CreateOffer(const Template<ClosableOffer>& offer) const;

    Ref<TotalCoinsText> _moneyPanel;
    Ref<TotalCoinsText> _diamondsPanel;
    Ref<TotalCoinsText> _likesPanel;
    Ref<Node> _moneyPoint;
    Ref<Node> _diamondsPoint;
    Ref<FlyingRewardsPanel> _flyingRewardsPanel;
    Ref<BoxOpenPanel> _boxOpenPanel;
    Ref<RateUsPanel> _rateUs;
    Ref<NotSavingPanel> _notSaving;
    Ref<LevelRefusedPanel> _levelRefused;
    Ref<Joystick> _joystick;
    Ref<Node> _raycastsBlocker;
    std::vector<Owner> _blockerHolders;
    std::vector<Owner> _popupsOverBlocker; // opened during the present hold, and open still
    Ref<Node> _allPanels;
    Ref<Node> _mostUpperPanel;
    Ref<Node> _offersPanel;
    std::vector<Template<ClosableOffer>> _offersToShowOnStartup;
    Ref<Image> _offersBG;
    float _offersBGAlpha = 0.3f;

    Ref<const Configs> _configs;
};

} // namespace quietus
