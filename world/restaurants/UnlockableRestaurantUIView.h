#pragma once

#include "engine/core/Object.h"
#include "ui/shell/CloseableUI.h"
#include "world/restaurants/IUnlockableRestaurantUIView.h"

class ButtonBehaviourUI;
namespace Engine {
class Animator;
class GameObject;
class Text;
class Transform;
}  // namespace Engine

/// The persistent popup "UnlockableRestaurantUI": the star pool against a restaurant's price and the
/// button that unlocks the next restaurant.
class UnlockableRestaurantUIView final : public CloseableUI, public IUnlockableRestaurantUIView {
public:
    static constexpr const char* UI_ID = "UnlockableRestaurantUI";
    static constexpr const char* ENTER_STATE = "Enter";

    /// Template data, set before the popup first opens.
    struct Parts {
        Engine::Animator* animator = nullptr;
        ButtonBehaviourUI* unlockButton = nullptr;
        ButtonBehaviourUI* closeButton = nullptr;
        Engine::Text* unlockCostText = nullptr;
        Engine::GameObject* unlockAvailableStatus = nullptr;
        Engine::GameObject* unlockUnavailableStatus = nullptr;
    };
    void SetParts(const Parts& value) { parts = value; }
    const Parts& GetParts() const { return parts; }
    /// Builds the popup, closed, under the parent.
    static UnlockableRestaurantUIView* Build(Engine::Transform* parent);

    std::string UIId() const override { return UI_ID; }
    Engine::Event<>& OnUnlockClick() override { return unlockClick; }
    Engine::Event<>& OnCloseRequest() override { return CloseableUI::OnClose(); }
    void Open() override;
    void ClosePopup() override { Close(); }
    void UpdateUnlockCostText(const std::string& text) override;
    void SetRestaurantUnlockable(bool unlockable) override;
    /// The unlock button takes taps.
    bool Interactable() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleUnlock() { unlockClick.Invoke(); }
    void HandleClose() { RaiseOnClose(); }

    Parts parts;
    Engine::Event<> unlockClick;
    bool listening = false;
};
