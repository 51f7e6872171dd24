#pragma once

#include <cstdint>
#include <string>

/// Where a table is with its seated group; Deciding to Eating follow the group's state of the same name.
enum class TableState : std::int32_t {
    /// No seats in this stage; the view hides the table.
    NotBuilt = 0,
    /// Free; a group may be seated.
    Empty = 1,
    Deciding = 2,
    OrderAvailable = 3,
    WaitingOrder = 4,
    OrderIncoming = 5,
    Eating = 6,
    /// The group is leaving and its money lies on the table until collected.
    Payment = 7,
    /// The group ran out of patience and is about to leave.
    AngryCustomer = 8,
};

/// The state's name, as error messages show it.
std::string ToString(TableState state);
