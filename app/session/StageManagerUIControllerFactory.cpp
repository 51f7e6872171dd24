/*
 * Gathers what the stage screens' controller needs from the current session and builds it, handing
 * ownership to the caller. The energy model and the scene transitions must exist before the call,
 * while rewarded ads are optional.
 */
#include "app/session/StageManagerUIControllerFactory.h"

#include "app/session/GameSession.h"
#include "app/shell/UIManager.h"
#include "common/shell/FadeToBlackSceneTransition.h"
#include "common/shell/SceneTransitionsManager.h"
#include "engine/core/Exceptions.h"
#include "monetization/ads/placements/IClutchAdModel.h"
#include "monetization/ads/placements/IDoubleRewardModel.h"
#include "world/restaurants/IRestaurantManagerModel.h"

std::unique_ptr<StageManagerUIController> StageManagerUIControllerFactory::Create(
    IStageManagerMapModel& model, std::shared_ptr<StageManagerUIController::LazyView> view,
    IRestaurantManagerModel& restaurantManager) {
    GameSession* session = GameSession::Current();
    // The order matters: each test guards the next, so the UI manager is known to exist before its
    // transitions are asked for.
    if (session == nullptr || session->EnergyModel() == nullptr || session->UIManager() == nullptr ||
        session->UIManager()->SceneTransitions() == nullptr)
        throw Engine::InvalidOperationException(
            "The stage screens need the session's energy model and scene transitions.");
    // With no ad manager both offers are passed as null and the controller is still built.
    IRewardedAdManagerModel* ads = session->RewardedAdManager();
    return std::make_unique<StageManagerUIController>(
        model, std::move(view), session->EnergyModel()->Settings(),
        session->UIManager()->SceneTransitions()->FadeToBlackSceneTransition(),
        restaurantManager.OnLockUpdate(), ads != nullptr ? ads->GetRewardedAd<IDoubleRewardModel>() : nullptr,
        ads != nullptr ? ads->GetRewardedAd<IClutchAdModel>() : nullptr);
}
