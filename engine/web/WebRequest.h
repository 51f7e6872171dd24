#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace Engine {

/// How a request ended.
enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

/// The outcome the local stand-in gives a request.
struct WebResponse {
    WebRequestResult result = WebRequestResult::Success;
    long responseCode = 200;
    std::string error;
    std::string body;
    std::map<std::string, std::string> headers;
};

class WebRequestAsyncOperation;

/// An HTTP request. There is no network here: a settable handler decides how each sent request
/// ends, at once or later through Complete. Main thread only.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    /// A GET of the address, not sent yet.
    static std::shared_ptr<WebRequest> Get(std::string url);

    const std::string& Url() const { return url; }
    const std::string& Method() const { return method; }

    /// Sends the request; the operation is done when the request completes. A request is sent once:
    /// a second call is an InvalidOperationException.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();

    bool IsDone() const { return done; }
    WebRequestResult Result() const { return response.result; }
    /// The error text of a failed request; empty on success.
    const std::string& Error() const { return response.error; }
    /// The HTTP status code; 0 while in progress or when no response arrived.
    long ResponseCode() const { return done ? response.responseCode : 0; }
    /// The response body as text.
    const std::string& Text() const { return response.body; }
    /// The response body as bytes.
    std::vector<std::uint8_t> Data() const { return {response.body.begin(), response.body.end()}; }
    std::uint64_t DownloadedBytes() const { return response.body.size(); }
    /// The value of a response header, its name matched without regard to case; nothing when absent.
    std::optional<std::string> GetResponseHeader(const std::string& name) const;
    const std::map<std::string, std::string>& GetResponseHeaders() const { return response.headers; }

    /// Ends a sent request with the response (a request the handler left pending); raises the
    /// operation's completion. Nothing happens for a request that is already done.
    void Complete(WebResponse result);

    /// Decides a sent request's outcome: a response ends it at once, nothing leaves it pending.
    using Handler = std::function<std::optional<WebResponse>(const std::shared_ptr<WebRequest>& request)>;
    static void SetHandler(Handler handler);
    /// Back to the default handler: every request fails at once with a connection error.
    static void ResetHandler();
    /// The default handler's answer: no network.
    static WebResponse NoNetwork();

private:
    std::string url;
    std::string method = "GET";
    bool sent = false;
    bool done = false;
    WebResponse response{WebRequestResult::InProgress, 0, {}, {}, {}};
    std::weak_ptr<WebRequestAsyncOperation> operation;
};

/// The operation of a sent request.
class WebRequestAsyncOperation : public AsyncOperation {
public:
    explicit WebRequestAsyncOperation(std::shared_ptr<Engine::WebRequest> request)
        : request(std::move(request)) {}
    /// The request that was sent.
    const std::shared_ptr<Engine::WebRequest>& WebRequest() const { return request; }

private:
    std::shared_ptr<Engine::WebRequest> request;
};

}  // namespace Engine
