#pragma once

namespace Engine {
class GameObject;
}
class WaiterView;

/// The waiter's presentation, built in code: the tag over a queued action, and the waiter's parts.
struct WaiterTemplates {
    /// Registers the tag's template, "ChainedActionsTagView".
    static void Register();
    /// Gives the waiter's object his animator, the two places of his tray under "FoodSlots" and the
    /// rush effect, and the view that drives them.
    static WaiterView* BuildWaiter(Engine::GameObject& waiter);
};
