/*
 * Bridges callback-based web operations to tasks and reads the announced size of a response. A
 * finished operation gives an already completed task, while a running one gets a listener that
 * completes the task later. The size comes from a response header and goes through a strict
 * unsigned parser.
 */
#include "foundation/extensions/WebRequestExtensions.h"

#include <cctype>
#include <limits>
#include <string_view>

#include "engine/core/Exceptions.h"

namespace {
// Digits with optional surrounding white space and a leading '+', as the runtime's unsigned parser
// reads them.
std::uint64_t ParseUnsigned(std::string_view text) {
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    // The sign is removed after the white space, so " +42 " reads as 42 but "+ 42" is rejected. A
    // lone "+" leaves nothing and fails the check below.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        throw Engine::FormatException("Input string was not in a correct format.");
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            throw Engine::FormatException("Input string was not in a correct format.");
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests value * 10 + digit against the maximum before computing it, because unsigned
        // arithmetic would wrap silently. After 1844674407370955161 a digit 5 still fits and a 6
        // throws.
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
            throw Engine::FormatException("Value was either too large or too small for a UInt64.");
        }
        value = value * 10 + digit;
    }
    return value;
}
}  // namespace

Engine::Task<std::shared_ptr<Engine::WebRequest>> WebRequestExtensions::GetAwaiterTask(
    const std::shared_ptr<Engine::WebRequestAsyncOperation>& asyncOperation) {
    using Result = std::shared_ptr<Engine::WebRequest>;
    if (!asyncOperation)
        throw Engine::ArgumentNullException("asyncOperation");
    if (asyncOperation->IsDone())
        return Engine::Task<Result>::FromResult(asyncOperation->WebRequest());
    Engine::TaskCompletionSource<Result> source;
    auto task = source.GetTask();
    // The listener holds no reference to the operation, so the two do not keep each other alive.
    asyncOperation->Completed().Add([source](Engine::AsyncOperation* op) mutable {
        source.TrySetResult(static_cast<Engine::WebRequestAsyncOperation*>(op)->WebRequest());
    });
    return task;
}

std::uint64_t WebRequestExtensions::GetIncomingBytesLength(const Engine::WebRequest* request) {
    if (request == nullptr)
        throw Engine::ArgumentNullException("request");
    const auto header = request->GetResponseHeader("Content-Length");
    // A result of 0 can therefore mean an unknown size as well as an empty body. A header of white
    // space only is not empty and throws in the parser.
    if (!header || header->empty())
        return 0;
    return ParseUnsigned(*header);
}
