/*
 * Holds two ordered lists of plain strings: the steps that bring a map up and the steps that take
 * it down. A bare name marks an object being made, while a name with a dot and a method marks a
 * call on one. Position and repeats both carry meaning: "AgentMoverUpdater" stands twice in the
 * first list, so sorting it or dropping duplicates would change the sequence. As inline constants,
 * the lists are one object each across every source file that includes them, built during static
 * initialization, so another file's static initializer must not read them.
 */
#pragma once

#include <string>
#include <vector>

// What the map's assembly and disposal record in the start-up journal, shared by the map's and the
// session's order tests.
namespace MapSteps {

using Steps = std::vector<std::string>;

// The map's models, made in dependency order when the gameplay scene has loaded.
inline const Steps kAssemblyOrder = {
    "ComboManagerModel", "CustomerCentralModel", "OrderTicketModelFactory", "OrderQueueModel",
    "OrderProductManagerModel", "OrderModelFactory", "ApplianceModelFactory", "OrderManagerModel",
    "OrderSlotFactory", "ApplianceCounterModel", "WorkerManagerModel", "WorkshopModel", "AgentMoverUpdater",
    "CustomerModelFactory", "CustomerGroupModelFactory", "CustomerSpawnerModel", "CustomerQueueModel",
    "CustomerManagerModel", "TrackerManagerModel", "UpgradableEntityInfoFactory", "UpgradeManagerModel",
    "BottomBarModel", "TrashModel", "AgentMoverUpdater", "AgentMover", "QuorNavMeshPath", "WaiterModel",
    "WaiterInteractionHandler", "ChainedActionsTagModelFactory", "ChainedActionsTagManagerModel",
    "CustomerInteractionHandler", "PlayerHelperModelFactory", "PlayerHelperManagerModel", "MapModel",
    // the world controllers
    "OrderManagerController", "CustomerCentralController", "WorkshopController", "ApplianceCounterController",
    "CustomerManagerController", "PlayerHelperManagerController", "WaiterController",
    "ChainedActionsTagViewFactory", "ChainedActionsTagManagerController", "CustomerQueueController",
    "TrashController",
    // the screen controllers
    "CustomerGroupUIViewFactory", "CustomerManagerUIController", "StageProgressUIController",
    "UpgradeManagerUIController", "OrderManagerUIController", "ComboScreenUIController",
    "ComboParticlesFactory", "ComboScoreUIController",
    // initialization, once the context has seen the map loaded
    "MapManager.Initialize", "ChainedActionsTagManagerModel.Initialize",
    "OrderProductManagerModel.Initialize", "WorkshopModel.Initialize", "CustomerCentralModel.Initialize",
    "UpgradeManagerModel.Initialize", "ChainedActionsTagManagerController.Initialize",
    "TrashController.Initialize", "WorkshopController.Initialize", "ApplianceCounterController.Initialize",
    "ApplianceCounterModel.SetupSlots"};

// Teardown runs from the outside in: the manager, then the screen controllers, the world
// controllers and last the models those were built after. It is not the assembly list reversed.
// The three screen controllers do come in reverse, but "ComboManagerModel", made first of all, is
// second among the models here, and "WaiterModel" goes before "WaiterInteractionHandler" just as
// it was made. So this order cannot be derived from the other list and has to be kept by hand. Nor
// does every assembled object have an entry: "MapModel", "TrashModel" and the factories have none.
inline const Steps kDisposeOrder = {
    "MapManager.Dispose",
    // the screen controller
    "UpgradeManagerUIController.Dispose", "StageProgressUIController.Dispose",
    "CustomerManagerUIController.Dispose",
    // the world controller
    "PlayerHelperManagerController.Dispose", "WaiterController.Dispose", "CustomerCentralController.Dispose",
    "CustomerManagerController.Dispose", "OrderManagerController.Dispose", "WorkshopController.Dispose",
    "TrashController.Dispose", "ChainedActionsTagManagerController.Dispose",
    // the models
    "PlayerHelperManagerModel.Dispose", "ComboManagerModel.Dispose", "BottomBarModel.Dispose",
    "UpgradeManagerModel.Dispose", "ApplianceCounterModel.Dispose", "OrderManagerModel.Dispose",
    "CustomerManagerModel.Dispose", "CustomerCentralModel.Dispose", "WorkshopModel.Dispose",
    "TrackerManagerModel.Dispose", "CustomerInteractionHandler.Dispose", "WaiterModel.Dispose",
    "WaiterInteractionHandler.Dispose", "ChainedActionsTagManagerModel.Dispose"};

}  // namespace MapSteps
