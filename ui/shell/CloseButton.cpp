/*
 * Ties one action to the click of the engine button on the same object: either an override or the
 * Close of the nearest screen. Bind and Unbind work as a pair around closeToken, and a new action
 * goes in only after Unbind, so one click never runs two actions.
 */
#include "ui/shell/CloseButton.h"

#include "engine/scene/GameObject.h"
#include "ui/shell/CloseableUI.h"

CloseButton::~CloseButton() {
    Unbind();
}

Engine::Button* CloseButton::Button() const {
    // A failed lookup is remembered too: a button added to the object later is not found.
    if (!buttonLooked) {
        buttonLooked = true;
        button = GetComponent<Engine::Button>();
    }
    return button.Get();
}

bool CloseButton::Interactable() const {
    Engine::Button* engineButton = Button();
    return engineButton != nullptr && engineButton->Interactable();
}

void CloseButton::SetInteractable(bool value) {
    if (Engine::Button* engineButton = Button())
        engineButton->SetInteractable(value);
}

void CloseButton::Awake() {
    if (closeFunction) {
        // An override set before Awake may already be bound; binding again without this would run
        // it twice per click.
        Unbind();
        Bind();
        return;
    }
    closeFunction = ScreenClose();
    if (closeFunction)
        Bind();
}

void CloseButton::OverrideClose(std::function<void()> overrideFunction) {
    Unbind();
    closeFunction = std::move(overrideFunction);
    Bind();
}

void CloseButton::ResetOverrides() {
    Unbind();
    if (auto screenClose = ScreenClose())
        closeFunction = std::move(screenClose);
    Bind();
}

std::function<void()> CloseButton::ScreenClose() const {
    auto* screen = GetComponentInParent<CloseableUI>();
    if (screen == nullptr)
        return {};
    // The action can outlive the screen, so it holds a weak handle and does nothing once the
    // screen is gone.
    Engine::Weak<CloseableUI> handle(screen);
    return [handle] {
        if (CloseableUI* target = handle.Get())
            target->Close();
    };
}

void CloseButton::Unbind() {
    // Zero means not bound, which makes a second Unbind harmless.
    if (closeToken == 0)
        return;
    if (Engine::Button* engineButton = button.Get())
        engineButton->OnClick().Remove(closeToken);
    closeToken = 0;
}

void CloseButton::Bind() {
    Engine::Button* engineButton = Button();
    if (!closeFunction || engineButton == nullptr)
        return;
    closeToken = engineButton->OnClick().Add([this] {
        // A copy: the action may override itself while it runs.
        const auto action = closeFunction;
        if (action)
            action();
    });
}
