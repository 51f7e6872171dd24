#pragma once

/// What one decision of the bot did.
enum class BotMove {
    /// Nothing to do, or the waiter was busy.
    None = 0,
    /// The waiter carries the tray to a table that takes one of its dishes.
    Serve,
    /// The waiter fetches a ready dish or a counter item a waiting table wants.
    Fetch,
    /// The waiter takes a table's order.
    TakeOrder,
    /// The selected group is seated at a free table.
    Seat,
    /// A group in the line that a free table fits is selected.
    Select,
    /// The waiter empties a tray nobody wants into the bin.
    Dump,
};

/// The move's name, for messages.
const char* ToString(BotMove move);
