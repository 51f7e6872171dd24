#pragma once

#include "floor/customers/ICustomerModelFactory.h"
#include "floor/navigation/IAgentMoverUpdater.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "persistence/remote_config/interfaces/restaurant/IGameSpeedSettings.h"

/// Makes the customers of one map: each walks on the map's navigation mesh with a mover of the
/// customers' shared updater.
class CustomerModelFactory final : public ICustomerModelFactory {
public:
    /// `gameSpeedSettings` must outlive the factory.
    CustomerModelFactory(ICoroutineRunner& runner, IAgentMoverUpdater& agentMoverUpdater,
                         IGameSpeedSettings& gameSpeedSettings)
        : runner(runner), agentMoverUpdater(agentMoverUpdater), gameSpeedSettings(gameSpeedSettings) {}
    /// A new customer walks at the speed the settings hold now; customers already made keep theirs.
    std::unique_ptr<ICustomerModel> Create(int index) override;

private:
    ICoroutineRunner& runner;
    IAgentMoverUpdater& agentMoverUpdater;
    IGameSpeedSettings& gameSpeedSettings;
};
