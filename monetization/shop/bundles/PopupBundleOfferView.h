#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/shell/CloseableUI.h"

class ButtonBehaviourUI;
namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

/// The popup of a bundle offer that has just gone live: the card, a close button and, for a one-time
/// offer, a confirmation before it is given up.
class PopupBundleOfferView final : public CloseableUI {
public:
    static constexpr const char* UI_ID = "PopupBundleOffer";

    /// Template data.
    struct Parts {
        ButtonBehaviourUI* closeButton = nullptr;
        Engine::Transform* offerContainer = nullptr;
        std::string cardTemplate;
        Engine::GameObject* confirmationPopup = nullptr;
        ButtonBehaviourUI* confirmButton = nullptr;
        ButtonBehaviourUI* cancelButton = nullptr;
    };
    void SetParts(const Parts& value);

    std::string UIId() const override { return UI_ID; }
    /// The close button was clicked.
    Engine::Event<>& OnCloseClicked() { return closeClicked; }
    /// The confirmation was accepted; the confirmation is already hidden.
    Engine::Event<>& OnConfirmClicked() { return confirmClicked; }
    Engine::Transform* OfferContainer() const { return offerContainer.Get(); }
    const std::string& CardTemplate() const { return cardTemplate; }
    Engine::GameObject* ConfirmationPopup() const { return confirmationPopup.Get(); }
    ButtonBehaviourUI* CloseButton() const { return closeButton.Get(); }
    ButtonBehaviourUI* ConfirmButton() const { return confirmButton.Get(); }
    ButtonBehaviourUI* CancelButton() const { return cancelButton.Get(); }
    void SetPopupPriority(int value) { SetPriority(value); }
    /// Shows or hides the confirmation.
    void SetPopupActive(bool active);
    /// Opens (activating) or hides the popup.
    void SetActive(bool active);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleClose() { closeClicked.Invoke(); }
    void HandleConfirm();
    void HandleCancel() { SetPopupActive(false); }

    Engine::Weak<ButtonBehaviourUI> closeButton;
    Engine::Weak<Engine::Transform> offerContainer;
    std::string cardTemplate;
    Engine::Weak<Engine::GameObject> confirmationPopup;
    Engine::Weak<ButtonBehaviourUI> confirmButton;
    Engine::Weak<ButtonBehaviourUI> cancelButton;
    bool listening = false;
    Engine::Event<> closeClicked;
    Engine::Event<> confirmClicked;
};
