/*
 * Answers review requests and launches from scripted lists of error codes. Asking fixes the answer
 * at once and queues it beside an operation that is not yet done; the next StepFrame copies the
 * queued answers into their operations and marks them done. Both steps write a journal line, kept
 * in memory and, when there is a data folder, in a file. One mutex guards scripts, queue and
 * journal, while an atomic flag lets a frame with nothing waiting return without locking.
 */
#include "platform/review/InAppReviewSim.h"

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "platform/common/FolderDevice.h"
#include "platform/common/StandInFiles.h"

namespace Platform::Review {

namespace {
std::mutex deviceMutex;
std::unique_ptr<InAppReviewSim> device;
FolderDevice<InAppReviewSim> remembered;

// An unknown entry takes a NoError slot instead of being dropped, so the codes after it keep their
// place: ["Bad", "PlayStoreNotFound"] still answers PlayStoreNotFound to the second call.
std::vector<ReviewErrorCode> ReadCodes(const nlohmann::json& script, const char* key) {
    std::vector<ReviewErrorCode> codes;
    auto it = script.find(key);
    if (it == script.end())
        return codes;
    if (!it->is_array()) {
        Engine::Debug::LogWarning(std::string("review-script.json: \"") + key + "\" is not a list; ignored");
        return codes;
    }
    for (const auto& entry : *it) {
        auto code = entry.is_string() ? ParseReviewErrorCode(entry.get<std::string>()) : std::nullopt;
        if (!code) {
            Engine::Debug::LogWarning(std::string("review-script.json: an unknown code in \"") + key +
                                      "\" is read as NoError");
            code = ReviewErrorCode::NoError;
        }
        codes.push_back(*code);
    }
    return codes;
}
}  // namespace

InAppReviewSim& InAppReviewSim::Device() {
    const std::uint64_t version = Engine::Application::PersistentDataPathVersion();
    if (InAppReviewSim* found = remembered.Find(version))
        return *found;
    std::lock_guard lock(deviceMutex);
    const auto& dataFolder = Engine::Application::persistentDataPath();
    if (!device || device->folder != dataFolder) {
        // The remembered pointer goes before the old device is destroyed, because the lookup above
        // reads it without this lock. References and operations taken from the old device end with
        // it.
        remembered.Forget();
        device = std::make_unique<InAppReviewSim>(dataFolder);
    }
    remembered.Remember(device.get(), version);
    return *device;
}

InAppReviewSim::InAppReviewSim(std::filesystem::path dataFolder) : folder(dataFolder) {
    // Without a folder there is no script and no journal file; Write then keeps its lines in
    // memory only.
    if (dataFolder.empty())
        return;
    journalFile = dataFolder / "review" / "in-app-review.jsonl";
    try {
        if (auto script = ReadScriptFile(dataFolder / "review-script.json"); script && script->is_object()) {
            requests = ReadCodes(*script, "request");
            launches = ReadCodes(*script, "launch");
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(std::string("review-script.json could not be read; every call succeeds: ") +
                                  e.what());
    }
}

void InAppReviewSim::ScriptRequests(std::vector<ReviewErrorCode> codes) {
    std::lock_guard lock(mutex);
    requests = std::move(codes);
    requestsUsed = 0;
}

void InAppReviewSim::ScriptLaunches(std::vector<ReviewErrorCode> codes) {
    std::lock_guard lock(mutex);
    launches = std::move(codes);
    launchesUsed = 0;
}

ReviewOperation* InAppReviewSim::RequestReviewFlow() {
    return Ask("RequestReviewFlow", requests, requestsUsed);
}

ReviewOperation* InAppReviewSim::LaunchReviewFlow() {
    return Ask("LaunchReviewFlow", launches, launchesUsed);
}

ReviewOperation* InAppReviewSim::Ask(const std::string& call, std::vector<ReviewErrorCode>& script,
                                     std::size_t& used) {
    ReviewErrorCode answer = ReviewErrorCode::NoError;
    ReviewOperation* operation = nullptr;
    {
        std::lock_guard lock(mutex);
        // With a script of two codes the calls see used = 0, 1, 2 and read entries 0, 1 and min(2,
        // 1) = 1, so the last one repeats.
        if (!script.empty())
            answer = script[std::min(used, script.size() - 1)];
        ++used;
        // The sim owns the operation until it is destroyed, and the separate allocation keeps the
        // returned pointer valid while the list grows.
        operations.push_back(std::make_unique<ReviewOperation>());
        operation = operations.back().get();
        pending.push_back({operation, call, answer});
        anyPending.store(true, std::memory_order_release);
    }
    // Write locks the same non-recursive mutex, so it has to come after the block above.
    Write("call", call, ReviewErrorCode::NoError);
    return operation;
}

void InAppReviewSim::StepFrame() {
    if (!anyPending.load(std::memory_order_acquire))
        return;
    std::vector<Pending> due;
    {
        std::lock_guard lock(mutex);
        // The flag is cleared under the lock that empties the queue, so a call asked after this
        // sets it again and waits for the next StepFrame.
        due.swap(pending);
        anyPending.store(false, std::memory_order_release);
    }
    for (Pending& p : due) {
        p.operation->error = p.answer;
        p.operation->isDone = true;
        Write("callback", p.call, p.answer);
    }
}

std::vector<std::string> InAppReviewSim::Journal() const {
    std::lock_guard lock(mutex);
    return journal;
}

// Only callback lines carry a code: {"call":"LaunchReviewFlow"}, then
// {"callback":"LaunchReviewFlow","errorCode":"NoError"}.
void InAppReviewSim::Write(const std::string& kind, const std::string& what, ReviewErrorCode code) {
    nlohmann::json line = {{kind, what}};
    if (kind == "callback")
        line["errorCode"] = std::string(NameOf(code));
    std::string text = line.dump();
    // Held across the file append too, so the file has the lines in the same order as the memory
    // journal.
    std::lock_guard lock(mutex);
    journal.push_back(text);
    if (!journalFile.empty())
        AppendJournalLine(journalFile, text);
}

}  // namespace Platform::Review
