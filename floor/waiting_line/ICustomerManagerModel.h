#pragma once

#include "engine/core/Event.h"
#include "floor/groups/CustomerReaction.h"
#include "floor/groups/ICustomerGroupModel.h"
#include "floor/spawning/ICustomerSpawnerModel.h"
#include "floor/waiting_line/ICustomerQueueModel.h"
#include "foundation/core/IDisposable.h"

/// The customer groups of the running stage, from their spawn until they have left: lines them up,
/// notes their seating, sends them out, removes them and re-raises their events.
class ICustomerManagerModel : public IDisposable {
public:
    /// For every spawned group, before it is placed at the spawn positions.
    virtual Engine::Event<ICustomerGroupModel&>& OnCustomerAdded() = 0;
    /// After a group was let go of and disposed.
    virtual Engine::Event<ICustomerGroupModel&>& OnCustomerRemoved() = 0;
    /// After a seated group left the line.
    virtual Engine::Event<ICustomerGroupModel&>& OnCustomerAssigned() = 0;
    /// An interactable group was tapped or interacted with.
    virtual Engine::Event<ICustomerGroupModel&>& OnCustomerInteracted() = 0;
    /// Every reaction of a group; a satisfied group has already been removed when it is heard.
    virtual Engine::Event<ICustomerGroupModel&, CustomerReaction>& OnCustomerReaction() = 0;
    /// After a new group was put into the line and given the current boost.
    virtual Engine::Event<ICustomerGroupModel&>& OnCustomerEnqueued() = 0;
    /// A group reached its place in the line.
    virtual Engine::Event<>& OnCustomerReachedQueuePosition() = 0;
    /// A group's order was taken.
    virtual Engine::Event<>& OnCustomerWaitingOrder() = 0;
    /// A tap on one of a group's customers, just before it is reported as an interaction.
    virtual Engine::Event<ICustomerGroupModel&>& OnCustomerClicked() = 0;

    /// The group of the frontmost line place whose group is interactable; null while the line is
    /// chosen by hand or when there is none.
    virtual ICustomerGroupModel* QueueFirst() const = 0;
    /// The waiting line of the groups.
    virtual ICustomerQueueModel& CustomerQueue() const = 0;
    virtual ICustomerSpawnerModel& CustomerSpawner() const = 0;
    /// Groups in the line (or waiting for a place) and seated; not those on their way out.
    virtual int CustomerCount() const = 0;
    /// The places outside the door through which seated groups leave angry; they must outlive the manager.
    virtual void SetupRestaurantExit(const ICustomerGroupModel::Slots& restaurantExit) = 0;
    /// No group is chosen from the line by itself.
    virtual void ActivateManualQueue() = 0;
    virtual void DeactivateManualQueue() = 0;
    /// Ends spawning and removes every group of the stage.
    virtual void Clear() = 0;
};
