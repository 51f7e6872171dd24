/*
 * Checks the life of a web request without a network: it fails at once when no handler is set,
 * stays pending until a handler's holder completes it, and refuses a second send. A handler
 * installed through SetHandler stands in for the transport.
 */
#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/web/WebRequest.h"

using namespace Engine;

namespace {

class WebRequestTest : public ::testing::Test {
protected:
    // The handler is shared by all requests, and the one below captures a local by reference, so
    // it must not outlive its test.
    void TearDown() override { WebRequest::ResetHandler(); }
};

TEST_F(WebRequestTest, WithoutAHandlerEveryRequestFailsAtOnceWithAConnectionError) {
    auto request = WebRequest::Get("https://example.invalid/");
    auto op = request->SendWebRequest();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_FALSE(request->Error().empty());
}

TEST_F(WebRequestTest, APendingRequestCompletesLaterAndRaisesItsOperationOnce) {
    std::shared_ptr<WebRequest> held;
    WebRequest::SetHandler([&](const std::shared_ptr<WebRequest>& r) -> std::optional<WebResponse> {
        held = r;
        // Returning no response leaves the request in progress, and the kept pointer lets the test
        // complete it later.
        return std::nullopt;
    });
    auto request = WebRequest::Get("https://example.invalid/data");
    auto op = request->SendWebRequest();
    int completions = 0;
    op->Completed().Add([&](AsyncOperation* done) {
        ++completions;
        EXPECT_EQ(done, op.get());
    });
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(request->Result(), WebRequestResult::InProgress);

    held->Complete({WebRequestResult::Success, 200, {}, "abc", {{"Content-Length", "3"}}});
    // The second completion must change nothing: the code stays 200, the text stays "abc" and the
    // callback count stays 1.
    held->Complete({WebRequestResult::Success, 500, {}, "late", {}});
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), "abc");
    EXPECT_EQ(request->Data(), (std::vector<std::uint8_t>{'a', 'b', 'c'}));
    // The header was stored as "Content-Length", so this lookup passes only if names are matched
    // without regard to case.
    EXPECT_EQ(request->GetResponseHeader("CONTENT-LENGTH"), "3");
    EXPECT_EQ(request->GetResponseHeader("ETag"), std::nullopt);
}

TEST_F(WebRequestTest, ARequestIsSentOnlyOnce) {
    auto request = WebRequest::Get("https://example.invalid/");
    request->SendWebRequest();
    EXPECT_THROW(request->SendWebRequest(), InvalidOperationException);
}

}  // namespace
