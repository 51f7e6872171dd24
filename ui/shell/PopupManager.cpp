/*
 * Makes each generic popup on demand from a template and shows it in one shared canvas. A display
 * call obtains the canvas, instantiates the popup's template under it, fills in texts and
 * callbacks with Setup, then opens the popup and returns it. The canvas is held by a weak
 * reference and survives scene loads. A template without the expected component raises an
 * InvalidOperationException.
 */
#include "ui/shell/PopupManager.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/shell/AlertPopup.h"
#include "ui/shell/ConfirmationPopup.h"
#include "ui/shell/SimplePopup.h"

namespace {

// Reads as null once the canvas is destroyed, which makes PopupContainer build a new one.
Engine::Weak<Engine::Canvas>& Container() {
    static Engine::Weak<Engine::Canvas> container;
    return container;
}

template <class TPopup>
TPopup* InstantiatePopup(const std::string& className, int sortingOrder) {
    Engine::Canvas* container = PopupManager::PopupContainer();
    // The class name doubles as the template name: "Popups/" and "SimplePopup" give
    // "Popups/SimplePopup", so the registered path must match exactly.
    const std::string path = std::string(PopupManager::ResourcesDefaultPath) + className;
    Engine::GameObject* instance = Engine::Resources::Instantiate(path, container->GetTransform());
    auto* popup = instance != nullptr ? instance->GetComponent<TPopup>() : nullptr;
    if (popup == nullptr)
        throw Engine::InvalidOperationException("The template " + path + " holds no " + className);
    // The order belongs to the shared canvas, so the newest popup's value also applies to popups
    // still open in it.
    container->SetSortingOrder(sortingOrder);
    return popup;
}

}  // namespace

Engine::Canvas* PopupManager::PopupContainer() {
    Engine::Weak<Engine::Canvas>& container = Container();
    if (Engine::Canvas* existing = container.Get())
        return existing;
    Engine::GameObject* instance = Engine::Resources::Instantiate(PopupManagerPath);
    auto* canvas = instance != nullptr ? instance->GetComponent<Engine::Canvas>() : nullptr;
    if (canvas == nullptr)
        throw Engine::InvalidOperationException(std::string("The template ") + PopupManagerPath +
                                                " holds no canvas");
    Engine::GameObject::DontDestroyOnLoad(instance);
    // Stored only after the canvas check, so a failed attempt leaves the reference empty and the
    // next call tries again.
    container = canvas;
    return canvas;
}

SimplePopup* PopupManager::DisplayDialog(const std::string& title, const std::string& body, int sortingOrder,
                                         std::function<void()> onClose) {
    auto* popup = InstantiatePopup<SimplePopup>("SimplePopup", sortingOrder);
    popup->Setup(title, body, std::move(onClose));
    // Setup comes first so that the popup appears with its texts in place. This Open leaves out
    // the shared overlay; the template has its own dim layer.
    popup->Open();
    return popup;
}

AlertPopup* PopupManager::DisplayAlert(const std::string& title, const std::string& body,
                                       std::function<void()> onConfirm, const std::string& confirmText,
                                       int sortingOrder) {
    auto* popup = InstantiatePopup<AlertPopup>("AlertPopup", sortingOrder);
    popup->Setup(title, body, std::move(onConfirm), confirmText, true);
    popup->Open();
    return popup;
}

ConfirmationPopup* PopupManager::DisplayConfirmation(const std::string& title, const std::string& body,
                                                     std::function<void()> onCancel,
                                                     std::function<void()> onConfirm,
                                                     const std::string& cancelText,
                                                     const std::string& confirmText, int sortingOrder) {
    auto* popup = InstantiatePopup<ConfirmationPopup>("ConfirmationPopup", sortingOrder);
    popup->Setup(title, body, std::move(onCancel), std::move(onConfirm), cancelText, confirmText);
    popup->Open();
    return popup;
}
