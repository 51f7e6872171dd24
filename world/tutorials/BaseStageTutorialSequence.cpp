/*
 * Prepares the floor for a tutorial played inside a stage, gives it back afterwards, and offers
 * scripts the lookups, spawns and hand placements they share. StartTutorial() narrows what the
 * floor does by itself and what the player can tap; exit and interruption both end in
 * RestoreFloor(). Floor parts are reached through the map model, and a missing model gives null,
 * which the switches take as nothing to do. No earlier state is saved: restoring sets fixed
 * values, whatever held before the tutorial.
 */
#include "world/tutorials/BaseStageTutorialSequence.h"

#include "common/stage/IStageManagerModel.h"
#include "floor/central/CustomerCentralUIView.h"
#include "floor/central/ICustomerCentralModel.h"
#include "floor/customers/ICustomerModel.h"
#include "floor/groups/ICustomerGroupModel.h"
#include "floor/orders/IOrderModel.h"
#include "floor/orders/IOrderProductManagerModel.h"
#include "floor/orders/IOrderProductModel.h"
#include "floor/spawning/ICustomerSpawnerModel.h"
#include "floor/tables/ITableModel.h"
#include "floor/tables/ITableUIView.h"
#include "floor/waiting_line/ICustomerManagerModel.h"
#include "service/counter/IApplianceCounterModel.h"
#include "service/helpers/IPlayerHelperManagerModel.h"
#include "service/kitchen/ITrashModel.h"
#include "service/kitchen/IWorkerManagerModel.h"
#include "service/kitchen/IWorkerModel.h"
#include "service/kitchen/IWorkshopModel.h"
#include "service/map/IMapModel.h"
#include "service/screens/IMapUIView.h"
#include "service/waiter/IWaiterInteractionHandler.h"
#include "service/waiter/IWaiterModel.h"
#include "world/tutorials/TutorialServices.h"

namespace {
constexpr float LockedPatience = 0.75f;
// One unit along y, added to a target's position so that the pointer lands above it.
const Engine::Vector3 AboveTarget{0, 1, 0};
}  // namespace

// After this call every table refuses taps, so a script has to open the one it needs with
// SetTableInteractable(). Derived tutorials call this first and then add their own setup.
void BaseStageTutorialSequence::StartTutorial() {
    TutorialSequence::StartTutorial();
    SetHelpersEnabled(false);
    SetAllTablesInteractable(false);
    if (ICustomerSpawnerModel* spawner = CustomerSpawner())
        spawner->FreezeAutoSpawn();
    if (IWaiterInteractionHandler* handler = WaiterInteractionHandler())
        handler->SetLockForOnlyOneAction(true);
}

void BaseStageTutorialSequence::ExitTutorial() {
    TutorialSequence::ExitTutorial();
    RestoreFloor();
}

void BaseStageTutorialSequence::InterruptTutorial() {
    TutorialSequence::InterruptTutorial();
    RestoreFloor();
}

// Shared by exit and interruption, so both leave the floor in the same state. The trash is freed
// although StartTutorial() does not lock it, because a script may have locked it midway and been
// interrupted before undoing that.
void BaseStageTutorialSequence::RestoreFloor() {
    SetHelpersEnabled(true);
    SetTrashInteractable(true);
    RestoreSpawns();
    if (IWaiterInteractionHandler* handler = WaiterInteractionHandler())
        handler->SetLockForOnlyOneAction(false);
}

ICustomerManagerModel* BaseStageTutorialSequence::CustomerManager() const {
    IMapModel* map = MapModel();
    return map != nullptr ? &map->CustomerManager() : nullptr;
}

IApplianceCounterModel* BaseStageTutorialSequence::ApplianceCounter() const {
    IMapModel* map = MapModel();
    return map != nullptr ? &map->ApplianceCounter() : nullptr;
}

ICustomerSpawnerModel* BaseStageTutorialSequence::CustomerSpawner() const {
    ICustomerManagerModel* customers = CustomerManager();
    return customers != nullptr ? &customers->CustomerSpawner() : nullptr;
}

// Taken straight from the services rather than from the map model, so it does not depend on the
// map being there.
IStageManagerModel* BaseStageTutorialSequence::StageManager() const {
    const TutorialServices* services = Services();
    return services != nullptr ? services->stageManager : nullptr;
}

IPlayerHelperManagerModel* BaseStageTutorialSequence::PlayerHelperManager() const {
    IMapModel* map = MapModel();
    return map != nullptr ? &map->PlayerHelperManager() : nullptr;
}

ITrashModel* BaseStageTutorialSequence::Trash() const {
    IMapModel* map = MapModel();
    return map != nullptr ? &map->Trash() : nullptr;
}

IWaiterInteractionHandler* BaseStageTutorialSequence::WaiterInteractionHandler() const {
    IMapModel* map = MapModel();
    return map != nullptr ? &map->WaiterInteractionHandler() : nullptr;
}

IWaiterModel* BaseStageTutorialSequence::Waiter() const {
    IMapModel* map = MapModel();
    return map != nullptr ? &map->Waiter() : nullptr;
}

// Kept apart from RestoreFloor() so that a script can give customers and tables back before it
// ends, while the helpers and the waiter's one-action limit wait for the actual end.
void BaseStageTutorialSequence::RestoreSpawns() {
    if (ICustomerSpawnerModel* spawner = CustomerSpawner())
        spawner->UnfreezeAutoSpawn();
    if (ICustomerManagerModel* customers = CustomerManager())
        customers->DeactivateManualQueue();
    SetAllTablesInteractable(true);
}

// The index is a position in the table list, whereas GetTableUIView(int) searches by table id. The
// two mean the same table only where ids follow the order of the list.
ITableModel* BaseStageTutorialSequence::GetTable(int index) const {
    IMapModel* map = MapModel();
    if (map == nullptr)
        return nullptr;
    const auto& tables = map->CustomerCentral().Tables();
    return index >= 0 && index < static_cast<int>(tables.size()) ? tables[static_cast<std::size_t>(index)]
                                                                 : nullptr;
}

IWorkerModel* BaseStageTutorialSequence::GetWorker(int index) const {
    IMapModel* map = MapModel();
    if (map == nullptr)
        return nullptr;
    const auto& workers = map->Workshop().WorkerManager().Workers();
    return index >= 0 && index < static_cast<int>(workers.size()) ? workers[static_cast<std::size_t>(index)]
                                                                  : nullptr;
}

// The services hold a function that returns the view, and the function itself may be unset, so it
// is tested before the call. The view is asked for each time instead of being stored. An unknown
// id gives null.
ITableUIView* BaseStageTutorialSequence::GetTableUIView(int index) const {
    const TutorialServices* services = Services();
    IMapUIView* ui = services != nullptr && services->mapUIView ? services->mapUIView() : nullptr;
    if (ui == nullptr || ui->CustomerCentral() == nullptr)
        return nullptr;
    const auto& tables = ui->CustomerCentral()->Tables();
    const auto found = tables.find(index);
    return found != tables.end() ? found->second : nullptr;
}

// Groups are compared by address, so the argument must be the very object seated at the table, not
// an equal copy. The match is then turned into a table id, which is the key of the screen parts.
ITableUIView* BaseStageTutorialSequence::GetTableUIView(const ICustomerGroupModel& group) const {
    IMapModel* map = MapModel();
    if (map == nullptr)
        return nullptr;
    for (const ITableModel* table : map->CustomerCentral().Tables()) {
        if (table->ActiveCustomer() == &group)
            return GetTableUIView(table->Id());
    }
    return nullptr;
}

// The result is null when there is no spawner or when the spawner returns no group, so callers
// test it before use. The tap setting is applied before the group is handed back, and a script can
// subscribe to its events right after.
std::shared_ptr<ICustomerGroupModel> BaseStageTutorialSequence::SpawnClient(int size, int menuDishes,
                                                                            int counterDishes,
                                                                            bool interactable,
                                                                            MatchColor color) {
    ICustomerSpawnerModel* spawner = CustomerSpawner();
    if (spawner == nullptr)
        return nullptr;
    std::shared_ptr<ICustomerGroupModel> group =
        spawner->SpawnCustomer(size, menuDishes, counterDishes, color, nullptr);
    if (group)
        group->SetInteractable(interactable);
    return group;
}

std::shared_ptr<ICustomerGroupModel> BaseStageTutorialSequence::SpawnClient(
    int size, bool interactable, const IGeneralBalanceSettings* settings) {
    ICustomerSpawnerModel* spawner = CustomerSpawner();
    if (spawner == nullptr)
        return nullptr;
    std::shared_ptr<ICustomerGroupModel> group = spawner->SpawnCustomer(size, settings);
    if (group)
        group->SetInteractable(interactable);
    return group;
}

// Locks the group's cooldown at LockedPatience until DisableInfiniteWaitingTime() unlocks it.
// RestoreFloor() does not touch this lock, so a script that wants the cooldown to run again has to
// release it for that group.
void BaseStageTutorialSequence::EnableInfiniteWaitingTime(ICustomerGroupModel& group) {
    group.LockCooldown(LockedPatience);
}

void BaseStageTutorialSequence::DisableInfiniteWaitingTime(ICustomerGroupModel& group) {
    group.UnlockCooldown();
}

void BaseStageTutorialSequence::SetAllTablesInteractable(bool interactable) {
    IMapModel* map = MapModel();
    if (map == nullptr)
        return;
    for (ITableModel* table : map->CustomerCentral().Tables())
        table->SetInteractable(interactable);
}

// An index outside the table list is ignored, since GetTable() returns null for it.
void BaseStageTutorialSequence::SetTableInteractable(int index, bool interactable) {
    if (ITableModel* table = GetTable(index))
        table->SetInteractable(interactable);
}

// Stopping needs only the helpers, but starting also needs the stage manager, because the helpers
// are started for a given stage. The index is read at the moment of the restart.
void BaseStageTutorialSequence::SetHelpersEnabled(bool enabled) {
    IPlayerHelperManagerModel* helpers = PlayerHelperManager();
    if (helpers == nullptr)
        return;
    if (!enabled) {
        helpers->StopHelpers();
        return;
    }
    if (IStageManagerModel* stages = StageManager())
        helpers->StartHelpers(stages->CurrentStageIndex());
}

void BaseStageTutorialSequence::SetTrashInteractable(bool interactable) {
    if (ITrashModel* trash = Trash())
        trash->SetInteractable(interactable);
}

void BaseStageTutorialSequence::DisableReadyOrders() {
    SetReadyOrdersInteractable(false);
}

void BaseStageTutorialSequence::EnableReadyOrders() {
    SetReadyOrdersInteractable(true);
}

// Covers the orders that are ready at the time of the call; one that becomes ready later is not
// affected. Only the front order of each product is switched: with three ready items of a product,
// the first changes and the other two keep their state.
void BaseStageTutorialSequence::SetReadyOrdersInteractable(bool interactable) {
    IMapModel* map = MapModel();
    if (map == nullptr)
        return;
    for (const IOrderProductModel* product : map->OrderProductManagerModel().Appliances()) {
        const std::vector<IOrderModel*> ready = map->ApplianceCounter().GetReadyOrders(product->Id());
        if (!ready.empty() && ready.front() != nullptr)
            ready.front()->SetInteractable(interactable);
    }
}

// The pointer is moved before the hand is shown, so it does not appear at its previous place
// first. Without a hand the call has no effect.
void BaseStageTutorialSequence::PlaceHandAt(Engine::Vector3 position) {
    if (TutorialHand* hand = Hand()) {
        hand->PlacePointer(position);
        hand->Show();
    }
}

void BaseStageTutorialSequence::PlaceTutorialHandOverTable(const ITableModel& table) {
    PlaceHandAt(table.Position() + AboveTarget);
}

// Aims at the spot where the table's order appears, which the table reports separately from its
// own position.
void BaseStageTutorialSequence::PlaceTutorialHandOverTableOrder(const ITableModel& table) {
    PlaceHandAt(table.OrderOrigin() + AboveTarget);
}

void BaseStageTutorialSequence::PlaceTutorialHandOverOrder(const IOrderModel& order) {
    PlaceHandAt(order.Position() + AboveTarget);
}

// When the worker has no active order the hand is neither moved nor hidden, so it stays wherever
// the previous step left it.
void BaseStageTutorialSequence::PlaceTutorialHandOverWorkerOrder(const IWorkerModel& worker) {
    if (const IOrderModel* order = worker.ActiveOrder())
        PlaceTutorialHandOverOrder(*order);
}

// The first customer stands for the whole group. The check for an empty group must come first, as
// front() on an empty list is undefined.
void BaseStageTutorialSequence::PlaceTutorialHandOverClientGroup(const ICustomerGroupModel& group) {
    if (!group.Customers().empty())
        PlaceHandAt(group.Customers().front()->Position() + AboveTarget);
}

// The empty check comes before the rotation, so a group without customers leaves the hand's
// direction unchanged too.
void BaseStageTutorialSequence::PlaceTutorialHandLeftClientGroup(const ICustomerGroupModel& group) {
    if (group.Customers().empty())
        return;
    if (TutorialHand* hand = Hand())
        hand->RotateToLeft();
    // One unit to the left and one up: a customer at (3, 0, 2) puts the pointer at (2, 1, 2).
    PlaceHandAt(group.Customers().front()->Position() + Engine::Vector3{-1, 1, 0});
}
