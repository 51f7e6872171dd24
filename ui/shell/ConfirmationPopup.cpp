/*
 * Turns button clicks into one of two outcomes: the cancel and close buttons lead to Cancel, the
 * confirm button to Confirm. Each raises its event and then asks the stack to close the popup, and
 * the stack answers with OnClosed, where the popup is destroyed or just left hidden. Setup fills
 * in the question and can be repeated on a popup that is kept.
 */
#include "ui/shell/ConfirmationPopup.h"

#include "engine/scene/GameObject.h"
#include "ui/shell/PopupTexts.h"

void ConfirmationPopup::SetParts(Engine::Text* titleText, Engine::Text* bodyText,
                                 ButtonBehaviourUI* cancelButtonValue, ButtonBehaviourUI* confirmButtonValue,
                                 ButtonBehaviourUI* closeButtonValue) {
    title = titleText;
    body = bodyText;
    cancelButton = cancelButtonValue;
    confirmButton = confirmButtonValue;
    closeButton = closeButtonValue;
}

void ConfirmationPopup::Awake() {
    OverlayedCloseableUI::Awake();
    if (ButtonBehaviourUI* button = cancelButton.Get())
        button->OnDelayedClick().Add(this, &ConfirmationPopup::Cancel);
    if (ButtonBehaviourUI* button = closeButton.Get())
        button->OnDelayedClick().Add(this, &ConfirmationPopup::Cancel);
    if (ButtonBehaviourUI* button = confirmButton.Get())
        button->OnDelayedClick().Add(this, &ConfirmationPopup::Confirm);
}

// Undoes Awake in reverse, with the base last; a button destroyed earlier is skipped.
void ConfirmationPopup::OnDestroy() {
    if (ButtonBehaviourUI* button = cancelButton.Get())
        button->OnDelayedClick().Remove(this, &ConfirmationPopup::Cancel);
    if (ButtonBehaviourUI* button = closeButton.Get())
        button->OnDelayedClick().Remove(this, &ConfirmationPopup::Cancel);
    if (ButtonBehaviourUI* button = confirmButton.Get())
        button->OnDelayedClick().Remove(this, &ConfirmationPopup::Confirm);
    OverlayedCloseableUI::OnDestroy();
}

void ConfirmationPopup::Setup(const std::string& titleText, const std::string& bodyText,
                              std::function<void()> onCancel, std::function<void()> onConfirm,
                              const std::string& cancelText, const std::string& confirmText) {
    PopupTexts::Set(title.Get(), titleText);
    PopupTexts::Set(body.Get(), bodyText);
    // Without clearing, a reused popup would also run the callbacks of its previous question.
    // Listeners added from outside go as well, so add them after Setup. With an empty callback the
    // button merely closes the popup.
    cancel.Clear();
    if (onCancel)
        cancel.Add(std::move(onCancel));
    confirm.Clear();
    if (onConfirm)
        confirm.Add(std::move(onConfirm));
    PopupTexts::SetLabel(cancelButton.Get(), cancelText);
    PopupTexts::SetLabel(confirmButton.Get(), confirmText);
}

void ConfirmationPopup::Confirm() {
    // The callback runs while the popup is still open.
    confirm.Invoke();
    Close();
}

void ConfirmationPopup::Cancel() {
    cancel.Invoke();
    Close();
}

void ConfirmationPopup::OnClosed() {
    // Goes first, so close listeners run before the destruction is requested.
    OverlayedCloseableUI::OnClosed();
    if (destroyOnClose)
        Engine::GameObject::Destroy(GetGameObject());
}
