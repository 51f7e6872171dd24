#pragma once

// A stand-in for the session's composition root until the session is built: it makes one map
// context that reports itself initialised one frame after the session starts.

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Task.h"

/// The active map's context, as far as the loading scene waits for it.
class IGameContextModel {
public:
    virtual ~IGameContextModel() = default;
    virtual bool Initialized() const = 0;
    virtual Engine::Event<>& OnInitialized() = 0;
};

class GameSession {
public:
    GameSession();
    ~GameSession();
    /// The session being built or running, else null.
    static GameSession* Current() { return current; }

    Engine::Task<> Initialize();
    void Terminate();

    IGameContextModel* ActiveContext() const;
    Engine::Event<>& OnGameContextChange() { return gameContextChange; }
    /// Lifts the black fade after the delay (seconds of real time).
    void FadeOut(float delay);
    bool Terminated() const { return terminated; }

private:
    class Context;
    static inline GameSession* current = nullptr;
    std::unique_ptr<Context> activeContext;
    Engine::Event<> gameContextChange;
    bool terminated = false;
    std::shared_ptr<int> life = std::make_shared<int>(0);  // lets delayed calls outlive the session
};
