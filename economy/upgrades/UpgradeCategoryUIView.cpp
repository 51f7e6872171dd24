/*
 * Empties the card list first, then destroys the category's scene object.
 */
#include "economy/upgrades/UpgradeCategoryUIView.h"

#include "engine/scene/GameObject.h"

void UpgradeCategoryUIView::Dispose() {
    upgradeButtons.clear();
    Engine::GameObject::Destroy(GetGameObject());
}
