#pragma once

#include "platform/object/Component.h"
#include "services/house/HouseAdView.h"
#include "services/outside/IAdMediation.h"

#include <functional>
#include <vector>

namespace quietus {

class ConsentDialog;
class MediationDebugger;

// What the local service has to offer.
enum class AdSupply {
    Fill,  // ads load and show
    Empty, // no interstitial or rewarded video loads
    Fail,  // they load, and then fail to display
};

// Ad mediation with no network and no account: every ad is one of the game's own tips. What would arrive from a server
// arrives on the next frame.
class LocalAdMediation final : public Component, public IAdMediation {
public:
    void Describe(FieldVisitor& fields) override;

    AdSupply Supply() const { return _supply; }
    // Takes effect at once, on the ads that are loaded too.
    void SetSupply(AdSupply supply) { _supply = supply; }

    std::string Name() const override { return "house"; }
    void Start(const MediationOptions& options) override;
    IFullScreenAds& Interstitials() override { return _interstitials; }
    IFullScreenAds& RewardedVideos() override { return _rewardedVideos; }
    IBannerAds& Banner() override { return _bannerAds; }
    void ShowConsentDialog(Callback<> onError) override;
    void ShowDebugger() override;

private:
    struct Format {
        const char* name;
        float seconds;  // of the countdown, or until the banner changes
        double revenue; // made up, so that the reports have something to add
        bool isRewarded;
    };

    static constexpr Format kInterstitialFormat{"INTER", 3.f, 0.004, false};
    static constexpr Format kRewardedFormat{"REWARDED", 5.f, 0.012, true};
    static constexpr Format kBannerFormat{"BANNER", 30.f, 0.00004, false};

    class FullScreenAds final : public IFullScreenAds {
    public:
        FullScreenAds(LocalAdMediation& service, const Format& format) : _service(service), _format(format) {}

        void Load(const std::string& adUnitId) override;
        bool IsReady(const std::string& adUnitId) const override;
        void Show(const std::string& adUnitId) override;

        const Format& GetFormat() const { return _format; }

    private:
        LocalAdMediation& _service;
        Format _format;
        bool _isRequested = false;
    };

    class BannerAds final : public IBannerAds {
    public:
        explicit BannerAds(LocalAdMediation& service) : _service(service) {}

        void Create(const std::string& adUnitId, const BannerOptions& options) override;
        void SetVisible(bool visible) override;
        void Tick();

    private:
        LocalAdMediation& _service;
        std::string _adUnitId;
        std::string _placement;
        float _secondsLeft = 0.f; // on screen, until the next tip
    };

    void OnCreate() override;
    void OnFrame() override;
    void Post(std::function<void()> delivery) { _deliveries.push_back(std::move(delivery)); }
    void PostToShowing(Signal<> IFullScreenAds::*signal);
    const HouseTip& NextTip();
    AdImpression Impression(const Format& format, const std::string& adUnitId, const HouseTip& tip) const;

    std::vector<HouseTip> _tips;
    std::string _countryCode = "ZZ";
    bool _isInConsentRegion = true;
    Ref<HouseAdScreen> _screen;
    Ref<HouseTipView> _banner;
    Ref<ConsentDialog> _consentDialog;
    Ref<MediationDebugger> _debugger;

    FullScreenAds _interstitials{*this, kInterstitialFormat};
    FullScreenAds _rewardedVideos{*this, kRewardedFormat};
    BannerAds _bannerAds{*this};
    FullScreenAds* _showing = nullptr;
    AdSupply _supply = AdSupply::Fill;
    bool _isVerbose = false;
    std::size_t _tipsShown = 0;
    std::vector<std::function<void()>> _deliveries;
};

} // namespace quietus
