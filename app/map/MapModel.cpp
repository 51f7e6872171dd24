/*
 * Drives the models of one map through its life by forwarding each call to the parts in a fixed
 * order. Initialize prepares the long-lived parts, StartStage or ContinueStage readies them for
 * play, the clearing methods empty them between stages, and Dispose shuts them down. A journal
 * entry is written after the step it names, so when a step throws, the last entry names the step
 * that completed before it.
 */
#include "app/map/MapModel.h"

#include "common/journal/StartupJournal.h"
#include "foundation/core/Exceptions.h"

// The parameter and the member are both called parts, and the parameter has been moved from by the
// time the body runs, so the check must read this->parts. When it throws, the destructor does not
// run and so Dispose is not called; the parts that were set are simply released with the member.
MapModel::MapModel(::MapId mapId, Parts parts) : mapId(mapId), parts(std::move(parts)) {
    const Parts& p = this->parts;
    if (!p.comboManager || !p.customerCentral || !p.orderQueue || !p.orderProductManager || !p.orderManager ||
        !p.applianceCounter || !p.workshop || !p.customerManager || !p.trackerManager || !p.upgradeManager ||
        !p.bottomBar || !p.trash || !p.waiter || !p.waiterInteractionHandler || !p.chainedActionsManager ||
        !p.customerInteractionHandler || !p.playerHelperManager) {
        throw Quorvane::ArgumentNullException("parts");
    }
    StartupJournal::Record("MapModel");
}

// Disposes while all the parts still exist; the members are released only after this body, the
// last declared part first. After an explicit Dispose the call does nothing.
MapModel::~MapModel() {
    Dispose();
}

// The dishes, the kitchen and the upgrades are set up for this map's id; the other two parts take
// no argument. There is no guard against a second call.
void MapModel::Initialize() {
    parts.chainedActionsManager->Initialize();
    StartupJournal::Record("ChainedActionsTagManagerModel.Initialize");
    parts.orderProductManager->Initialize(mapId);
    StartupJournal::Record("OrderProductManagerModel.Initialize");
    parts.workshop->Initialize(mapId);
    StartupJournal::Record("WorkshopModel.Initialize");
    parts.customerCentral->Initialize();
    StartupJournal::Record("CustomerCentralModel.Initialize");
    parts.upgradeManager->Initialize(mapId);
    StartupJournal::Record("UpgradeManagerModel.Initialize");
}

// Leaves the waiter's tap handling alone: a caller starting a stage calls EnableInteractions
// separately, while ContinueStage does so itself. The appliances, dishes and tables come from the
// stage settings; the kitchen, the counter and the waiter are reset without arguments.
void MapModel::StartStage(const StageSettings& stageSettings) {
    parts.workshop->NewStageSetup();
    StartupJournal::Record("WorkshopModel.NewStageSetup");
    parts.orderManager->NewStageSetup(stageSettings.Appliances(), stageSettings.AvailableDishes());
    StartupJournal::Record("OrderManagerModel.NewStageSetup");
    parts.applianceCounter->NewStageSetup();
    StartupJournal::Record("ApplianceCounterModel.NewStageSetup");
    parts.waiter->NewStageSetup();
    StartupJournal::Record("WaiterModel.NewStageSetup");
    parts.customerCentral->UpdateTables(stageSettings.Tables());
    StartupJournal::Record("CustomerCentralModel.UpdateTables");
}

// Takes no stage settings, so the appliances, dishes and tables given to StartStage are not passed
// again; only the waiter gets a new setup.
void MapModel::ContinueStage() {
    EnableInteractions();
    parts.waiter->NewStageSetup();
    StartupJournal::Record("WaiterModel.NewStageSetup");
}

void MapModel::EnableInteractions() {
    parts.waiterInteractionHandler->Enable();
    StartupJournal::Record("WaiterInteractionHandler.Enable");
}

// Clearing a stage does not call CollectPayments itself, so collecting is a separate step for the
// caller.
void MapModel::CollectStage() {
    parts.customerCentral->CollectPayments();
    StartupJournal::Record("CustomerCentralModel.CollectPayments");
}

void MapModel::ClearStage() {
    ClearStage(false);
}

void MapModel::SoftClearStage() {
    ClearStage(true);
}

// A full clear empties eight parts. A soft one skips the counter and the order manager and empties
// the other six, so what those two hold is not cleared here. The combo, trackers, upgrades and
// hints are untouched either way.
void MapModel::ClearStage(bool soft) {
    parts.waiterInteractionHandler->Clear();
    StartupJournal::Record("WaiterInteractionHandler.Clear");
    parts.waiter->Clear();
    StartupJournal::Record("WaiterModel.Clear");
    parts.workshop->Clear();
    StartupJournal::Record("WorkshopModel.Clear");
    if (!soft) {
        parts.applianceCounter->Clear();
        StartupJournal::Record("ApplianceCounterModel.Clear");
        parts.orderManager->Clear();
        StartupJournal::Record("OrderManagerModel.Clear");
    }
    parts.customerManager->Clear();
    StartupJournal::Record("CustomerManagerModel.Clear");
    parts.customerCentral->Clear();
    StartupJournal::Record("CustomerCentralModel.Clear");
    parts.customerInteractionHandler->Clear();
    StartupJournal::Record("CustomerInteractionHandler.Clear");
}

void MapModel::Dispose() {
    if (disposed)
        return;
    // Set before the first part is disposed, so a Dispose reached again from within one of these
    // calls returns at once. The parts stay allocated, and the accessors keep returning them until
    // the map model is destroyed.
    disposed = true;
    // The hints listen to the floor, the kitchen and the waiter; they stop before any of them goes.
    parts.playerHelperManager->Dispose();
    StartupJournal::Record("PlayerHelperManagerModel.Dispose");
    parts.comboManager->Dispose();
    StartupJournal::Record("ComboManagerModel.Dispose");
    parts.bottomBar->Dispose();
    StartupJournal::Record("BottomBarModel.Dispose");
    parts.upgradeManager->Dispose();
    StartupJournal::Record("UpgradeManagerModel.Dispose");
    parts.applianceCounter->Dispose();
    StartupJournal::Record("ApplianceCounterModel.Dispose");
    parts.orderManager->Dispose();
    StartupJournal::Record("OrderManagerModel.Dispose");
    parts.customerManager->Dispose();
    StartupJournal::Record("CustomerManagerModel.Dispose");
    parts.customerCentral->Dispose();
    StartupJournal::Record("CustomerCentralModel.Dispose");
    parts.workshop->Dispose();
    StartupJournal::Record("WorkshopModel.Dispose");
    parts.trackerManager->Dispose();
    StartupJournal::Record("TrackerManagerModel.Dispose");
    parts.customerInteractionHandler->Dispose();
    StartupJournal::Record("CustomerInteractionHandler.Dispose");
    parts.waiter->Dispose();
    StartupJournal::Record("WaiterModel.Dispose");
    parts.waiterInteractionHandler->Dispose();
    StartupJournal::Record("WaiterInteractionHandler.Dispose");
    parts.chainedActionsManager->Dispose();
    StartupJournal::Record("ChainedActionsTagManagerModel.Dispose");
    // The walking agents' routines run on the map's host; they stop with the models they move.
    if (parts.customerMoverUpdater)
        parts.customerMoverUpdater->Dispose();
    // The constructor does not insist on the two mover updaters, hence the null tests here.
    if (parts.waiterMoverUpdater)
        parts.waiterMoverUpdater->Dispose();
}
