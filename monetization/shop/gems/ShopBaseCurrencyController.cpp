/*
 * Turns the category model's products into shop entries and routes their purchase requests to the
 * shop model. Enable subscribes, makes the missing entries and then binds them all by index, so
 * entry i shows product i. Disable drops only the availability listener; the entries keep their
 * purchase listeners until Dispose. The list of entries never shrinks, and spare ones are hidden.
 */
#include "monetization/shop/gems/ShopBaseCurrencyController.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "monetization/IShopModel.h"
#include "monetization/shop/gems/IShopBaseCurrencyCategoryModel.h"
#include "monetization/shop/gems/ShopBaseCurrencyView.h"
#include "monetization/shop/kit/ShopItemView.h"
#include "monetization/store/products/BaseCurrencyIAPModel.h"
#include "monetization/store/products/IAPSpriteDatabase.h"

void ShopBaseCurrencyController::Enable() {
    // Drops an earlier subscription first, so repeated calls leave one listener yet still refresh
    // the entries.
    Disable();
    listening = true;
    shopModel.OnAvailabilityChanged().Add(this, &ShopBaseCurrencyController::HandleAvailabilityChanged);
    if (ShopBaseCurrencyView* target = view.Get())
        CreateMissingEntries(*target);
    UpdateEntries();
    // Sets the loading state now, as the shop may already be available and no event need follow.
    HandleAvailabilityChanged();
}

void ShopBaseCurrencyController::Disable() {
    if (!listening)
        return;
    listening = false;
    shopModel.OnAvailabilityChanged().Remove(this, &ShopBaseCurrencyController::HandleAvailabilityChanged);
}

void ShopBaseCurrencyController::Dispose() {
    Disable();
    for (auto& entry : entries) {
        // An entry destroyed with its scene resolves to null and has no listener left to remove.
        if (ShopItemView* item = entry.Get())
            item->OnPurchaseRequest().Remove(this, &ShopBaseCurrencyController::HandlePurchaseRequest);
    }
}

void ShopBaseCurrencyController::CreateMissingEntries(ShopBaseCurrencyView& target) {
    const auto& products = model.Products();
    if (entries.empty())
        entries.reserve(products.size());
    // With 3 entries and 5 products two are made; with 5 entries and 3 products none are.
    while (entries.size() < products.size()) {
        Engine::GameObject* made =
            Engine::Resources::Instantiate(target.EntryTemplate(), target.EntriesContainer());
        ShopItemView* item = made != nullptr ? made->GetComponent<ShopItemView>() : nullptr;
        // Checked before subscribing and storing, so a bad template adds nothing to the list and
        // the entries made earlier stay usable.
        if (item == nullptr)
            throw Engine::InvalidOperationException("The template \"" + target.EntryTemplate() +
                                                    "\" has no ShopItemView.");
        item->OnPurchaseRequest().Add(this, &ShopBaseCurrencyController::HandlePurchaseRequest);
        entries.emplace_back(item);
    }
}

void ShopBaseCurrencyController::UpdateEntries() {
    const auto& products = model.Products();
    const IAPSpriteDatabase* sprites = IAPSpriteDatabase::Instance();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ShopItemView* item = entries[i].Get();
        if (item == nullptr)
            continue;
        // With 5 entries and 3 products, indices 3 and 4 are hidden; they keep their old contents
        // until a product takes their place again.
        const bool shown = i < products.size();
        item->GetGameObject()->SetActive(shown);
        if (!shown)
            continue;
        const BaseCurrencyIAPModel& product = *products[i];
        item->SetItemId(product.Id());
        // Without a sprite database the icon stays as it was, while the texts are still updated.
        if (sprites != nullptr)
            item->SetIcon(sprites->GetById(product.Id()));
        item->SetAmountText(product.RewardText());
        item->SetPriceText(product.PriceText());
    }
}

void ShopBaseCurrencyController::HandleAvailabilityChanged() {
    if (ShopBaseCurrencyView* target = view.Get())
        target->SetLoadingActive(!shopModel.IsAvailable());
}

void ShopBaseCurrencyController::HandlePurchaseRequest(const std::string& itemId) {
    shopModel.InitiatePurchase(itemId);
}
