#pragma once

#include <string>
#include <vector>

#include "economy/upgrades/UpgradeFillground.h"
#include "economy/upgrades/UpgradePurchaseButtonGroup.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "floor/orders/UpgradableEntityRewardType.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/layout/CustomGridIndexer.h"

/// One card of the upgrade menu: the entity's icon, its level bar, its bonus texts, its three looks
/// (not owned, upgradable, at the maximum), the selection highlight with the info button, the bouncing
/// arrow of an affordable upgrade and the payment buttons.
class UpgradeButtonUIView final : public CoroutineRunnerOn<Engine::Behaviour> {
public:
    /// How far the arrow bounces, and how long one way takes in unscaled seconds.
    static constexpr float ARROW_BOUNCE = 10;
    static constexpr float ARROW_HALF_CYCLE = 0.25f;

    /// Template data, set before the view wakes.
    struct Parts {
        ButtonBehaviourUI* button = nullptr;
        ButtonBehaviourUI* infoButton = nullptr;
        Engine::GameObject* notificationArrow = nullptr;
        Engine::GameObject* plusOverlay = nullptr;
        Engine::GameObject* selection = nullptr;
        std::vector<Engine::GameObject*> outlines;
        std::vector<Engine::Image*> upgradeIcons;
        Engine::Text* upgradeBonusText = nullptr;
        Engine::Text* maxBonusText = nullptr;
        Engine::GameObject* upgradable = nullptr;
        Engine::GameObject* max = nullptr;
        Engine::GameObject* empty = nullptr;
        CustomGridIndexer* indexer = nullptr;
        Engine::Transform* objectContainer = nullptr;
        UpgradeFillground* fillground = nullptr;
        UpgradePurchaseButtonGroup* purchaseButtonGroup = nullptr;
        Engine::Vector3 selectedSize{1.1f, 1.1f, 1.1f};
    };
    void SetParts(Parts value) { parts = std::move(value); }
    const Parts& GetParts() const { return parts; }

    /// A tap on the card.
    Engine::Event<>& OnClick() { return click; }
    /// A tap on the info button.
    Engine::Event<>& OnInfoClick() { return infoClick; }
    /// A tap on a payment button, with its payment.
    Engine::Event<UpgradableEntityRewardType>& OnUpgradeClick() { return upgradeClick; }

    bool Interactable() const { return parts.button != nullptr && parts.button->Interactable(); }
    void SetInteractable(bool value) {
        if (parts.button != nullptr)
            parts.button->SetInteractable(value);
    }
    Engine::RectTransform* RectTransform() const { return rectTransform; }
    CustomGridIndexer* Indexer() const { return parts.indexer; }
    UpgradePurchaseButtonGroup* PurchaseButtons() const { return parts.purchaseButtonGroup; }
    ButtonBehaviourUI* Button() const { return parts.button; }
    /// The arrow when an upgrade can be bought now, otherwise the plus overlay.
    void SetNotificationActive(bool active);
    void ShowMax() { ShowOnly(parts.max); }
    /// The highlight, the upgradable look and the info button.
    void ShowSelected();
    void ShowUpgradable() { ShowOnly(parts.upgradable); }
    void ShowEmpty() { ShowOnly(parts.empty); }
    /// Highlight, info button, scale and outlines.
    void ChangeSelected(bool selected);
    void SetUpgradeBonusText(const std::string& text);
    void SetMaxBonusText(const std::string& text);
    void SetUpgradeBonusFillground(float current, float upgrade);
    /// The labels of the coin and gem buttons.
    void UpdatePurchaseButtons(const std::string& sc, const std::string& hc);
    /// Shows the ad, coin and gem buttons that exist, in that order, then sizes the group.
    void EnablePurchaseButtons(bool hasSC, bool hasHC, bool hasRAd);
    void SetButtonsInteractable(bool sc, bool hc, bool rewardAd);
    /// Every icon image shows the sprite (none: left as it is).
    void SetIcon(const std::optional<std::string>& sprite);
    Engine::Vector3 ArrowOrigin() const { return arrowOrigin; }

protected:
    void Awake() override;
    /// Follows the card's, the info button's and the payment buttons' taps and starts the arrow.
    void OnEnable() override;
    /// Stops exactly what OnEnable started, so one tap is always handled once.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowOnly(Engine::GameObject* group);
    Engine::Routine BouncingArrow();

    Parts parts;
    Engine::RectTransform* rectTransform = nullptr;
    UniqueCoroutine arrowRoutine;
    Engine::Vector3 arrowOrigin{};
    Engine::Vector3 arrowDestination{};
    Engine::Event<> click;
    Engine::Event<> infoClick;
    Engine::Event<UpgradableEntityRewardType> upgradeClick;
    std::vector<std::pair<Engine::Event<>*, Engine::EventToken>> subscriptions;
};
