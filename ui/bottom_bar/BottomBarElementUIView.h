#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "ui/bottom_bar/IBottomBarElementUIView.h"
#include "ui/controls/ButtonBehaviourUI.h"

/// The button of one bottom-bar panel. While a notification is up its icon bounces (in unscaled time,
/// on this view, so it stops when the view is switched off).
class BottomBarElementUIView final : public CoroutineRunnerBehaviour, public IBottomBarElementUIView {
public:
    /// The graphics and the button of the view.
    struct Parts {
        ButtonBehaviourUI* button = nullptr;
        Engine::Image* elementIcon = nullptr;
        Engine::Image* overlay = nullptr;
        Engine::Image* padlock = nullptr;
        Engine::Image* background = nullptr;
        Engine::Image* backgroundDetail = nullptr;
        Engine::Image* backgroundInnerDetail = nullptr;
    };
    /// The sprite of each panel type's icon.
    struct Icons {
        std::string upgradeIcon;
        std::string questsIcon;
        std::string bestiaryIcon;
        std::string stagesIcon;
    };
    /// The colours the graphics take while the button is not interactable.
    struct LockedColors {
        Engine::Color backgroundLockedColor;
        Engine::Color backgroundInnerDetailLockedColor;
        Engine::Color backgroundHighlightLockedColor;
        Engine::Color elementIconLockedColor;
    };

    ~BottomBarElementUIView() override;

    Engine::RectTransform* RectTransform() const override { return rectTransform; }
    Engine::Event<>& OnClick() override { return click; }
    void SetBottomBarNotificationActive(bool active) override;
    /// Default colours when interactable, locked colours otherwise, then the button's flag.
    void SetButtonInteractable(bool interactable) override;
    /// Any value that is no panel type changes nothing.
    void SetElementType(BottomBarElementType type) override;
    void SetOverlayActive(bool active) override;
    void SetButtonLocked(bool locked) override;
    void Initialize() override;
    void Destroy() override;

    /// Whether the bounce routine is running (it ends when the view is switched off).
    bool IsBouncing() const {
        const Engine::Coroutine& routine = bounceRoutine.CoroutineInstance();
        return routine != nullptr && routine->Alive();
    }

    /// Template data, set before the object wakes.
    void SetParts(const Parts& value);
    void SetIcons(Icons value) { icons = std::move(value); }
    /// The icon's colour at rest and while bouncing.
    void SetIconColors(const Engine::Color& base, const Engine::Color& highlight);
    void SetLockedColors(const LockedColors& value) { lockedColors = value; }

protected:
    /// Binds the button's click, stores the layout rectangle and the icon's rest and top positions,
    /// and hosts the bounce routine on this view.
    void Awake() override;

private:
    void HandleButtonClick() { click.Invoke(); }
    void SetIconPosition(const Engine::Vector3& position);
    Engine::Routine BounceRoutine();

    Engine::Event<> click;
    Engine::Weak<ButtonBehaviourUI> button;
    Icons icons;
    Engine::Weak<Engine::Image> elementIcon, overlay;
    Engine::Color baseColor = Engine::Color::White();
    Engine::Color highlightColor = Engine::Color::White();
    Engine::Weak<Engine::Image> padlock, background, backgroundDetail, backgroundInnerDetail;
    LockedColors lockedColors;
    Engine::Color backgroundDefaultColor, backgroundInnerDetailDefaultColor, backgroundHighlightDefaultColor,
        elementIconDefaultColor;
    Engine::RectTransform* rectTransform = nullptr;
    UniqueCoroutine bounceRoutine;
    Engine::Vector3 origin, destination;
};
