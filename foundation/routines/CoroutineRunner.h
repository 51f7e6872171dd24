#pragma once

#include <functional>

#include "foundation/routines/ICoroutineRunner.h"

/// The global routine host, kept alive across scene loads and made again when destroyed.
class CoroutineRunner final : public CoroutineRunnerBehaviour {
public:
    static CoroutineRunner* Instance();
    /// Yields the wait once on the global host (nothing means one frame), then calls the action.
    static void DelayCall(Engine::YieldInstruction wait, std::function<void()> action);
    /// Waits the frames on the global host, then calls the action; 0 or less calls it at once.
    static void DelayCallByFrames(int frameCount, std::function<void()> action);

protected:
    void OnDestroy() override;

private:
    static inline CoroutineRunner* instance = nullptr;
};

/// A host stepped by hand: it holds one routine and is itself a routine that steps it.
class ManualCoroutineRunner final : public ICoroutineRunner, public Engine::IEnumerator {
public:
    using ICoroutineRunner::StartCoroutine;
    /// Stores the routine; nothing runs yet, and no handle is returned.
    Engine::Coroutine StartCoroutine(std::shared_ptr<Engine::IEnumerator> routine) override;
    /// Forgets the routine, whatever the handle.
    void StopCoroutine(const Engine::Coroutine& handle) override;
    /// Does nothing.
    void StopAllCoroutines() override {}
    std::string RunnerName() const override { return "ManualCoroutineRunner"; }

    bool IsRunning() const { return routine != nullptr; }
    /// Steps the routine once; false without a routine or when it has ended.
    bool MoveNext() override;
    const Engine::YieldInstruction& Current() const override;
    void Reset() override;

    /// Runs the routine to its end at once, nested routines included; waits complete at once.
    void MoveToEnd();
    /// When set and true, cuts short the nested level being run to its end.
    std::function<bool()> MoveToEndBreakFunc;

private:
    void RunToEnd(const std::shared_ptr<Engine::IEnumerator>& nested);
    std::shared_ptr<Engine::IEnumerator> routine;
};
