#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Task.h"
#include "engine/web/WebRequest.h"

/// Web requests awaited as tasks and their announced sizes.
class WebRequestExtensions {
public:
    /// A task that completes with the operation's request when the operation completes (at once when
    /// it is done already), whether the request succeeded or failed; it never faults. A missing
    /// operation is an ArgumentNullException.
    static Engine::Task<std::shared_ptr<Engine::WebRequest>> GetAwaiterTask(
        const std::shared_ptr<Engine::WebRequestAsyncOperation>& asyncOperation);
    /// The response header "Content-Length" as a number; 0 when it is missing or empty. A missing
    /// request is an ArgumentNullException, a header that is no unsigned 64-bit number a
    /// FormatException.
    static std::uint64_t GetIncomingBytesLength(const Engine::WebRequest* request);
};
