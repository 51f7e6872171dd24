/*
 * Joins a tagged element to the running session's registry and takes it out again, looking the
 * registry up afresh on each call.
 */
#include "ui/shell/ITaggedUIExtensions.h"

#include "engine/core/Exceptions.h"
#include "ui/kit/session/UISessionServices.h"
#include "ui/shell/ITaggedUI.h"
#include "ui/shell/UITagManager.h"

namespace {
UITagManager* SessionTagManager() {
    IUISessionServices* services = UISessionServices::Current();
    return services != nullptr ? services->TagManager() : nullptr;
}
}  // namespace

void ITaggedUIExtensions::SubscribeSelf(ITaggedUI& element) {
    // Tags are checked before the session, so an untagged element never causes the exception, even
    // while no session runs.
    if (element.UITags() == nullptr)
        return;
    UITagManager* manager = SessionTagManager();
    if (manager == nullptr)
        throw Engine::InvalidOperationException(
            "A tagged UI element needs a running game session to register");
    manager->SubscribeElement(&element);
}

void ITaggedUIExtensions::UnsubscribeSelf(ITaggedUI& element) {
    if (UITagManager* manager = SessionTagManager())
        manager->UnsubscribeElement(&element);
}
