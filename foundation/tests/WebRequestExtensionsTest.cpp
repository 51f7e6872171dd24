/*
 * Tests how a web operation becomes a task and how a response's length header is read, with no
 * real network. The fixture's handler holds each request open, so a test decides when it
 * completes; Answered swaps in a handler that replies at once for the header cases. The handler is
 * shared static state, so each test sets it up and resets it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/web/WebRequest.h"
#include "foundation/extensions/WebRequestExtensions.h"

using namespace Engine;

namespace {

class WebRequestExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Returning no response keeps the operation running until the test calls Complete on the
        // stored request.
        WebRequest::SetHandler(
            [this](const std::shared_ptr<WebRequest>& request) -> std::optional<WebResponse> {
                pending = request;
                return std::nullopt;
            });
    }
    // The handler captures this fixture, so it must not outlive the test.
    void TearDown() override { WebRequest::ResetHandler(); }

    // Replaces the handler from SetUp for the rest of the test, so pending is not set by this
    // request. The reply is in place before the send, and the headers are readable on return.
    static std::shared_ptr<WebRequest> Answered(std::map<std::string, std::string> headers) {
        auto request = WebRequest::Get("https://example.invalid/bundle");
        WebRequest::SetHandler([headers](const std::shared_ptr<WebRequest>&) -> std::optional<WebResponse> {
            return WebResponse{WebRequestResult::Success, 200, {}, "body", headers};
        });
        request->SendWebRequest();
        return request;
    }

    std::shared_ptr<WebRequest> pending;
};

TEST_F(WebRequestExtensionsTest, TheTaskCompletesWithTheRequestWhenTheOperationCompletes) {
    auto op = WebRequest::Get("https://example.invalid/manifest")->SendWebRequest();
    auto task = WebRequestExtensions::GetAwaiterTask(op);
    EXPECT_FALSE(task.IsCompleted());
    pending->Complete({WebRequestResult::Success, 200, {}, "{}", {}});
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // The task hands back the operation's own request, not merely one with equal content.
    EXPECT_EQ(task.Result(), op->WebRequest());
    EXPECT_EQ(task.Result()->Text(), "{}");
}

TEST_F(WebRequestExtensionsTest, AFailedRequestCompletesTheTaskTheSameWay) {
    auto op = WebRequest::Get("https://example.invalid/manifest")->SendWebRequest();
    auto task = WebRequestExtensions::GetAwaiterTask(op);
    pending->Complete({WebRequestResult::ProtocolError, 404, "HTTP/1.1 404 Not Found", {}, {}});
    // An HTTP error does not fault the task: awaiting code gets the request and has to look at its
    // result or response code itself.
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result()->ResponseCode(), 404);
}

TEST_F(WebRequestExtensionsTest, AnOperationDoneAlreadyGivesACompletedTask) {
    WebRequest::ResetHandler();  // no network: fails at once
    auto op = WebRequest::Get("https://example.invalid/manifest")->SendWebRequest();
    ASSERT_TRUE(op->IsDone());
    auto task = WebRequestExtensions::GetAwaiterTask(op);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result()->Result(), WebRequestResult::ConnectionError);
}

TEST_F(WebRequestExtensionsTest, AMissingOperationOrRequestIsAnArgumentError) {
    EXPECT_THROW(WebRequestExtensions::GetAwaiterTask(nullptr), ArgumentNullException);
    // A plain try block, since the test also inspects the exception's parameter name.
    try {
        WebRequestExtensions::GetIncomingBytesLength(nullptr);
        FAIL() << "expected ArgumentNullException";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "request");
    }
}

struct LengthCase {
    std::map<std::string, std::string> headers;
    std::uint64_t expected;
};

class IncomingBytesLengthTest : public WebRequestExtensionsTest,
                                public ::testing::WithParamInterface<LengthCase> {};

TEST_P(IncomingBytesLengthTest, TheContentLengthHeaderGivesTheLength) {
    EXPECT_EQ(WebRequestExtensions::GetIncomingBytesLength(Answered(GetParam().headers).get()),
              GetParam().expected);
}

// Header names match in any letter case. 18446744073709551615 is the largest 64-bit unsigned value
// and must survive unchanged; an empty value and an absent header both read as 0.
INSTANTIATE_TEST_SUITE_P(Headers, IncomingBytesLengthTest,
                         ::testing::Values(LengthCase{{{"Content-Length", "1234"}}, 1234},
                                           LengthCase{{{"content-length", "77"}}, 77},
                                           LengthCase{{{"Content-Length", "18446744073709551615"}},
                                                      18446744073709551615ull},
                                           LengthCase{{{"Content-Length", ""}}, 0},
                                           LengthCase{{{"Content-Type", "application/json"}}, 0}));

class MalformedLengthTest : public WebRequestExtensionsTest,
                            public ::testing::WithParamInterface<std::string> {};

TEST_P(MalformedLengthTest, AHeaderThatIsNoUnsignedNumberIsAFormatError) {
    auto request = Answered({{"Content-Length", GetParam()}});
    EXPECT_THROW(WebRequestExtensions::GetIncomingBytesLength(request.get()), FormatException);
}

// 18446744073709551616 is one past the 64-bit maximum, so it must fail and not wrap to 0. "12x"
// shows that a valid leading number is not enough.
INSTANTIATE_TEST_SUITE_P(Headers, MalformedLengthTest,
                         ::testing::Values("abc", "-5", "12x", "1.5", "18446744073709551616"));

}  // namespace
