/*
 * Assembles a customer from a mover, path object and animation model of its own, while the
 * updater, coroutine runner, clock and navigation mesh are shared between customers.
 */
#include "floor/customers/CustomerModelFactory.h"

#include "common/constants/Settings.h"
#include "floor/customers/CustomerAnimationModel.h"
#include "floor/customers/CustomerModel.h"
#include "floor/navigation/AgentMover.h"
#include "floor/navigation/QuorNavMesh.h"
#include "floor/navigation/QuorNavMeshPath.h"
#include "foundation/providers/TimeProvider.h"

std::unique_ptr<ICustomerModel> CustomerModelFactory::Create(int index) {
    // The index reaches only the animation model, so it affects the choice of eating clip and not
    // the walk.
    return std::make_unique<CustomerModel>(
        std::make_unique<AgentMover>(gameSpeedSettings.CustomerMoveSpeed(),
                                     Settings::CustomerSettings::ROTATION_SPEED, agentMoverUpdater,
                                     Quorvane::TimeProvider::Instance(), runner),
        QuorNavMesh::Instance(), std::make_unique<QuorNavMeshPath>(),
        std::make_unique<CustomerAnimationModel>(index));
}
