/*
 * Keeps a component in the tag registry from Awake to OnDestroy.
 */
#include "ui/shell/BaseTaggedUI.h"

#include "engine/scene/GameObject.h"
#include "ui/shell/ITaggedUIExtensions.h"

void BaseTaggedUI::SetActive(bool active) {
    GetGameObject()->SetActive(active);
    // Raised after the switch, and also when the state was already the same.
    activeChanged.Invoke(active);
}

void BaseTaggedUI::Awake() {
    ITaggedUIExtensions::SubscribeSelf(*this);
}

void BaseTaggedUI::OnDestroy() {
    ITaggedUIExtensions::UnsubscribeSelf(*this);
}
