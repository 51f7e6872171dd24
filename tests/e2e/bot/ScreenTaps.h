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

/// Taps on the screen, as a player's finger or scripted input does: each tap finds the target model's
/// view in the map's scene, aims at a screen point where that view is the front-most thing the event
/// system hits, and feeds the engine's input a press in the next frame and the release in the frame
/// after, so the tap reaches the model through the view's clickable and its controller.
class ScreenTaps final : public IFloorTaps {
public:
    /// Hooks the frames' input phase; `map` must outlive the taps.
    explicit ScreenTaps(const MapManager& map, int finger = 0);
    ~ScreenTaps() override;
    ScreenTaps(const ScreenTaps&) = delete;
    ScreenTaps& operator=(const ScreenTaps&) = delete;

    void TapCustomer(ICustomerModel& customer) override;
    void TapTable(ITableModel& table) override;
    void TapOrder(IOrderModel& order) override;
    /// The bin's view reports its own waiter point, as it does for a player's tap.
    void TapTrash(ITrashModel& trash, Engine::Vector3 waiterPoint) override;
    bool Pending() const override { return pressed || !queue.empty(); }

    /// The taps that found no view, or no point where their view was in front, in the order asked.
    const std::vector<std::string>& Missed() const { return missed; }
    /// A tap as it was played: its press's frame and screen point (its release comes a frame later).
    struct Played {
        int frame = 0;
        Engine::Vector2 point;
    };
    /// Every tap played so far, in order: what a scripted input file replays as the same taps.
    const std::vector<Played>& PlayedTaps() const { return played; }
    /// The screen point under the object where the event system hits it (or a child it owns) first.
    static std::optional<Engine::Vector2> AimAt(const Engine::GameObject& target);

private:
    struct Tap {
        Engine::Weak<Engine::GameObject> target;
        std::string what;
    };
    void Queue(Engine::GameObject* target, std::string what);
    void FeedFrame();

    const MapManager& map;
    int finger;
    std::deque<Tap> queue;
    bool pressed = false;
    std::vector<std::string> missed;
    std::vector<Played> played;
    Engine::EventToken hook;
};
