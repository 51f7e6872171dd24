#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace Engine {
class GameObject;
}

/// Taps screen elements as a finger does, through the engine's input: a tap waits until its element is
/// the front-most thing the event system hits at the element's screen point (an opening screen may still
/// cover it), presses there at a frame's input phase and releases in the next, so the click reaches the
/// element only where a player could tap it.
class ScreenTapper final {
public:
    /// Frames a tap waits for its element to come in front before it is given up.
    static constexpr int MAX_WAIT_FRAMES = 600;

    /// Hooks the frames' input phase.
    explicit ScreenTapper(int finger = 0);
    ~ScreenTapper();
    ScreenTapper(const ScreenTapper&) = delete;
    ScreenTapper& operator=(const ScreenTapper&) = delete;

    /// Queues a tap on the element; `what` names it in the warning of a tap given up.
    void Tap(Engine::GameObject& element, std::string what);
    /// Whether a tap is queued or its finger is down.
    bool Pending() const { return pressed || !queue.empty(); }
    /// Drops the queued taps and lifts a finger that is down without a click.
    void Cancel();

    /// The element's screen point when the event system's front-most hit there is the element's click
    /// handler; none otherwise.
    static std::optional<Engine::Vector2> FrontPointOf(const Engine::GameObject& element);

private:
    struct QueuedTap {
        Engine::Weak<Engine::GameObject> element;
        std::string what;
        int waited = 0;
    };
    void FeedFrame();

    int finger;
    std::deque<QueuedTap> queue;
    bool pressed = false;
    Engine::EventToken hook;
};
