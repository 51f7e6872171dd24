/*
 * Fills a one-button message, opens it and undoes its effects on closing. Setup stores whether the
 * back key is held off, and OnClosed reads that flag to decide whether to release it. Confirm runs
 * the listeners first and then asks for the close.
 */
#include "ui/shell/AlertPopup.h"

#include "engine/scene/GameObject.h"
#include "ui/kit/session/UISessionServices.h"
#include "ui/shell/CloseableUIManager.h"
#include "ui/shell/ICloseableUIManager.h"
#include "ui/shell/PopupTexts.h"

void AlertPopup::SetParts(Engine::Text* titleText, Engine::Text* bodyText,
                          Engine::Button* confirmButtonValue) {
    title = titleText;
    body = bodyText;
    confirmButton = confirmButtonValue;
}

void AlertPopup::Awake() {
    OverlayedCloseableUI::Awake();
    if (Engine::Button* button = confirmButton.Get())
        confirmToken = button->OnClick().Add([this] { Confirm(); });
}

void AlertPopup::OnDestroy() {
    if (Engine::Button* button = confirmButton.Get())
        button->OnClick().Remove(confirmToken);
    OverlayedCloseableUI::OnDestroy();
}

void AlertPopup::Setup(const std::string& titleText, const std::string& bodyText,
                       std::function<void()> onConfirm, const std::string& confirmText, bool disableBack) {
    disableBackButton = disableBack;
    PopupTexts::Set(title.Get(), titleText);
    PopupTexts::Set(body.Get(), bodyText);
    // Clearing also drops listeners added through OnConfirm, so outside code has to subscribe
    // after Setup. An empty callback leaves no listener, and the button then just closes.
    confirm.Clear();
    if (onConfirm)
        confirm.Add(std::move(onConfirm));
    PopupTexts::SetLabel(confirmButton.Get(), confirmText);
    if (disableBackButton)
        CloseableUIManager::SetSessionBackKeyHandled(false);
    // Opening comes last, so the popup appears with its texts, listener and back key state in
    // place.
    Open();
}

void AlertPopup::Confirm() {
    // Listeners run while the popup is still open.
    confirm.Invoke();
    Close();
}

void AlertPopup::OnClosed() {
    OverlayedCloseableUI::OnClosed();
    if (disableBackButton)
        CloseableUIManager::SetSessionBackKeyHandled(true);
    // Destruction is the final step, after the base close and the back key release, which still
    // need this object.
    if (destroyOnClose)
        Engine::GameObject::Destroy(GetGameObject());
}
