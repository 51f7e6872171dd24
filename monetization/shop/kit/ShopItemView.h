#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/controls/ButtonBehaviourUI.h"

class ButtonBehaviourUI;
namespace Engine {
class Image;
class Text;
}  // namespace Engine

/// One entry of a shop section: icon, amount, price and the buy button, which asks for its item.
class ShopItemView : public Engine::Behaviour {
public:
    /// Template data.
    struct Parts {
        ButtonBehaviourUI* button = nullptr;
        Engine::Image* icon = nullptr;
        Engine::Text* priceText = nullptr;
        Engine::Text* amountText = nullptr;
    };
    void SetItemParts(const Parts& value);

    /// Raised with ItemId on the button's delayed click while the entry is enabled.
    Engine::Event<const std::string&>& OnPurchaseRequest() { return purchaseRequest; }
    const std::string& ItemId() const { return itemId; }
    void SetItemId(std::string value) { itemId = std::move(value); }
    ButtonBehaviourUI* Button() const { return button.Get(); }
    bool Interactable() const;
    void SetInteractable(bool value);
    void SetIcon(const std::string& sprite);
    void SetPriceText(const std::string& text);
    void SetAmountText(const std::string& text);
    const std::string& PriceText() const;
    const std::string& AmountText() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleClick() { purchaseRequest.Invoke(itemId); }

    Engine::Weak<ButtonBehaviourUI> button;
    Engine::Weak<Engine::Image> icon;
    Engine::Weak<Engine::Text> priceText;
    Engine::Weak<Engine::Text> amountText;
    std::string itemId;
    bool listening = false;
    Engine::Event<const std::string&> purchaseRequest;
};
