/*
 * Turns a table state into the text of its enumerator, falling back to the number for values
 * outside the enum.
 */
#include "floor/tables/TableState.h"

std::string ToString(TableState state) {
    switch (state) {
        case TableState::NotBuilt:
            return "NotBuilt";
        case TableState::Empty:
            return "Empty";
        case TableState::Deciding:
            return "Deciding";
        case TableState::OrderAvailable:
            return "OrderAvailable";
        case TableState::WaitingOrder:
            return "WaitingOrder";
        case TableState::OrderIncoming:
            return "OrderIncoming";
        case TableState::Eating:
            return "Eating";
        case TableState::Payment:
            return "Payment";
        case TableState::AngryCustomer:
            return "AngryCustomer";
    }
    // Reached only by a value with no case, such as 9 cast to TableState, which gives "9"; a new
    // state needs its own case above.
    return std::to_string(static_cast<int>(state));
}
