#pragma once

#include "engine/core/Event.h"
#include "floor/groups/ICustomerGroupModel.h"
#include "foundation/core/IDisposable.h"

/// The player's selected group and the seating gesture: tap a group in the line (or let the first be
/// chosen), then tap a free table.
class ICustomerInteractionHandler : public IDisposable {
public:
    /// Raised with the newly selected group, or null when the selection is cleared.
    virtual Engine::Event<ICustomerGroupModel*>& OnCustomerSelected() = 0;
    /// The selected group, or null.
    virtual ICustomerGroupModel* SelectedCustomer() const = 0;
    /// Forgets the selected group; the first interactable group of the line takes its place.
    virtual void Clear() = 0;
};
