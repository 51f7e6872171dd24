#pragma once

#include <cstdint>
#include <string>

/// Where an order is on its road from the kitchen to the table.
enum class OrderState : std::int32_t {
    NotProcessing = 0,  ///< created, waiting for a cook
    Processing = 1,     ///< being cooked
    Processed = 2,      ///< cooking just finished
    OverProcessed = 3,  ///< burned
    Ready = 4,          ///< finished and waiting to be taken; counter items start here
    Collected = 5,      ///< on the waiter's tray or on its way to the table
};

/// The state's name, as error messages show it.
std::string ToString(OrderState state);
