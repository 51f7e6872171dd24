/*
 * Shows or hides an offer by switching its whole game object.
 */
#include "monetization/AdOfferView.h"

#include "engine/scene/GameObject.h"

void AdOfferView::SetVisible(bool visible) {
    GetGameObject()->SetActive(visible);
}
