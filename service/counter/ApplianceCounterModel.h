#pragma once

#include <map>
#include <memory>
#include <vector>

#include "floor/orders/IOrderManagerModel.h"
#include "floor/orders/IOrderSlotFactory.h"
#include "service/counter/IApplianceCounterModel.h"

/// The counter: never runs out, as every taken item is replaced by its spare and a new spare is made.
class ApplianceCounterModel final : public IApplianceCounterModel {
public:
    ApplianceCounterModel(IOrderSlotFactory& slotFactory, IOrderManagerModel& orderManager);
    ~ApplianceCounterModel() override;
    ApplianceCounterModel(const ApplianceCounterModel&) = delete;
    ApplianceCounterModel& operator=(const ApplianceCounterModel&) = delete;

    Engine::Event<IOrderModel&>& OnApplianceAdded() override { return applianceAdded; }
    Engine::Event<IOrderModel&>& OnApplianceInteracted() override { return applianceInteracted; }
    Engine::Event<IOrderModel&>& OnApplianceRemoved() override { return applianceRemoved; }
    /// An InvalidOperationException when the stage offers more products than there are places.
    void NewStageSetup() override;
    void SetupSlots(const std::vector<const IOrderTicketPivot*>& slots) override;
    int SlotCount() const override { return static_cast<int>(applianceSlots.size()); }
    std::vector<IOrderModel*> GetReadyOrders(OrderProductId id) const override;
    std::vector<IOrderModel*> GetReadyOrdersCatalog() const override;
    void Clear() override;
    /// An InvalidOperationException for an item that is not the front item of a product on the counter.
    void CollectAppliance(IOrderModel& appliance) override;
    IOrderModel* GetNextReadyOrder(OrderProductId id) const override;
    void Dispose() override;

private:
    void HandleInteracted(IOrderModel& item) { applianceInteracted.Invoke(item); }
    /// Stands the item at the place and listens to its taps; the place keeps the item it holds.
    void PutAt(IOrderModel& item, IOrderSlot& place);
    void StopListeningAll();

    Engine::Event<IOrderModel&> applianceAdded;
    Engine::Event<IOrderModel&> applianceInteracted;
    Engine::Event<IOrderModel&> applianceRemoved;
    IOrderSlotFactory& slotFactory;
    IOrderManagerModel& orderManager;
    std::vector<std::unique_ptr<IOrderSlot>> applianceSlots;
    std::map<OrderProductId, std::vector<IOrderModel*>> readyAppliances;
};
