#pragma once

#include <array>
#include <map>
#include <utility>

#include "tests/e2e/bot/BotFloor.h"
#include "tests/e2e/bot/BotMove.h"
#include "tests/e2e/bot/IFloorTaps.h"

class ICustomerGroupModel;
class IOrderModel;
class ITableModel;
class WaiterAction;

/// Plays a stage as an attentive player would. At a fixed interval of game time, when the waiter has no
/// action running or queued, it reads the floor and makes the one tap that helps most: serve a table
/// that takes the tray; else fetch a ready dish or counter item a waiting table wants; else take an
/// order; else seat the selected group at a free table that fits, its colour first (selecting a line
/// group that fits when the selected one does not); else empty a tray nobody wants. It taps only what
/// takes taps (a tutorial switches tables, groups, dishes and the bin off), and with a reaction time it
/// leaves a target alone until it has been there that long, as a player needs a moment to see it.
class Bot {
public:
    static constexpr float DefaultInterval = 0.1f;

    /// Listens to the waiter's action queue until destroyed; `floor` and `taps` must outlive the bot.
    /// `reaction` is the game time a target must have been there before it is tapped (0: at once).
    Bot(const BotFloor& floor, IFloorTaps& taps, float interval = DefaultInterval, float reaction = 0);
    ~Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    /// Called every frame with the game time: notes the targets that appeared, and decides once the
    /// interval has passed since the last decision. Returns the move made, None between decisions.
    BotMove Update(float gameTime);
    /// Decides now: the move made, None while a tap is on its way, the waiter is busy or nothing helps.
    BotMove Decide();
    /// The waiter runs no action and none waits.
    bool WaiterFree() const;
    /// How many times the move was made.
    int Count(BotMove move) const { return counts[static_cast<int>(move)]; }
    /// Taps asked for so far (every move but None).
    int Taps() const;

private:
    /// One thing the bot may tap for one move: a table, a dish or item, a group, the tray.
    using Target = std::pair<const void*, BotMove>;
    /// Writes down when each target now on the floor was first seen; forgets those gone.
    void Observe(float gameTime);
    /// The target has been seen for the reaction time (always, without one).
    bool Ripe(const void* target, BotMove move) const;
    bool TryServe();
    bool TryFetch();
    bool TryTakeOrder();
    /// Seats the selected group, or selects one a free table fits: Seat, Select or None.
    BotMove TrySeat();
    bool TryDump();
    /// The free table that fits the group, one of its colour first; null when none does. With
    /// `takingTaps`, only a table that takes taps counts (a tutorial may switch one on only once the
    /// group it waits for is picked).
    ITableModel* FreeTableFor(const ICustomerGroupModel& group, bool takingTaps = true) const;
    /// A ready dish or counter item that answers the wish: the wished dish itself, another cooked dish of
    /// the same kind at a stove (one a group left behind), or the counter's item; null when none is.
    IOrderModel* ReadyFor(IOrderModel& wish) const;
    /// A seated group wants the carried dish.
    bool Wanted(const IOrderModel& dish) const;
    void HandleActionAdded(const WaiterAction& action);
    void HandleActionExecuted();
    void HandleActionsReset();

    BotFloor floor;
    IFloorTaps& taps;
    float interval;
    float reaction;
    float now = 0;
    std::map<Target, float> seenSince;
    float nextDecision = 0;
    bool started = false;
    // Accepted actions not yet reported over; the handler's queue plus the running one.
    int pendingActions = 0;
    std::array<int, 7> counts{};
};
