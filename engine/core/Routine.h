#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/core/SmallObjectPool.h"

namespace Engine {

class IEnumerator;
class AsyncOperation;

/// Resumes the routine after the given seconds of scaled game time (stands still at time scale 0).
struct WaitForSeconds {
    float seconds = 0;
};
/// Resumes the routine after the given seconds of real time.
struct WaitForSecondsRealtime {
    float seconds = 0;
};
/// Resumes the routine at the end of the current frame, after every LateUpdate.
struct WaitForEndOfFrame {};
/// Resumes the routine after the next fixed step.
struct WaitForFixedUpdate {};

/// A wait the host asks every frame whether to keep waiting.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool KeepWaiting() = 0;
};

/// A wait until a predicate holds; asked once when yielded and then once per frame.
class WaitUntil : public CustomYieldInstruction {
public:
    explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    bool KeepWaiting() override { return !predicate(); }

private:
    std::function<bool()> predicate;
};

/// What a routine yields: the host interprets it before stepping the routine again.
class YieldInstruction {
public:
    enum class Kind : std::uint8_t {
        NextFrame,
        Seconds,
        SecondsRealtime,
        EndOfFrame,
        FixedUpdate,
        Custom,
        Nested,
        Async
    };

    YieldInstruction() = default;
    YieldInstruction(std::nullptr_t) {}
    YieldInstruction(WaitForSeconds w) : kind(Kind::Seconds), seconds(w.seconds) {}
    YieldInstruction(WaitForSecondsRealtime w) : kind(Kind::SecondsRealtime), seconds(w.seconds) {}
    YieldInstruction(WaitForEndOfFrame) : kind(Kind::EndOfFrame) {}
    YieldInstruction(WaitForFixedUpdate) : kind(Kind::FixedUpdate) {}
    YieldInstruction(std::shared_ptr<CustomYieldInstruction> c) : kind(Kind::Custom), custom(std::move(c)) {}
    YieldInstruction(std::shared_ptr<IEnumerator> nested) : kind(Kind::Nested), nested(std::move(nested)) {}
    YieldInstruction(std::shared_ptr<AsyncOperation> op) : kind(Kind::Async), async(std::move(op)) {}

    Kind GetKind() const { return kind; }
    float Seconds() const { return seconds; }
    const std::shared_ptr<CustomYieldInstruction>& Custom() const { return custom; }
    /// The nested routine when this instruction is one, else null.
    const std::shared_ptr<IEnumerator>& AsEnumerator() const { return nested; }
    const std::shared_ptr<AsyncOperation>& Async() const { return async; }

private:
    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::shared_ptr<CustomYieldInstruction> custom;
    std::shared_ptr<IEnumerator> nested;
    std::shared_ptr<AsyncOperation> async;
};

/// A resumable sequence stepped by a routine host; the shape of the engine's enumerators.
class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    /// Runs the next step; false when the sequence has ended. Exceptions of the step propagate.
    virtual bool MoveNext() = 0;
    /// What the last step yielded.
    virtual const YieldInstruction& Current() const = 0;
    /// Restarts the sequence; most sequences cannot.
    virtual void Reset() { throw NotSupportedException("Specified method is not supported."); }
};

/// A frame-stepped routine written as a C++20 coroutine that `co_yield`s wait instructions.
///
/// Nothing runs until the first MoveNext. Destroying the routine destroys its frame, which is how a
/// stopped routine is released.
class Routine : public IEnumerator {
public:
    struct promise_type {
        YieldInstruction current;
        std::exception_ptr error;
        // Routines start and end all the time; their frames are recycled instead of going to the heap.
        static void* operator new(std::size_t size) { return SmallObjectPool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            SmallObjectPool::Free(frame, size);
        }
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::suspend_always yield_value(YieldInstruction instruction) {
            current = std::move(instruction);
            return {};
        }
        std::suspend_always yield_value(std::nullptr_t) {
            current = YieldInstruction();
            return {};
        }
        /// Yielding another routine runs it to its end before this one goes on.
        std::suspend_always yield_value(Routine&& nested) {
            current = YieldInstruction(Share(std::move(nested)));
            return {};
        }
        template <class E>
        requires std::is_base_of_v<IEnumerator, E> &&(!std::is_same_v<E, Routine>)std::suspend_always
            yield_value(std::shared_ptr<E> nested) {
            current = YieldInstruction(std::shared_ptr<IEnumerator>(std::move(nested)));
            return {};
        }
        template <class W>
        requires std::is_base_of_v<CustomYieldInstruction, W> std::suspend_always yield_value(
            std::shared_ptr<W> wait) {
            current = YieldInstruction(std::shared_ptr<CustomYieldInstruction>(std::move(wait)));
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle)
                handle.destroy();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    ~Routine() override {
        if (handle)
            handle.destroy();
    }

    /// The routine as a shared sequence, as hosts and nested yields hold it.
    static std::shared_ptr<IEnumerator> Share(Routine&& routine) {
        return MakePooledShared<Routine>(std::move(routine));
    }

    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }

    bool MoveNext() override {
        if (!handle || handle.done())
            return false;
        handle.resume();
        if (handle.promise().error) {
            auto e = std::exchange(handle.promise().error, nullptr);
            std::rethrow_exception(e);
        }
        return !handle.done();
    }
    const YieldInstruction& Current() const override {
        static const YieldInstruction none;
        return handle ? handle.promise().current : none;
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle(h) {}
    std::coroutine_handle<promise_type> handle;
};

/// A routine that yields nothing and ends at once; handy as a stand-in.
inline Routine EmptyRoutine() {
    co_return;
}

}  // namespace Engine
