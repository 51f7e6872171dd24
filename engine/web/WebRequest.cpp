/*
 * Carries a request from creation to its single completion, with a replaceable handler standing in
 * for the network. Sending creates the operation and asks the handler; a returned response
 * completes the request before the send returns, while an empty result leaves it pending for a
 * later Complete.
 */
#include "engine/web/WebRequest.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Exceptions.h"

namespace Engine {
namespace {
WebRequest::Handler& CurrentHandler() {
    static WebRequest::Handler handler;
    return handler;
}

// The casts to unsigned char matter because std::tolower is undefined for negative values other
// than EOF.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    auto request = std::make_shared<WebRequest>();
    request->url = std::move(url);
    return request;
}

// The request must be owned by a shared_ptr, as Get arranges, or shared_from_this throws.
std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    if (sent)
        throw InvalidOperationException("The request has already been sent.");
    sent = true;
    auto self = shared_from_this();
    auto op = std::make_shared<WebRequestAsyncOperation>(self);
    // Stored before the handler runs, so a handler that calls Complete itself still finds the
    // operation to finish.
    operation = op;
    auto& handler = CurrentHandler();
    std::optional<WebResponse> outcome = handler ? handler(self) : std::optional<WebResponse>(NoNetwork());
    if (outcome)
        Complete(std::move(*outcome));
    return op;
}

std::optional<std::string> WebRequest::GetResponseHeader(const std::string& name) const {
    for (const auto& [key, value] : response.headers) {
        if (SameName(key, name))
            return value;
    }
    return std::nullopt;
}

// The first response wins. The operation is held weakly, so if its holders have dropped it the
// response is stored but no event is raised.
void WebRequest::Complete(WebResponse result) {
    if (done)
        return;
    done = true;
    response = std::move(result);
    if (auto op = operation.lock()) {
        op->progress = 1.0f;
        op->done = true;
        op->Completed().Invoke(op.get());
    }
}

void WebRequest::SetHandler(Handler handler) {
    CurrentHandler() = std::move(handler);
}
void WebRequest::ResetHandler() {
    CurrentHandler() = nullptr;
}

WebResponse WebRequest::NoNetwork() {
    return {WebRequestResult::ConnectionError, 0, "Cannot resolve destination host", {}, {}};
}

}  // namespace Engine
