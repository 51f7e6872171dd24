#pragma once

#include <string>

#include "economy/energy/EnergyHardCurrencyView.h"
#include "economy/energy/EnergyRewardAdView.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "ui/kit/localization/TextLocalizer.h"
#include "ui/shell/CloseableUI.h"

/// The out-of-energy popup: either the layout that offers energy (full energy, or energy asked for)
/// or the one that says energy ran out (with or without videos left today), with the video refill and
/// the gem refill buttons.
class EnergyUIPopup final : public CloseableUI {
public:
    static constexpr const char* UI_ID = "OutEnergyPopup";
    static constexpr const char* ENTER_STATE = "Enter";
    static constexpr const char* ENERGY_FULL_TERM = "Main/popup_energy_full";
    static constexpr const char* NO_ADS_TERM = "Main/popup_no_energy_no_ads_description";
    static constexpr const char* NO_ENERGY_AD_TERM = "Main/popup_no_energy_ad_description";
    static constexpr const char* GET_ENERGY_AD_TERM = "Main/popup_get_energy_ad_description";

    /// Template data, set before the popup first opens.
    struct Parts {
        Engine::Animator* animator = nullptr;
        Engine::GameObject* noEnergyCanvas = nullptr;
        Engine::GameObject* getEnergyCanvas = nullptr;
        TextLocalizer* noEnergyDescription = nullptr;
        TextLocalizer* getEnergyDescription = nullptr;
        EnergyRewardAdView* rewardAd = nullptr;
        EnergyHardCurrencyView* hardCurrency = nullptr;
    };
    void SetParts(const Parts& value);

    std::string UIId() const override { return UI_ID; }
    EnergyRewardAdView* RewardAd() const { return rewardAd.Get(); }
    EnergyHardCurrencyView* HardCurrency() const { return hardCurrency.Get(); }

    /// The no-energy layout, saying no video is left today.
    void OpenMaxDailyAds();
    /// The get-energy layout, saying energy is full.
    void OpenMaxEnergy();
    /// The no-energy layout, offering a video.
    void OpenNoEnergy();
    /// The get-energy layout, offering a video.
    void OpenGetEnergy();
    /// Opens on top of its siblings and plays its "Enter" clip.
    void Open();
    void ShowRewardAd();
    void HideRewardAd();
    void ShowHardCurrency();
    void HideHardCurrency();
    /// The ad button's background for a day whose videos are used up.
    void SetRewardAdButtonMaxDailyAdsBackground(bool wasMaxDailyAdsWatched);

    /// Whether the no-energy layout (rather than the get-energy one) shows.
    bool NoEnergyLayoutShown() const;
    /// The term of the layout that shows.
    std::string DescriptionTerm() const;

protected:
    void Awake() override;

private:
    void ShowLayout(bool noEnergy, const char* term);

    Engine::Weak<Engine::Animator> animator;
    Engine::Weak<Engine::GameObject> noEnergyCanvas;
    Engine::Weak<Engine::GameObject> getEnergyCanvas;
    Engine::Weak<TextLocalizer> noEnergyDescription;
    Engine::Weak<TextLocalizer> getEnergyDescription;
    Engine::Weak<EnergyRewardAdView> rewardAd;
    Engine::Weak<EnergyHardCurrencyView> hardCurrency;
};
