/*
 * Runs the in-app review as a coroutine on a host, polling each of its two operations until it is
 * done. The launch starts only after the request has succeeded, and an error in either step opens
 * the store URL instead.
 */
#include "settings/rate_us/AndroidRateBox.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Routine.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "platform/review/InAppReviewSim.h"
#include "ui/kit/session/IUISessionServices.h"
#include "ui/kit/session/UISessionServices.h"

namespace {

using Platform::Review::ReviewErrorCode;
using Platform::Review::ReviewOperation;

// True means that the fallback has already been opened, so the caller only has to stop.
bool Failed(const ReviewOperation& operation, const std::string& url) {
    if (operation.error == ReviewErrorCode::NoError)
        return false;
    Engine::Debug::LogError(std::string(Platform::Review::NameOf(operation.error)));
    Engine::Application::OpenURL(url);
    return true;
}

// The URL is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first yield.
Engine::Routine ReviewRoutine(std::string url) {
    auto& review = Platform::Review::InAppReviewSim::Device();
    ReviewOperation* request = review.RequestReviewFlow();
    while (!request->isDone)
        co_yield Engine::YieldInstruction{};
    if (Failed(*request, url))
        co_return;
    ReviewOperation* launch = review.LaunchReviewFlow();
    while (!launch->isDone)
        co_yield Engine::YieldInstruction{};
    Failed(*launch, url);
}

}  // namespace

void AndroidRateBox::OpenInAppReview(const std::string& url) {
    // A host set by SetRoutineHost wins over the session's.
    ICoroutineRunner* host = routineHost;
    if (host == nullptr) {
        if (IUISessionServices* services = UISessionServices::Current())
            host = services->RoutineHost();
    }
    if (host == nullptr) {
        Engine::Debug::LogWarning("The in-app review needs a running game session");
        return;
    }
    host->StartCoroutine(ReviewRoutine(url));
}
