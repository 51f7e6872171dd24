/*
 * Takes the Facebook sign-in handler through login replies, profile queries and waits for an SDK
 * that is late or never ready. The work runs on worker threads and on the simulated SDK's thread,
 * and its results are seen while the test steps frames, so the tests wait through RunUntil.
 * Profile news gathers in one list, whose length tells how often the handler spoke. A handler is
 * closed and run until idle before it is destroyed or replaced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/testing/TestSupport.h"
#include "foundation/threading/MainThread.h"
#include "foundation/threading/TaskRunner.h"
#include "online/auth/FacebookAuthHandler.h"
#include "online/auth/FacebookAuthenticator.h"
#include "platform/auth/AuthSim.h"

namespace {

using Platform::Social::FacebookSim;
using Quorvane::Threading::MainThread;
using Quorvane::Threading::TaskRunner;

/// A Facebook SDK and its sign-in handler; the test's thread is the main thread.
class FacebookSignInTest : public ::testing::Test {
protected:
    // Clears what an earlier test left behind before the calling thread is registered as the main
    // one.
    void SetUp() override {
        Engine::Runtime::Reset();
        MainThread::ResetForTests();
        MainThread::Initialize();
    }
    // Closes the handler and steps frames until it is idle, because its tasks may still need it,
    // the SDK and the main thread. The workers are drained before the main thread and the runtime
    // are reset.
    void TearDown() override {
        if (handler) {
            handler->Close();
            EXPECT_TRUE(RunUntil([&] { return handler->Idle(); })) << "the handler's work never ended";
            handler.reset();
        }
        TaskRunner::Instance().WaitIdle();
        MainThread::ResetForTests();
        Engine::Runtime::Reset();
    }

    // Assigning the new handler destroys the old one, so a caller that makes several must first
    // close the last and wait until it is idle. The first duration is the longest a sign-in waits
    // for the SDK.
    void Make(FacebookAuthHandler::SdkWait wait = {std::chrono::milliseconds(30000),
                                                   std::chrono::milliseconds(100)}) {
        handler = std::make_unique<FacebookAuthHandler>(sdk, BaseSocialAuthHandler::Services{}, wait);
        handler->OnLocalUserAvailable().Add([this](bool available) { availability.push_back(available); });
    }
    // The SDK's waits run on the workers' real-time timers, which a count of frames alone does not
    // bound: a loaded machine steps many frames in a few milliseconds. At least five seconds pass
    // before the loop gives up.
    template <class P>
    bool RunUntil(P&& done, int frames = 600) {
        // Both limits must be used up before the loop gives up: 20 frames still mean at least five
        // seconds, while a large frame count can run longer.
        const auto floor = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (int i = 0; i < frames || std::chrono::steady_clock::now() < floor; ++i) {
            if (done())
                return true;
            // Workers and SDK finish first, then a frame is stepped, so that what they handed to
            // the main thread can run before the condition is tested again.
            TaskRunner::Instance().WaitIdle();
            sdk.WaitIdle();
            Engine::Runtime::Step();
        }
        return done();
    }
    /// Signs in and lets the profile query answer.
    bool SignIn() {
        // False means a refused sign-in or one that did not end in time. After a refusal no news
        // comes, so the wait for it runs its full five seconds, which lets a caller then trust
        // that the list stays empty.
        Engine::Task<bool> signIn = handler->SignIn(true, false);
        if (!RunUntil([&] { return signIn.IsCompleted(); }))
            return false;
        (void)RunUntil([&] { return !availability.empty(); }, 20);
        return signIn.Result();
    }
    // Searches everything logged since the fixture was built, so it belongs at the end of a test.
    void NoLogNamesThePlayerOrATokenOrAFriend() {
        for (const char* secret : {"Robin", "fb-token-", "Sam", "Kim"})
            EXPECT_FALSE(logs.Mentions(secret)) << secret;
    }

    Testing::LogCapture logs;
    FacebookSim sdk;
    // Declared after sdk, so even without the reset in TearDown it would be destroyed before the
    // SDK it uses.
    std::unique_ptr<FacebookAuthHandler> handler;
    std::vector<bool> availability;
};

TEST_F(FacebookSignInTest, EachLoginReplyGivesItsResultStateAndProfile) {
    // A null warning means that none is looked for.
    struct Case {
        const char* name;
        FacebookSim::LoginReply login;
        bool grantFriends;
        bool signedIn;
        const char* warning;
    };
    const Case cases[] = {
        {"with friends", FacebookSim::LoginReply::Success, true, true, nullptr},
        {"without friends", FacebookSim::LoginReply::Success, false, true, nullptr},
        {"cancelled", FacebookSim::LoginReply::Cancelled, true, false,
         "FacebookAuthHandler: Failed to log in. Social Platform: FacebookAuthenticator, Message: User "
         "cancelled login"},
        {"failed", FacebookSim::LoginReply::Error, true, false,
         "Failed to log in. Social Platform: FacebookAuthenticator, Message: Login failed"},
    };
    sdk.Init(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The SDK is shared by all cases; logging out and clearing the news keep one case from
        // passing on the result of the one before.
        sdk.LogOut();
        availability.clear();
        FacebookSim::LoginScript script;
        script.login = c.login;
        script.grantFriends = c.grantFriends;
        sdk.SetLoginScript(script);
        Make();

        EXPECT_EQ(SignIn(), c.signedIn);
        EXPECT_EQ(handler->State(), c.signedIn ? AuthState::Connected : AuthState::Disconnected);
        EXPECT_FALSE(handler->AutoSignIn()) << "Facebook never signs in by itself";
        if (c.warning) {
            // The log is not cleared between cases, but the two warnings differ in their message,
            // so one cannot stand in for the other.
            EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, c.warning));
        }
        const auto profile = handler->LocalUser();
        if (!c.signedIn) {
            EXPECT_FALSE(profile);
            EXPECT_TRUE(availability.empty());
            handler->Close();
            // The next Make destroys this handler, so its work has to end first.
            ASSERT_TRUE(RunUntil([&] { return handler->Idle(); }));
            continue;
        }
        ASSERT_TRUE(profile) << "the profile is read after the sign-in";
        EXPECT_EQ(availability, std::vector<bool>{true});
        EXPECT_EQ(profile->Id(), "local-facebook-user");
        EXPECT_EQ(profile->Name(), "Robin");
        EXPECT_EQ(profile->Picture().CacheKey(), "ck-local-facebook-user");
        EXPECT_FALSE(profile->Picture().IsSilhouette());
        EXPECT_FALSE(profile->Picture().IsPreset());
        ASSERT_EQ(profile->Friends().FriendList.size(), 2u) << "the reply lists friends either way";
        EXPECT_EQ(profile->Friends().FriendList[0].Name(), "Sam");
        // The friends in the reply prove nothing about consent: the second case lists the same two
        // but was not granted the permission.
        EXPECT_EQ(profile->AllowsFriendList(), c.grantFriends) << "the token's permissions decide";
        EXPECT_EQ(handler->FacebookId(), "local-facebook-user");

        // The token is exchanged for a credential the identity service accepts.
        auto token = handler->GetAuthTokenAsync();
        // No frame is stepped in between: with a login at hand the token has to be there at once.
        ASSERT_TRUE(token.IsCompleted());
        ASSERT_TRUE(token.Result() && token.Result()->Credential);
        EXPECT_EQ(token.Result()->Credential->provider, "facebook.com");
        // A new folder for each case, so the identity service starts without accounts from the
        // last one.
        Testing::TempFolder folder;
        Platform::Auth::AuthSim identity(folder.Path() / "data", folder.Path() / "accounts.json");
        auto signedIn = identity.SignInWithCredentialAsync(*token.Result()->Credential);
        identity.WaitIdle();
        ASSERT_TRUE(signedIn.IsCompleted());
        EXPECT_FALSE(signedIn.IsFaulted());

        // Leaving Connected while a profile is held says so, each time; the profile is kept.
        handler->SignOut(false);
        // The list then holds true from the sign-in and false from leaving Connected.
        ASSERT_TRUE(RunUntil([&] { return availability.size() == 2; }));
        EXPECT_EQ(availability.back(), false);
        EXPECT_EQ(handler->LocalUser(), profile);
        handler->Close();
        ASSERT_TRUE(RunUntil([&] { return handler->Idle(); }));
    }
    NoLogNamesThePlayerOrATokenOrAFriend();
}

TEST_F(FacebookSignInTest, AGraphErrorOrAMalformedReplyIsLoggedAndLeavesTheProfileAsItWas) {
    struct Case {
        const char* name;
        FacebookSim::GraphReply reply;
        const char* error;
    };
    const Case cases[] = {
        {"error", FacebookSim::GraphReply::Error, "Failed to fetch user's facebook profile"},
        {"malformed", FacebookSim::GraphReply::Malformed, "The Facebook profile reply cannot be read"},
    };
    sdk.Init(nullptr);
    Make();
    // A good sign-in comes first, so there is a profile that a bad reply could damage.
    ASSERT_TRUE(SignIn());
    const auto profile = handler->LocalUser();
    ASSERT_TRUE(profile);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FacebookSim::LoginScript script;
        script.graph = c.reply;
        // A name other than the stored one, so a reply that wrongly got through would show in the
        // profile.
        script.firstName = "Changed";
        sdk.SetLoginScript(script);
        // The growth of the journal proves that a query went out, and that the unchanged profile
        // is not just the result of doing nothing.
        const std::size_t calls = sdk.Journal().size();
        handler->FetchLocalUserProfile();
        // Waits for the log line, the visible end of a failed query. Each case has its own text,
        // so the first error cannot end the second wait.
        ASSERT_TRUE(RunUntil([&] { return logs.Contains(Engine::LogType::Error, c.error); }));
        EXPECT_GT(sdk.Journal().size(), calls);
        EXPECT_EQ(handler->LocalUser(), profile);
        EXPECT_EQ(handler->LocalUser()->Name(), "Robin");
        EXPECT_EQ(availability, std::vector<bool>{true}) << "no news of a profile";
    }
    NoLogNamesThePlayerOrATokenOrAFriend();
}

// The SDK may never be ready: a sign-in waits a bounded time and ends with false; one that finds it
// ready in time goes on; closing the handler ends a wait at once.
TEST_F(FacebookSignInTest, ASignInWaitsABoundedTimeForTheSdk) {
    struct Case {
        const char* name;
        FacebookSim::InitScript init;
        bool close;
        bool signedIn;
    };
    const Case cases[] = {
        {"never ready", {0, true}, false, false},
        {"ready in time", {0.05, false}, false, true},
        {"closed while waiting", {0, true}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an SDK that has not been initialised yet, so the fixture's own is not
        // used, nor is Make, which is bound to it. No listener is added either, so availability
        // stays empty here.
        FacebookSim late;
        late.SetInitScript(c.init);
        late.Init(nullptr);
        // The closing case may wait 60 seconds, far above the 10 allowed below, so an early end
        // can come from Close and not from the limit. The others give up after 300 milliseconds,
        // which leaves room for the SDK that is ready after 0.05 seconds.
        handler = std::make_unique<FacebookAuthHandler>(
            late, BaseSocialAuthHandler::Services{},
            FacebookAuthHandler::SdkWait{std::chrono::milliseconds(c.close ? 60000 : 300),
                                         std::chrono::milliseconds(10)});
        Engine::Task<bool> signIn = handler->SignIn(true, false);
        if (c.close)
            handler->Close();
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(RunUntil(
            [&] {
                // The simulated clock follows real time from within the condition; without this
                // the delayed SDK would stay unready while the handler's real timer ran out.
                late.SetNow(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
                return signIn.IsCompleted();
            },
            100000));
        EXPECT_EQ(signIn.Result(), c.signedIn);
        EXPECT_EQ(handler->State(), c.signedIn ? AuthState::Connected : AuthState::Disconnected);
        if (c.close) {
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10))
                << "closing ends the wait";
        }
        const auto journal = late.Journal();
        // Counts the calls instead of looking for one, so a second login after the wait would fail
        // as well.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "LogInWithReadPermissions"), c.signedIn ? 1 : 0)
            << "no login before the SDK is ready";
        handler->Close();
        // The profile query a sign-in starts is answered on this SDK's own thread, which the frames of
        // RunUntil do not wait for.
        ASSERT_TRUE(RunUntil([&] {
            late.WaitIdle();
            return handler->Idle();
        }));
        // The handler refers to late, which ends with this pass of the loop, so it must go first.
        handler.reset();
        late.WaitIdle();
    }
    // Checked once after the loop, because the captured log spans all the cases.
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "The Facebook SDK was not ready in time"));
}

}  // namespace
