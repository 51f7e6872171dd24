#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "foundation/core/IDisposable.h"
#include "foundation/data/StaticLocalizedText.h"
#include "monetization/shop/deals/DailyDealsItemView.h"

class DailyDealsItemRewardAdController;
class DailyDealsItemView;
class IDailyDealRewardAdModel;
class IDailyDealsItemModel;

/// One entry of the daily deals, bound to the deal at its position: icon, name, reward, price, the ad
/// button of an ad deal, and whether it can be bought.
class DailyDealsItemController final : public IDisposable {
public:
    /// The placement may be null (no ad deal can be bought) and must otherwise outlive the controller.
    DailyDealsItemController(DailyDealsItemView& view, IDailyDealRewardAdModel* rewardAdModel);
    ~DailyDealsItemController() override;
    DailyDealsItemController(const DailyDealsItemController&) = delete;
    DailyDealsItemController& operator=(const DailyDealsItemController&) = delete;

    /// Binds the deal and draws it.
    void SetupModel(IDailyDealsItemModel& model);
    /// Forgets the deal, as when the deals were rebuilt.
    void ClearModel();
    /// Shows or hides the entry.
    void SetActive(bool active);
    DailyDealsItemView* View() const { return view.Get(); }
    void Dispose() override;

private:
    void Synchronize();
    void HandlePurchaseRequest(const std::string&);
    void HandleInteractabilityChanged(bool) { Synchronize(); }

    Engine::Weak<DailyDealsItemView> view;
    std::unique_ptr<DailyDealsItemRewardAdController> rewardAdController;
    IDailyDealRewardAdModel* rewardAdModel;
    /// The bound deal; the deals model frees its deals at each refresh, so it is only read between a
    /// binding and the next refresh, which re-binds every entry.
    IDailyDealsItemModel* model = nullptr;
    // Follows a change of language while the shop is kept.
    Quorvane::StaticLocalizedText freeCost{"Main/free_cost"};
    bool disposed = false;
};
