#pragma once

#include <vector>

#include "floor/customers/ICustomerView.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// Makes the customer views of a group.
class ICustomerViewFactory {
public:
    virtual ~ICustomerViewFactory() = default;
    /// `amount` new customer views wearing the animal of `color`, initialized.
    virtual std::vector<ICustomerView*> CreateCustomerByColor(MatchColor color, int amount) = 0;
};
