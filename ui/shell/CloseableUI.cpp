/*
 * Links the active state of a screen's object to the session's stack. Activation puts the screen
 * on the stack; Close only asks the stack, which calls OnClosed back to deactivate the object and
 * raise the events. A stack that refuses the close therefore leaves the screen active.
 */
#include "ui/shell/CloseableUI.h"

#include "engine/scene/GameObject.h"
#include "ui/kit/session/UISessionServices.h"
#include "ui/shell/ICloseableUIManager.h"

namespace {
ICloseableUIManager* SessionStack() {
    IUISessionServices* services = UISessionServices::Current();
    return services != nullptr ? services->CloseableManager() : nullptr;
}
}  // namespace

bool CloseableUI::IsOpen() const {
    return GetGameObject() != nullptr && GetGameObject()->ActiveSelf();
}

void CloseableUI::SilentClose() {
    if (ICloseableUIManager* stack = SessionStack())
        stack->Close(this, closeEverythingOnTop);
}

void CloseableUI::Close() {
    SilentClose();
}

void CloseableUI::OnClosed() {
    // Comes before the events, so listeners see IsOpen as false; if one activates the object
    // again, the stack keeps the screen.
    GetGameObject()->SetActive(false);
    RaiseOnClose();
}

void CloseableUI::RaiseOnClose() {
    close.Invoke();
    closeableClose.Invoke(this);
}

void CloseableUI::OnEnable() {
    if (ICloseableUIManager* stack = SessionStack())
        stack->Open(this);
    open.Invoke();
}

void CloseableUI::OnDestroy() {
    BaseTaggedUI::OnDestroy();
    IUISessionServices* services = UISessionServices::Current();
    if (services == nullptr || services->IsQuitting())
        return;
    if (ICloseableUIManager* stack = services->CloseableManager())
        stack->Close(this, closeEverythingOnTop);
}
