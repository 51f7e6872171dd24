#pragma once

#include <memory>

#include "persistence/remote_config/records/SettingsEnums.h"
#include "world/tutorials/TutorialSequence.h"

class IApplianceCounterModel;
class ICustomerGroupModel;
class ICustomerManagerModel;
class ICustomerSpawnerModel;
class IGeneralBalanceSettings;
class IOrderModel;
class IPlayerHelperManagerModel;
class IStageManagerModel;
class ITableModel;
class ITableUIView;
class ITrashModel;
class IWaiterInteractionHandler;
class IWaiterModel;
class IWorkerModel;

/// The base of the tutorials played inside a stage: while one runs, the idle hints stop, the tables
/// refuse taps until the script enables one, only the script spawns customers and the waiter takes one
/// tapped action at a time; its end hands all of it back, and the trash too.
class BaseStageTutorialSequence : public TutorialSequence {
public:
    void StartTutorial() override;
    void ExitTutorial() override;
    void InterruptTutorial() override;

protected:
    ICustomerManagerModel* CustomerManager() const;
    IApplianceCounterModel* ApplianceCounter() const;
    ICustomerSpawnerModel* CustomerSpawner() const;
    IStageManagerModel* StageManager() const;
    IPlayerHelperManagerModel* PlayerHelperManager() const;
    ITrashModel* Trash() const;
    IWaiterInteractionHandler* WaiterInteractionHandler() const;
    IWaiterModel* Waiter() const;

    /// Automatic spawning resumes, the manual queue is off and every table accepts taps.
    void RestoreSpawns();
    ITableModel* GetTable(int index) const;
    IWorkerModel* GetWorker(int index) const;
    /// The screen part of the table with that id, or null.
    ITableUIView* GetTableUIView(int index) const;
    /// The screen part of the first table seating the group, or null when it sits at none.
    ITableUIView* GetTableUIView(const ICustomerGroupModel& group) const;
    /// A neutral group with one menu dish; `settings` (may be null) must outlive it.
    std::shared_ptr<ICustomerGroupModel> SpawnClient(int size, bool interactable,
                                                     const IGeneralBalanceSettings* settings);
    /// A group of that colour ordering that many menu dishes and counter items.
    std::shared_ptr<ICustomerGroupModel> SpawnClient(int size, int menuDishes, int counterDishes,
                                                     bool interactable, MatchColor color);
    static void EnableInfiniteWaitingTime(ICustomerGroupModel& group);
    static void DisableInfiniteWaitingTime(ICustomerGroupModel& group);
    void SetAllTablesInteractable(bool interactable);
    void SetTableInteractable(int index, bool interactable);
    void SetHelpersEnabled(bool enabled);
    void SetTrashInteractable(bool interactable);
    /// The first ready counter item of each appliance product refuses taps, or accepts them again.
    void DisableReadyOrders();
    void EnableReadyOrders();
    void PlaceTutorialHandOverTable(const ITableModel& table);
    void PlaceTutorialHandOverTableOrder(const ITableModel& table);
    void PlaceTutorialHandOverOrder(const IOrderModel& order);
    void PlaceTutorialHandOverWorkerOrder(const IWorkerModel& worker);
    void PlaceTutorialHandOverClientGroup(const ICustomerGroupModel& group);
    void PlaceTutorialHandLeftClientGroup(const ICustomerGroupModel& group);

private:
    void SetReadyOrdersInteractable(bool interactable);
    void PlaceHandAt(Engine::Vector3 position);
    /// Hands the floor back as the end of a tutorial does.
    void RestoreFloor();
};
