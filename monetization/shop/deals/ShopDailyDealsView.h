#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "monetization/shop/kit/BaseShopSaleView.h"

/// The daily deals' section: the entries and the time left until the deals return.
class ShopDailyDealsView final : public BaseShopSaleView {
public:
    ShopCategoryId Id() const override { return ShopCategoryId::DailyDeals; }
    /// Template data.
    void SetTimeLeftText(Engine::Text* value) { timeLeft = value; }
    void SetTimeLeft(const std::string& text);
    Engine::Text* TimeLeft() const { return timeLeft.Get(); }

private:
    Engine::Weak<Engine::Text> timeLeft;
};
