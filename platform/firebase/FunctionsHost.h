#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Task.h"

namespace Platform::Firebase {

/// An error of a callable function (the backend threw, or no function has the name).
class FunctionsException : public Engine::Exception {
public:
    FunctionsException(std::string code, const std::string& message)
        : Engine::Exception(message), code(std::move(code)) {}
    const char* TypeName() const noexcept override { return "FunctionsException"; }
    /// "NOT_FOUND", "INTERNAL", "UNAVAILABLE" …
    const std::string& Code() const noexcept { return code; }

private:
    std::string code;
};

/// The reply of a callable: its data as the backend returned it.
struct HttpsCallableResult {
    nlohmann::json Data;
};

class FunctionsHost;

/// One callable function of the host, by name.
class HttpsCallableReference {
public:
    HttpsCallableReference(FunctionsHost& host, std::string name) : host(&host), name(std::move(name)) {}
    /// Calls the function with one data value; the task completes on the host's thread.
    Engine::Task<HttpsCallableResult> CallAsync(nlohmann::json data) const;

private:
    FunctionsHost* host;
    std::string name;
};

/// The local backend of the callable functions: in-process handlers by name, answered in call order
/// on the host's own thread after a scripted latency, or failed by a scripted throw. Every call is
/// journalled. Only the functions registered by whoever builds the game's backend exist; a call of any
/// other name fails with the code "NOT_FOUND".
/// In frame-locked (headless) runs the latency is counted on the simulated clock and a call is answered
/// only in the settle step between frames once it is due, so the frame that sees the answer depends on
/// frame numbers only, never on how fast the machine runs the host's thread.
class FunctionsHost {
public:
    using Handler = std::function<nlohmann::json(const nlohmann::json& data)>;
    /// How the next call of a function ends, besides its handler.
    struct Fault {
        std::chrono::milliseconds latency{0};
        /// When not empty, the call fails with the code "INTERNAL" and this message.
        std::string throwMessage{};
    };
    struct Call {
        std::string Name;
        nlohmann::json Data;
    };

    FunctionsHost();
    /// Fails the calls still waiting, then stops the thread.
    ~FunctionsHost();
    FunctionsHost(const FunctionsHost&) = delete;
    FunctionsHost& operator=(const FunctionsHost&) = delete;

    /// Serves the name with the handler (replacing an earlier one). A handler that throws fails the call
    /// with the code "INTERNAL" and its message.
    void Register(const std::string& name, Handler handler);
    /// Queues a fault for the next call of the name; faults are used one per call, in order.
    void ScriptFault(const std::string& name, Fault fault);
    /// The latency of every call without a scripted fault.
    void SetLatency(std::chrono::milliseconds latency);
    HttpsCallableReference GetHttpsCallable(const std::string& name) { return {*this, name}; }
    /// Every call received, oldest first.
    std::vector<Call> Calls() const;
    /// Blocks until every call received so far has been answered (frame-locked: every call due by now).
    void WaitIdle();

private:
    friend class HttpsCallableReference;
    struct Job {
        Call call;
        Fault fault;
        /// Frame-locked runs: the simulated moment from which the call may be answered.
        std::chrono::system_clock::time_point due{};
        Engine::TaskCompletionSource<HttpsCallableResult> source;
    };
    Engine::Task<HttpsCallableResult> Enqueue(const std::string& name, nlohmann::json data);
    void Serve();
    /// Whether the first queued call may be answered now; called with the mutex held.
    bool FrontDue() const;
    /// Frame-locked runs: answers every call that is due, then returns whether there was any.
    bool Settle();

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    bool serving = false;
    std::map<std::string, Handler> handlers;
    std::map<std::string, std::deque<Fault>> faults;
    std::chrono::milliseconds latency{0};
    std::deque<Job> jobs;
    std::vector<Call> calls;
    bool stopping = false;
    bool releasing = false;
    int settleToken = 0;
    std::thread worker;
};

}  // namespace Platform::Firebase
