#pragma once

#include <map>

#include "common/ads/AbstractRewardedAdView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetization/ads/placements/RandomRewardPopup.h"
#include "persistence/remote_config/records/RandomRewardSettings.h"

/// The random gift's offer: its kind's image, the amount, the ad button and a cancel button, in its
/// popup.
class RandomRewardView final : public AbstractRewardedAdView {
public:
    /// Template data.
    struct Parts {
        RandomRewardPopup* popup = nullptr;
        ButtonBehaviourUI* cancelButton = nullptr;
        Engine::Text* amount = nullptr;
        Engine::Image* softCurrencyImage = nullptr;
        Engine::Image* hardCurrencyImage = nullptr;
        Engine::Image* energyCurrencyImage = nullptr;
    };
    void SetParts(const Parts& value);

    /// Raised by a delayed click of the cancel button while the view is enabled.
    Engine::Event<>& OnCancel() { return cancel; }
    /// Opens the popup showing only the kind's image.
    void Open(RandomRewardType type);
    void SetAmountText(const std::string& text);
    /// Closes the popup.
    void Close();

    RandomRewardPopup* Popup() const { return popup.Get(); }
    ButtonBehaviourUI* CancelButton() const { return cancelButton.Get(); }
    Engine::Text* Amount() const { return amount.Get(); }
    /// The image of a kind, or null.
    Engine::Image* ImageOf(RandomRewardType type) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleCancel() { cancel.Invoke(); }

    Engine::Weak<RandomRewardPopup> popup;
    Engine::Weak<ButtonBehaviourUI> cancelButton;
    Engine::Weak<Engine::Text> amount;
    std::map<RandomRewardType, Engine::Weak<Engine::Image>> currencyImages;
    bool listening = false;
    Engine::Event<> cancel;
};
