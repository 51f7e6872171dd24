/*
 * Shares one dimming image and its close button among the open overlayed screens. EnableOverlay
 * appends a screen to a list and subscribes to its close event; that event leads to
 * DisableOverlay, which moves the image to the latest remaining screen or hides it. The list holds
 * weak references, so a screen may vanish without closing.
 */
#include "ui/shell/BlackOverlayManager.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "engine/scene/GameObject.h"
#include "ui/kit/session/UISessionServices.h"
#include "ui/shell/ICloseableUIManager.h"
#include "ui/shell/OverlayedCloseableUI.h"

bool BlackOverlayManager::CloseButtonInteractable() const {
    Engine::Button* button = closeButton.Get();
    return button != nullptr && button->Interactable();
}

void BlackOverlayManager::SetCloseButtonInteractable(bool value) {
    if (Engine::Button* button = closeButton.Get())
        button->SetInteractable(value);
}

void BlackOverlayManager::SetParts(Engine::Image* overlayImage, Engine::Button* button) {
    overlay = overlayImage;
    closeButton = button;
}

void BlackOverlayManager::Awake() {
    // Room for three is only a starting capacity; the list grows beyond it.
    closeables.reserve(3);
    if (Engine::Button* button = closeButton.Get())
        clickToken = button->OnClick().Add([this] { Close(); });
    SetCloseButtonInteractable(false);
    if (Engine::Image* image = overlay.Get())
        image->GetGameObject()->SetActive(false);
}

void BlackOverlayManager::OnDestroy() {
    if (Engine::Button* button = closeButton.Get())
        button->OnClick().Remove(clickToken);
    // Screens can outlive this manager, and their close events would otherwise call into a
    // destroyed object.
    for (const Engine::Weak<OverlayedCloseableUI>& screen : closeables)
        if (OverlayedCloseableUI* alive = screen.Get())
            alive->CloseableOnClose().Remove(this, &BlackOverlayManager::DisableOverlay);
    closeables.clear();
}

void BlackOverlayManager::EnableOverlay(OverlayedCloseableUI* screen, bool enableCloseButton) {
    if (screen == nullptr)
        throw Engine::ArgumentNullException("screen");
    if (Engine::Image* image = overlay.Get())
        image->GetGameObject()->SetActive(true);
    SetCloseButtonInteractable(enableCloseButton);
    screen->CloseableOnClose().Add(this, &BlackOverlayManager::DisableOverlay);
    closeables.push_back(screen);
    Reposition(*screen);
}

void BlackOverlayManager::DisableOverlay(ICloseable* screen) {
    auto* overlayed = dynamic_cast<OverlayedCloseableUI*>(screen);
    // Thrown before anything has changed, so the list and the image stay as they were.
    if (overlayed == nullptr)
        throw Engine::InvalidCastException("The closed screen is not an OverlayedCloseableUI");
    overlayed->CloseableOnClose().Remove(this, &BlackOverlayManager::DisableOverlay);
    // The closed screen goes, and with it any that were destroyed without closing.
    std::erase_if(closeables, [overlayed](const Engine::Weak<OverlayedCloseableUI>& open) {
        // Dropping dead entries too keeps a vanished screen from counting as open and holding the
        // overlay up.
        return open.Get() == nullptr || open.Get() == overlayed;
    });
    Engine::Image* image = overlay.Get();
    if (closeables.empty()) {
        if (image == nullptr)
            return;
        image->GetGameObject()->SetActive(false);
        IUISessionServices* services = UISessionServices::Current();
        Engine::Transform* root = services != nullptr ? services->SessionRoot() : nullptr;
        // The hidden image returns to the session root, so it does not stay under the parent of a
        // screen that has closed. Without a root it remains where it is.
        if (root != nullptr)
            image->GetTransform()->SetParent(root, false);
        return;
    }
    // The most recently enabled survivor gets the overlay: with A then B open, closing B moves it
    // behind A, while closing A leaves it with B.
    OverlayedCloseableUI* last = closeables.back().Get();
    if (Engine::IsAlive(last) && Engine::IsAlive(last->GetGameObject()))
        Reposition(*last);
}

void BlackOverlayManager::Close() {
    IUISessionServices* services = UISessionServices::Current();
    if (services == nullptr)
        return;
    // Only the stack is asked to close; the overlay changes later, when a listed screen raises its
    // close event.
    if (ICloseableUIManager* stack = services->CloseableManager())
        stack->Close();
}

void BlackOverlayManager::Reposition(OverlayedCloseableUI& screen) {
    Engine::Image* image = overlay.Get();
    if (image == nullptr)
        return;
    Engine::Transform* overlayTransform = image->GetTransform();
    Engine::Transform* screenTransform = screen.GetTransform();
    Engine::Transform* screenParent = screenTransform->Parent();
    // Taken from this manager's own parent, before the image is moved.
    const bool sameParent = screenParent == GetTransform()->Parent();
    overlayTransform->SetParent(screenParent, false);
    // Read after the image has joined the screen's siblings, so the index counts it.
    const int screenIndex = screenTransform->GetSiblingIndex();
    // A screen at index 3 gives 2 under a shared parent and 3 otherwise, where the image takes the
    // screen's place and pushes it up. The lower bound turns the -1 of a shared-parent screen at
    // index 0 into 0.
    overlayTransform->SetSiblingIndex(std::max(0, sameParent ? screenIndex - 1 : screenIndex));
}
