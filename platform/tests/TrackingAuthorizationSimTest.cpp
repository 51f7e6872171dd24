/*
 * Runs the tracking authorization simulator against script files written to a temporary folder and
 * checks what subscribers hear, what goes to the posted main queue and what is journaled. The
 * simulator gets its folder in the constructor, so each script must be on disk before it is built.
 * One test covers a valid script with inline delivery, the other covers scripts that cannot be
 * used, where the answer waits in the queue.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/testing/TestSupport.h"
#include "platform/consent/TrackingAuthorizationSim.h"

namespace {

using Platform::Consent::TrackingAuthorizationSim;
using Status = TrackingAuthorizationStatus;

// Collects only answers delivered during the requests themselves. The handler captures a local
// list by reference, so it has to be removed before returning; an answer still queued at that
// point would not be heard.
std::vector<Status> Ask(TrackingAuthorizationSim& sim, int times) {
    std::vector<Status> heard;
    auto token = sim.OnAuthorizationCompleted().Add([&](Status status) { heard.push_back(status); });
    for (int i = 0; i < times; ++i)
        sim.RequestAuthorization();
    sim.OnAuthorizationCompleted().Remove(token);
    return heard;
}

TEST(TrackingAuthorizationSimTest, TheScriptFileAnswersInOrderRepeatsItsLastEntryAndEverythingIsJournaled) {
    Testing::TempFolder folder;
    // The temporary stream closes at the end of the statement, so the whole script is written
    // before the simulator is built.
    std::ofstream(folder.Path() / "tracking-authorization-script.json")
        << R"({"statuses": ["notDetermined", "denied", "authorized"], "delivery": "inline"})";
    TrackingAuthorizationSim sim(folder.Path());
    std::vector<std::function<void()>> queue;
    sim.SetPost([&](std::function<void()> action) { queue.push_back(std::move(action)); });  // inline wins
    // Four requests against three entries: the fourth finds the list used up and hears Authorized
    // again.
    EXPECT_EQ(Ask(sim, 4), (std::vector<Status>{Status::NotDetermined, Status::Denied, Status::Authorized,
                                                Status::Authorized}));
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(sim.Journal().front(), R"({"call":"RequestAuthorization"})");
    EXPECT_EQ(sim.Journal()[1], R"({"callback":"OnAuthorizationCompleted","status":"notDetermined"})");
    std::string written;
    for (const auto& line : sim.Journal())
        written += line + "\n";
    EXPECT_EQ(Testing::ReadFile(folder.Path() / "consent" / "tracking-authorization.jsonl"), written);
}

TEST(TrackingAuthorizationSimTest,
     AnUnreadableScriptIsReportedAndEveryRequestIsAuthorisedThroughTheMainQueue) {
    // In order: an unknown status, an unknown delivery, text that is not JSON, and 300 unclosed
    // brackets that nest very deeply.
    const std::vector<std::string> scripts = {R"({"statuses": ["maybe"]})", R"({"delivery": "thread"})",
                                              "not json", std::string(300, '[')};
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.substr(0, 20));
        Testing::TempFolder folder;
        std::ofstream(folder.Path() / "tracking-authorization-script.json") << script;
        // Capturing starts before construction because the warning is expected from the
        // constructor, ahead of any request.
        Testing::LogCapture logs;
        TrackingAuthorizationSim sim(folder.Path());
        EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "cannot be read"));
        std::vector<std::function<void()>> queue;
        sim.SetPost([&](std::function<void()> action) { queue.push_back(std::move(action)); });
        std::vector<Status> heard;
        sim.OnAuthorizationCompleted().Add([&](Status status) { heard.push_back(status); });
        sim.RequestAuthorization();
        EXPECT_TRUE(heard.empty());
        // A fatal check, since calling front on an empty queue would be undefined.
        ASSERT_EQ(queue.size(), 1u);
        queue.front()();
        EXPECT_EQ(heard, (std::vector<Status>{Status::Authorized}));
    }
}

}  // namespace
