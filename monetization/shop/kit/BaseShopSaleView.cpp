/*
 * Holds what the shop's sections share: weak references to the template's parts, and the switch
 * between loading and content. A part that is unset or already destroyed is skipped.
 */
#include "monetization/shop/kit/BaseShopSaleView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

void BaseShopSaleView::SetParts(const Parts& value) {
    titleText = value.titleText;
    entriesContainer = value.entriesContainer;
    loadingContainer = value.loadingContainer;
    background = value.background;
    entryTemplate = value.entryTemplate;
}

void BaseShopSaleView::SetTitleText(const std::string& text) {
    if (Engine::Text* title = titleText.Get())
        title->SetText(text);
}

void BaseShopSaleView::SetActive(bool active) {
    GetGameObject()->SetActive(active);
}

// Each part is looked up separately, so a section without a loading container still hides and
// shows its entries and background.
void BaseShopSaleView::SetLoadingActive(bool active) {
    if (Engine::GameObject* loading = loadingContainer.Get())
        loading->SetActive(active);
    if (Engine::Transform* entries = entriesContainer.Get())
        entries->GetGameObject()->SetActive(!active);
    SetBackgroundActive(!active);
}

void BaseShopSaleView::SetBackgroundActive(bool active) {
    if (Engine::GameObject* image = background.Get())
        image->SetActive(active);
}
