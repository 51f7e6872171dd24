/*
 * Shows a description with two buttons and forwards their clicks to callbacks supplied by the
 * caller. SetParts subscribes to the buttons, while Setup only swaps the text and the stored
 * callbacks, so one view can serve question after question.
 */
#include "online/cloud/CloudSaveConfirmationUIView.h"

void CloudSaveConfirmationUIView::Setup(const std::string& description, std::function<void()> confirm,
                                        std::function<void()> cancel) {
    confirmCallback = std::move(confirm);
    cancelCallback = std::move(cancel);
    if (auto* text = descriptionText.Get())
        text->SetText(description);
}

std::string CloudSaveConfirmationUIView::Description() const {
    return descriptionText.Get() ? descriptionText.Get()->GetText() : std::string();
}

void CloudSaveConfirmationUIView::SetParts(Engine::Text* description, ButtonBehaviourUI* confirm,
                                           ButtonBehaviourUI* cancel) {
    descriptionText = description;
    confirmButton = confirm;
    cancelButton = cancel;
    confirmToken = confirm->OnDelayedClick().Add([this] {
        // Runs a copy, so a callback that calls Setup again replaces the member and not the
        // function being executed; an empty callback is skipped.
        if (auto callback = confirmCallback)
            callback();
    });
    cancelToken = cancel->OnDelayedClick().Add([this] {
        if (auto callback = cancelCallback)
            callback();
    });
}

void CloudSaveConfirmationUIView::OnDestroy() {
    if (auto* b = confirmButton.Get())
        b->OnDelayedClick().Remove(confirmToken);
    if (auto* b = cancelButton.Get())
        b->OnDelayedClick().Remove(cancelToken);
    OverlayedCloseableUI::OnDestroy();
}
