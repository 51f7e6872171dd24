#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "foundation/core/IDisposable.h"
#include "monetization/ShopCategoryId.h"
#include "monetization/shop/gems/ShopBaseCurrencyView.h"
#include "monetization/shop/kit/ShopItemView.h"

class IShopBaseCurrencyCategoryModel;
class IShopModel;
class ShopBaseCurrencyView;
class ShopItemView;

/// The gem-pack section: one entry per pack (made when the packs outnumber them, never destroyed), and
/// the loading container while the shop cannot sell.
class ShopBaseCurrencyController final : public IDisposable {
public:
    /// Both models must outlive the controller.
    ShopBaseCurrencyController(IShopModel& shopModel, IShopBaseCurrencyCategoryModel& model)
        : shopModel(shopModel), model(model) {}
    ~ShopBaseCurrencyController() override { Dispose(); }
    ShopBaseCurrencyController(const ShopBaseCurrencyController&) = delete;
    ShopBaseCurrencyController& operator=(const ShopBaseCurrencyController&) = delete;

    ShopCategoryId Id() const { return ShopCategoryId::HardCurrency; }
    void SetView(ShopBaseCurrencyView* value) { view = value; }
    /// Listens to the shop's availability (once however often it is called) and binds the entries.
    void Enable();
    /// Stops listening.
    void Disable();
    void Dispose() override;
    /// The entry views made so far.
    const std::vector<Engine::Weak<ShopItemView>>& HardCurrencyIAPs() const { return entries; }

private:
    void CreateMissingEntries(ShopBaseCurrencyView& target);
    void UpdateEntries();
    void HandleAvailabilityChanged();
    void HandlePurchaseRequest(const std::string& itemId);

    IShopModel& shopModel;
    IShopBaseCurrencyCategoryModel& model;
    Engine::Weak<ShopBaseCurrencyView> view;
    std::vector<Engine::Weak<ShopItemView>> entries;
    bool listening = false;
};
