#pragma once

#include <vector>

#include "floor/tables/ITableModel.h"
#include "persistence/remote_config/interfaces/restaurant/IGameSpeedSettings.h"

/// One table of the restaurant. It follows the seated group through its events and lets go of every
/// subscription on a group once it is done with it (paid, left angry, reset, taken off the floor), so
/// neither a group that outlives the table nor a group released by its owner is reached later.
class TableModel final : public ITableModel {
public:
    TableModel(int id, IGameSpeedSettings& gameSpeedSettings);
    ~TableModel() override;
    TableModel(const TableModel&) = delete;
    TableModel& operator=(const TableModel&) = delete;

    Engine::Event<TableState>& OnStateChange() override { return stateChange; }
    Engine::Event<float, float>& OnCooldownUpdate() override { return cooldownUpdate; }
    Engine::Event<ITableModel&>& OnInteracted() override { return interacted; }
    Engine::Event<int>& OnRewardCollected() override { return rewardCollected; }
    Engine::Event<ICustomerGroupModel&, bool>& OnCustomerAssigned() override { return customerAssigned; }
    Engine::Event<bool, IOrderModel*>& OnCompatibleOrderSelected() override {
        return compatibleOrderSelected;
    }
    Engine::Event<IOrderModel&>& OnOrderReceived() override { return orderReceived; }
    Engine::Event<bool>& OnCompatibleCustomerGroupSelected() override {
        return compatibleCustomerGroupSelected;
    }
    Engine::Event<ICustomerGroupModel&>& OnCustomerAngryLeft() override { return customerAngryLeft; }
    Engine::Event<>& OnOrderCollected() override { return orderCollected; }
    Engine::Event<>& OnLevelChange() override { return levelChange; }
    Engine::Event<>& OnColorChange() override { return colorChange; }
    Engine::Event<ITableModel&>& OnTableSizeMismatch() override { return tableSizeMismatch; }
    Engine::Event<ServiceQuality, float>& OnServeSequenceCompleted() override {
        return serveSequenceCompleted;
    }
    Engine::Event<float, float>& OnCustomerCooldownIncreased() override { return customerCooldownIncreased; }
    Engine::Event<CustomerReaction>& OnCustomerReaction() override { return customerReaction; }
    Engine::Event<>& OnArrowFeedbackDeactivated() override { return arrowFeedbackDeactivated; }

    int Id() const override { return id; }
    int Capacity() const override { return capacity; }
    void SetCapacity(int value) override;
    int FinalReward() const override { return finalReward; }
    TableState State() const override { return state; }
    ICustomerGroupModel* ActiveCustomer() const override { return activeCustomer; }
    Engine::Vector3 Position() const override { return position; }
    Engine::Vector3 OrderOrigin() const override { return orderOrigin; }
    Engine::Vector3 FoodPosition() const override { return foodPosition; }
    MatchColor Color() const override { return color; }
    void SetColor(MatchColor value) override;
    float RemainingToleranceRatio() const override;
    Engine::Vector3 WaiterPosition() const override { return waiterPosition; }
    const Slots& Chairs() const override { return chairs; }
    bool Interactable() const override { return interactable; }
    void SetInteractable(bool value) override { interactable = value; }

    void Initialize() override;
    bool AssignCustomer(ICustomerGroupModel& group) override;
    void SetupSlots(const Slots& value) override { chairs = value; }
    void Interact() override;
    /// InvalidOperationException "Can only Collect Order when state is OrderAvailable" in another state.
    std::vector<IOrderModel*> CollectOrder() override;
    bool CanReceiveOrder(const IOrderModel* order) const override;
    /// InvalidOperationException "Can only Receive Order when state is one of WaitingOrder, Eating,
    /// OrderIncoming" in another state.
    bool ReceiveOrder(IOrderModel& order) override;
    /// InvalidOperationException "Can only Collect Payment when state is Payment" in another state.
    void CollectPayment() override;
    void SelectOrder(IOrderModel* order) override;
    void SelectOrders(const std::vector<IOrderModel*>& orders) override;
    void SelectCustomerGroup(const ICustomerGroupModel* group) override;
    void SetPosition(Engine::Vector3 value) override { position = value; }
    void SetOrderOrigin(Engine::Vector3 value) override { orderOrigin = value; }
    void SetFoodPosition(Engine::Vector3 value) override { foodPosition = value; }
    void ResetTable() override;
    void CompleteServeSequence() override;
    void SetWaiterPosition(Engine::Vector3 value) override { waiterPosition = value; }
    void ResumeCooldown() override;
    void PauseCooldown() override;
    bool CanReceiveOrders(const std::vector<IOrderModel*>& orders) const override;
    Engine::Vector3 GetTagPosition() const override;
    void DeactivateArrow() override { arrowFeedbackDeactivated.Invoke(); }
    void Dispose() override;

private:
    void ChangeState(TableState value);
    void AddCustomerListeners(ICustomerGroupModel& group);
    /// Every subscription but the angry-leaving one, which an angry group still needs.
    void RemoveCustomerListeners(ICustomerGroupModel& group);
    void RemoveAllCustomerListeners(ICustomerGroupModel& group);
    /// Drops every subscription on the seated group and on a paid one whose reaction is to come.
    void LetGoOfGroups();
    /// Forgets the seated group and frees the table.
    void Free();

    void HandleStateChange(CustomerGroupState groupState);
    void HandleRewardGranted(int amount);
    void HandleReaction(ICustomerGroupModel& group, CustomerReaction reaction);
    void HandleAngryLeaving(ICustomerGroupModel& group);
    void HandleCooldownUpdate(float remaining, float total);
    void HandleServeSequenceCompleted(ServiceQuality quality, float multiplier);
    void HandleCooldownIncreased(float previous, float current);
    void HandleCollectOrderSkipped();
    void HandleCustomerLeft(ICustomerGroupModel& group);

    Engine::Event<TableState> stateChange;
    Engine::Event<float, float> cooldownUpdate;
    Engine::Event<ITableModel&> interacted;
    Engine::Event<int> rewardCollected;
    Engine::Event<ICustomerGroupModel&, bool> customerAssigned;
    Engine::Event<bool, IOrderModel*> compatibleOrderSelected;
    Engine::Event<IOrderModel&> orderReceived;
    Engine::Event<bool> compatibleCustomerGroupSelected;
    Engine::Event<ICustomerGroupModel&> customerAngryLeft;
    Engine::Event<> orderCollected;
    Engine::Event<> levelChange;
    Engine::Event<> colorChange;
    Engine::Event<ITableModel&> tableSizeMismatch;
    Engine::Event<ServiceQuality, float> serveSequenceCompleted;
    Engine::Event<float, float> customerCooldownIncreased;
    Engine::Event<CustomerReaction> customerReaction;
    Engine::Event<> arrowFeedbackDeactivated;

    int id;
    bool interactable = true;
    int finalReward = 0;
    TableState state = TableState::NotBuilt;
    ICustomerGroupModel* activeCustomer = nullptr;
    // A group whose payment was collected while its satisfied reaction, which it raises right after its
    // reward, is still to come: the table hears only that reaction from it, and then lets it go.
    ICustomerGroupModel* paidCustomer = nullptr;
    Slots chairs;
    Engine::Vector3 orderOrigin;
    Engine::Vector3 foodPosition;
    Engine::Vector3 position;
    Engine::Vector3 waiterPosition;
    int capacity = 0;
    MatchColor color = MatchColor::NotDefined;
    IGameSpeedSettings& gameSpeedSettings;
};
