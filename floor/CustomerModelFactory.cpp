/*
 * Assembles a customer from its own mover, path and animation model, around the one shared
 * navigation mesh and time provider. The index reaches only the animation model, so it has no
 * bearing on how the customer walks.
 */
#include "floor/CustomerModelFactory.h"

#include "common/constants/Settings.h"
#include "floor/AgentMover.h"
#include "floor/CustomerAnimationModel.h"
#include "floor/CustomerModel.h"
#include "floor/QuorNavMesh.h"
#include "floor/QuorNavMeshPath.h"
#include "foundation/providers/TimeProvider.h"

std::unique_ptr<ICustomerModel> CustomerModelFactory::Create(int index) {
    return std::make_unique<CustomerModel>(
        std::make_unique<AgentMover>(gameSpeedSettings.CustomerMoveSpeed(),
                                     Settings::CustomerSettings::ROTATION_SPEED, agentMoverUpdater,
                                     Quorvane::TimeProvider::Instance(), runner),
        QuorNavMesh::Instance(), std::make_unique<QuorNavMeshPath>(),
        std::make_unique<CustomerAnimationModel>(index));
}
