#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/review/ReviewErrorCode.h"

namespace Platform::Review {

/// A pending answer of the review service: done once the service has answered (a frame after the call).
struct ReviewOperation {
    bool isDone = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
};

/// A local in-app review service: each request and each launch answers the next scripted error code,
/// one frame after it was asked (StepFrame), and every call and answer is appended to
/// "review/in-app-review.jsonl" in the data folder.
///
/// The script comes from "review-script.json" in the data folder and from the test API:
///   {"request": ["NoError" | "PlayStoreNotFound" | "ErrorRequestingFlow" | "ErrorLaunchingFlow", …],
///    "launch": [ … the same names … ]}
/// Each list is used in order and its last entry repeats; without one every call answers NoError.
class InAppReviewSim {
public:
    /// The process's service, over the application's data folder (made again when the folder changes).
    static InAppReviewSim& Device();

    explicit InAppReviewSim(std::filesystem::path dataFolder);

    /// Requests a review flow; the operation is answered at the next StepFrame.
    ReviewOperation* RequestReviewFlow();
    /// Launches the review flow a request obtained; answered at the next StepFrame.
    ReviewOperation* LaunchReviewFlow();
    /// Answers the calls asked before this frame.
    void StepFrame();

    void ScriptRequests(std::vector<ReviewErrorCode> codes);
    void ScriptLaunches(std::vector<ReviewErrorCode> codes);
    /// The journal lines written so far, oldest first.
    std::vector<std::string> Journal() const;

private:
    struct Pending {
        ReviewOperation* operation;
        std::string call;
        ReviewErrorCode answer;
    };
    ReviewOperation* Ask(const std::string& call, std::vector<ReviewErrorCode>& script, std::size_t& used);
    void Write(const std::string& kind, const std::string& what, ReviewErrorCode code);

    std::filesystem::path folder;
    std::filesystem::path journalFile;
    mutable std::mutex mutex;
    std::vector<ReviewErrorCode> requests;
    std::vector<ReviewErrorCode> launches;
    std::size_t requestsUsed = 0;
    std::size_t launchesUsed = 0;
    std::vector<std::unique_ptr<ReviewOperation>> operations;
    std::vector<Pending> pending;
    // Whether a call waits for its answer: StepFrame runs every frame and looks only at this without one.
    std::atomic<bool> anyPending = false;
    std::vector<std::string> journal;
};

}  // namespace Platform::Review
