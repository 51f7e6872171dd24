#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "monetization/shop/bundles/BundleCompanionEntry.h"
#include "monetization/shop/bundles/BundleProduct.h"
#include "ui/controls/ButtonBehaviourUI.h"

class ButtonBehaviourUI;

/// The card of a bundle offer: title, price, gems, the other payouts, time left, the companion, and the
/// look of a one-time or a timed offer.
class BundleOfferView final : public Engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_PATH = "BundleOfferView";

    /// Template data.
    struct Parts {
        ButtonBehaviourUI* button = nullptr;
        Engine::Text* offerName = nullptr;
        Engine::Text* priceText = nullptr;
        Engine::Text* gemAmount = nullptr;
        Engine::Text* timeLeft = nullptr;
        std::vector<BundleProduct> products;
        Engine::GameObject* timerContainer = nullptr;
        Engine::Image* bundleBackground = nullptr;
        Engine::Image* potPattern = nullptr;
        std::string limitedTimeBackgroundTexture;
        std::string oneTimeBackgroundTexture;
        Engine::Color limitedTimePotColor = Engine::Color::White();
        Engine::Color oneTimePotColor = Engine::Color::White();
        std::vector<BundleCompanionEntry> companions;
    };
    void SetParts(Parts value);

    /// Raised on the buy button's delayed click while the card is enabled.
    Engine::Event<>& OnPurchaseRequest() { return purchaseRequest; }
    ButtonBehaviourUI* Button() const { return parts.button; }
    bool Interactable() const;
    void SetInteractable(bool value);
    void SetOfferName(const std::string& text);
    void SetPriceText(const std::string& text);
    void SetGemAmount(const std::string& text);
    void SetTimeLeft(const std::string& text);
    /// Nothing when `index` is not below the slot count.
    void SetProduct(std::size_t index, const std::string& sprite, const std::string& amountText);
    /// Shows the first `count` payout slots and hides the others, which would show a stale payout.
    void SetProductCount(std::size_t count);
    void SetOneTime(bool oneTime);
    /// Shows the first companion of the type; false when the card has none.
    bool SetCompanion(CharacterType type);
    void CloseCompanions();
    const Parts& GetParts() const { return parts; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetOneTimeBundle();
    void SetLimitedTimeBundle();
    void HandleClick() { purchaseRequest.Invoke(); }

    Parts parts;
    Engine::Weak<ButtonBehaviourUI> button;
    bool listening = false;
    Engine::Event<> purchaseRequest;
};
