#pragma once

#include "economy/rewards/PairCountRewardable.h"
#include "economy/wallets/IMoneyManager.h"
#include "ui/screens/panels/Panel.h"

#include <string>
#include <string_view>
#include <vector>

// What the two screens that follow a box share: the list of its rewards, which have been granted already, then the
// offer of spins for a video or for diamonds, and the close button. That button is away during a spin,
// which leaving would forfeit, and is centred once it is the only way on.
namespace quietus {

class ButtonWrapper;
class RewardsPanel;
class RewardsSpinPanel;

class BoxRewardsPanel : public Panel, public ICurrencyUpdated {
public:
    void Describe(FieldVisitor& fields) override;

    // For the next showing, with one display record for each reward.
    virtual void InitRewards(BoxType boxType, std::vector<PairCountRewardable> changeableRewards,
                             std::vector<PureRewardInfo> notChangeableRewards);

    void OnCurrencyUpdated(const ParametersUpdate& parameters) override;

protected:
    // A spin's analytics event is this prefix, how it was paid for, and its number in this showing.
    explicit BoxRewardsPanel(std::string spinEventPrefix) : _spinEventPrefix(std::move(spinEventPrefix)) {}

    void OnCreate() override;

    virtual void ClosePanel() = 0;
    virtual void SetClosePanelAsDefault();

    // Starts a showing: no buttons, and the list's place empty and transparent.
    void ResetOffer(bool allowsSpins);
    void ShowRewardsList(bool isShowFlyingIcons);
    Routine FadeListIn();
    // Lets the player leave before the list is done; a running spin has to pay first.
    void OfferClose();
    // Takes every button away, for a spin or for good.
    void WithdrawOffer();

    BoxType _currentLootboxType = BoxType::None;
    std::vector<PureRewardInfo> _notChangableRewards;

private:
    void OfferSpinsOrClose();
    void HideButtons();
    void MoveCloseButton(float x);

    bool CanSpin() const;
    void AdsSpin();
    void DiamondsSpin();
    void StartSpin(std::string_view payment);
    void FinishSpin();

    Ref<RewardsPanel> _rewardsPanel; // with a canvas group
    Ref<ButtonWrapper> _closePanelButton;
    Ref<ButtonWrapper> _adsSpin;
    Ref<ButtonWrapper> _diamondsSpin;
    Ref<ButtonWrapper> _freeSpinButton; // no screen offers it at present
    Ref<Node> _adsSpinLayout;
    Ref<Node> _diamondsSpinLayout;
    Ref<Node> _freeSpinButtonLayout;
    BoxType _spinBoxType = BoxType::SpinSmall;
    int _diamondsToSpin = 40;

    std::string _spinEventPrefix;
    std::vector<PairCountRewardable> _changeableRewards;
    Ref<RewardsSpinPanel> _spinPanel;
    float _defaultClosePosition = 0.f; // its authored local x
    int _rollingAmount = 0;            // spins in this showing
    bool _isShowSpin = false;
    bool _isBusy = false; // spinning or leaving: no button may appear
};

} // namespace quietus
