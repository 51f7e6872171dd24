#pragma once

#include "floor/central/ICustomerCentralModel.h"
#include "floor/waiting_line/ICustomerInteractionHandler.h"
#include "floor/waiting_line/ICustomerManagerModel.h"
#include "floor/waiting_line/ICustomerQueueModel.h"
#include "service/helpers/PlayerHelperModel.h"

/// The line hint: a group waits selected in the line while a free table fits it and fewer groups than
/// the interval allows sit at tables; the hand points at the table to seat it at.
class LineHelperModel final : public PlayerHelperModel {
public:
    /// The models must outlive the helper.
    LineHelperModel(ICustomerCentralModel& customerCentral, ICustomerInteractionHandler& interactionHandler,
                    ICustomerQueueModel& customerQueue, ICustomerManagerModel& customerManager);
    ~LineHelperModel() override;

    /// The group the reported hint is for, or none.
    const ICustomerGroupModel* SelectedCustomer() const { return selectedCustomer; }

private:
    void Configure(const IHelperIndicatorIntervalSettings& helperSettings) override;
    void Subscribe() override;
    void Unsubscribe() override;
    std::optional<Engine::Vector3> FindTargetPosition() override;
    const char* MissingTarget() const override {
        return "There are no available tables for this Customer Group";
    }
    void ClearHighlight() override { selectedCustomer = nullptr; }

    void Evaluate();
    void HandleCustomerSelected(ICustomerGroupModel* group);
    void HandleCustomerAssigned(ICustomerGroupModel& group);
    void HandleCustomerReaction(ICustomerGroupModel& group, CustomerReaction reaction);
    void HandleCustomerReachedQueuePosition();

    ICustomerCentralModel& customerCentral;
    ICustomerInteractionHandler& interactionHandler;
    ICustomerQueueModel& customerQueue;
    ICustomerManagerModel& customerManager;
    ICustomerGroupModel* selectedCustomer = nullptr;
    int maxTableClients = 0;
};
