#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "tests/e2e/bot/IFloorTaps.h"

class MapManager;

namespace Engine {
class GameObject;
}

/// Taps on the screen as a finger does, through the engine's input: a tap aims at a point where its
/// element is the front-most thing the event system hits, presses there at a frame's input phase and
/// releases in the next, so the click reaches the element only where a player could tap it. A tap on a
/// screen element waits for an opening screen to uncover it; a tap on the floor (a customer, a table, a
/// dish, the bin, each found through its view in the map's scene) is played at once or missed.
class ScreenTapper final : public IFloorTaps {
public:
    /// Frames a tap on a screen element waits for the element to come in front before it is given up.
    static constexpr int MAX_WAIT_FRAMES = 600;

    /// Hooks the frames' input phase; without a map the floor's taps find no view.
    explicit ScreenTapper(int finger = 0);
    /// The floor's taps find their views in `map`, which must outlive the tapper.
    explicit ScreenTapper(const MapManager& map, int finger = 0);
    ~ScreenTapper() override;
    ScreenTapper(const ScreenTapper&) = delete;
    ScreenTapper& operator=(const ScreenTapper&) = delete;

    /// Queues a tap on the element; `what` names it in the warning of a tap given up.
    void Tap(Engine::GameObject& element, std::string what);
    void TapCustomer(ICustomerModel& customer) override;
    void TapTable(ITableModel& table) override;
    void TapOrder(IOrderModel& order) override;
    /// The bin's view reports its own waiter point, as it does for a player's tap.
    void TapTrash(ITrashModel& trash, Engine::Vector3 waiterPoint) override;
    /// Whether a tap is queued or its finger is down.
    bool Pending() const override { return pressed || !queue.empty(); }
    /// Drops the queued taps and lifts a finger that is down without a click.
    void Cancel();

    /// The taps given up (no element, or no point where it was in front), in the order asked.
    const std::vector<std::string>& Missed() const { return missed; }
    /// A tap as it was played: its press's frame and screen point (its release comes a frame later).
    struct Played {
        int frame = 0;
        Engine::Vector2 point;
    };
    /// Every tap played so far, in order: what a scripted input file replays as the same taps.
    const std::vector<Played>& PlayedTaps() const { return played; }

    /// A screen point inside the main camera's view where the event system's front-most hit is the
    /// element's click handler: the element's own point (a screen element's centre, a world object's
    /// position), else a part of its colliders that nothing stands in front of; none otherwise.
    static std::optional<Engine::Vector2> FrontPointOf(const Engine::GameObject& element);

private:
    struct QueuedTap {
        Engine::Weak<Engine::GameObject> element;
        std::string what;
        /// Frames the tap may still wait for its element to come in front.
        int patience = 0;
    };
    void Queue(Engine::GameObject* element, std::string what, int patience);
    void FeedFrame();

    const MapManager* map;
    int finger;
    std::deque<QueuedTap> queue;
    bool pressed = false;
    std::vector<std::string> missed;
    std::vector<Played> played;
    Engine::EventToken hook;
};
