/*
 * Fills in a message popup and handles its end, from callback to destruction.
 */
#include "ui/shell/SimplePopup.h"

#include "engine/scene/GameObject.h"
#include "ui/shell/PopupTexts.h"

void SimplePopup::SetParts(Engine::Text* titleText, Engine::Text* bodyText) {
    title = titleText;
    body = bodyText;
}

void SimplePopup::Setup(const std::string& titleText, const std::string& bodyText,
                        std::function<void()> onCloseCallback) {
    PopupTexts::Set(title.Get(), titleText);
    PopupTexts::Set(body.Get(), bodyText);
    onClose = std::move(onCloseCallback);
}

void SimplePopup::Close() {
    OverlayedCloseableUI::Close();
}

void SimplePopup::OnClosed() {
    if (onClose) {
        // The copy keeps the function alive if the callback replaces `onClose` through Setup.
        const auto callback = onClose;
        callback();
    }
    OverlayedCloseableUI::OnClosed();
    // Comes last, because the base close still works on this object.
    Engine::GameObject::Destroy(GetGameObject());
}
