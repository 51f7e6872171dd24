#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/core/IDisposable.h"
#include "foundation/data/StaticLocalizedText.h"
#include "monetization/shop/deals/IDailyDealsModel.h"
#include "monetization/shop/deals/ShopDailyDealsView.h"

class DailyDealsItemController;
class ShopDailyDealsView;

/// The daily deals' section of the shop: one entry per deal (made as the deals outnumber them and
/// reused), re-bound at every change of the deals or the balances; the time left twice a second.
class ShopDailyDealsController final : public IDisposable {
public:
    /// The model must outlive the controller.
    explicit ShopDailyDealsController(IDailyDealsModel& model);
    ~ShopDailyDealsController() override;
    ShopDailyDealsController(const ShopDailyDealsController&) = delete;
    ShopDailyDealsController& operator=(const ShopDailyDealsController&) = delete;

    void SetView(ShopDailyDealsView* value) { view = value; }
    /// Listens to the deals (once however often it is called) and draws them.
    void Enable();
    void Disable();
    void Dispose() override;
    const std::vector<std::unique_ptr<DailyDealsItemController>>& DailyDealsItems() const { return items; }

private:
    void Synchronize();
    void WriteTimeLeft();
    void HandleTimeLeftChanged(IDailyDealsModel::TimeSpan) { WriteTimeLeft(); }

    IDailyDealsModel& model;
    Engine::Weak<ShopDailyDealsView> view;
    std::vector<std::unique_ptr<DailyDealsItemController>> items;
    // Follows a change of language while the shop is kept.
    Quorvane::StaticLocalizedText refreshTime{"Main/daily_deals_refresh_time"};
    bool listening = false;
};
