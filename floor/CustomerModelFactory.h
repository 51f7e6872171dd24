#pragma once

#include "floor/IAgentMoverUpdater.h"
#include "floor/ICustomerModelFactory.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "persistence/remote_config/interfaces/IGameSpeedSettings.h"

/// Makes the customers of one map: each walks on the map's navigation mesh with a mover of the
/// customers' shared updater.
class CustomerModelFactory final : public ICustomerModelFactory {
public:
    /// The walking speed is read now; later changes of the settings reach no customer.
    CustomerModelFactory(ICoroutineRunner& runner, IAgentMoverUpdater& agentMoverUpdater,
                         IGameSpeedSettings& gameSpeedSettings)
        : runner(runner),
          agentMoverUpdater(agentMoverUpdater),
          moveSpeed(gameSpeedSettings.CustomerMoveSpeed()) {}
    std::unique_ptr<ICustomerModel> Create(int index) override;

private:
    ICoroutineRunner& runner;
    IAgentMoverUpdater& agentMoverUpdater;
    float moveSpeed;
};
