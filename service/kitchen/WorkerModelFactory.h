#pragma once

#include "common/analytics/IAnalyticsManager.h"
#include "economy/wallets/IHardCurrencyWalletModel.h"
#include "economy/wallets/ISoftCurrencyWalletModel.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "monetization/IShopModel.h"
#include "service/kitchen/IWorkerModelFactory.h"

/// Makes cooks that cook on the given host's routines in game time and pay their upgrades from the
/// wallets.
class WorkerModelFactory final : public IWorkerModelFactory {
public:
    /// Every argument must outlive the cooks made.
    WorkerModelFactory(ICoroutineRunner& runner, ISoftCurrencyWalletModel& softCurrencyWallet,
                       IHardCurrencyWalletModel& hardCurrencyWallet, IAnalyticsManager& analyticsManager,
                       IShopModel& shop)
        : runner(runner),
          softCurrencyWallet(softCurrencyWallet),
          hardCurrencyWallet(hardCurrencyWallet),
          analyticsManager(analyticsManager),
          shop(shop) {}
    std::unique_ptr<IWorkerModel> Create(WorkerData& data, const WorkerSettings& settings) override;

private:
    ICoroutineRunner& runner;
    ISoftCurrencyWalletModel& softCurrencyWallet;
    IHardCurrencyWalletModel& hardCurrencyWallet;
    IAnalyticsManager& analyticsManager;
    IShopModel& shop;
};
