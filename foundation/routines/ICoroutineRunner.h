#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"

/// A host of frame-stepped routines.
class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;
    /// Starts the routine; the host runs its first step inside this call. The handle may be null
    /// for hosts that step by hand.
    virtual Engine::Coroutine StartCoroutine(std::shared_ptr<Engine::IEnumerator> routine) = 0;
    /// Stops that routine; it is not stepped again.
    virtual void StopCoroutine(const Engine::Coroutine& handle) = 0;
    /// Stops every routine of this host.
    virtual void StopAllCoroutines() = 0;
    /// The life of the scene component behind the host, or null when the host is none; lets holders
    /// tell a destroyed host without touching it.
    virtual std::shared_ptr<Engine::ObjectLife> RunnerLife() const { return nullptr; }
    /// The host's text form, kept for error messages.
    virtual std::string RunnerName() const = 0;

    Engine::Coroutine StartCoroutine(Engine::Routine routine) {
        return StartCoroutine(Engine::Routine::Share(std::move(routine)));
    }
};

/// A scene component of type `Base` that is also a routine host: the engine's routine stepping behind
/// ICoroutineRunner.
template <class Base>
class CoroutineRunnerOn : public Base, public ICoroutineRunner {
public:
    using ICoroutineRunner::StartCoroutine;
    Engine::Coroutine StartCoroutine(std::shared_ptr<Engine::IEnumerator> routine) override {
        return Engine::Behaviour::StartCoroutine(std::move(routine));
    }
    void StopCoroutine(const Engine::Coroutine& handle) override { Engine::Behaviour::StopCoroutine(handle); }
    void StopAllCoroutines() override { Engine::Behaviour::StopAllCoroutines(); }
    std::shared_ptr<Engine::ObjectLife> RunnerLife() const override { return this->Life(); }
    std::string RunnerName() const override { return this->ToString(); }
};

/// A plain scene component that is a routine host.
using CoroutineRunnerBehaviour = CoroutineRunnerOn<Engine::Behaviour>;
