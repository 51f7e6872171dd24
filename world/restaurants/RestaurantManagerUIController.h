#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "world/restaurants/IRestaurantManagerUIController.h"

class IMapModel;
class IRestaurantManagerModel;
class IRestaurantManagerUIView;
class IRestaurantManagerView;
class IRestaurantModel;
class ISoundEffectsModel;
class IStageManagerModel;
class IUpgradableEntityManagerModel;
class IUpgradeManagerModel;
class RestaurantVisualDatabase;
class UIParticles;
enum class MapId : std::int32_t;
namespace Engine {
class Camera;
}

/// The next restaurant's progress widget: its name, icon, level stars and bar, the stars of a finished
/// stage flying in, and the upgrade buttons of every restaurant, which it owns.
///
/// The bar is cut into G + 1 equal segments for G goals: the first is full from the start, level L fills
/// the segment from (L + 1) / (G + 1) to (L + 2) / (G + 1), and the full level shows 1.
class RestaurantManagerUIController final : public IRestaurantManagerUIController {
public:
    RestaurantManagerUIController(IRestaurantManagerModel& model, IRestaurantManagerView& view,
                                  IRestaurantManagerUIView& uiView, IStageManagerModel& stageManager,
                                  UIParticles* stageStarParticles, ISoundEffectsModel& sfx,
                                  Engine::Camera* camera, const RestaurantVisualDatabase* database,
                                  IUpgradableEntityManagerModel& upgradableEntityManager);
    ~RestaurantManagerUIController() override;
    RestaurantManagerUIController(const RestaurantManagerUIController&) = delete;
    RestaurantManagerUIController& operator=(const RestaurantManagerUIController&) = delete;

    bool ShouldHideProgression() const override;
    const std::vector<RestaurantTransforms*>& Pivots() const override;
    void Initialize() override;
    void CompleteUnlock() override { UpdateDisplayedRestaurant(); }
    void UpdateDisplayedRestaurant() override;
    Engine::Routine PlayStageParticles(int amount, Engine::Vector3 origin) override;
    void UpdateActiveMap(IMapModel& map) override;
    void EnableUIInteraction() override;
    void DisableUIInteraction() override;
    IRestaurantUIController& GetRestaurantUIController(int index) const override;
    void LockUI() override;
    void UnlockUI() override;
    void Dispose() override;

    /// The position of the restaurant shown, or -1 when every restaurant is unlocked.
    int DisplayedRestaurant() const { return restaurantId; }
    /// The bar's share of the shown restaurant's stars.
    float FillRatio() const;
    /// The share of the bar one level takes: 1 / (G + 1) for G goals.
    static float LevelFillAmount(int goals);
    /// The bar's share for `stars` of a restaurant with those goals at that level.
    static float FillRatio(const std::vector<int>& goals, int level, int stars);

private:
    IRestaurantModel& Displayed() const;
    int PreviousGoal() const;
    void AddRestaurant(IRestaurantModel* restaurant);
    void HandleLockUpdate(bool locked);
    void HandleParticleReachedDestination();
    void HandleParticleStop() { remainingParticles = 0; }
    void HandlePlayGoalSound();
    void HandleClick();
    void HandleUpgradeAvailable(MapId mapId, bool available);
    void HandleUpgradeMenuClosed();
    void AnimateBarToTarget();

    std::vector<std::unique_ptr<IRestaurantUIController>> restaurants;
    IRestaurantManagerModel& model;
    IRestaurantManagerView& view;
    IRestaurantManagerUIView& uiView;
    Engine::Weak<UIParticles> stageStarParticles;
    ISoundEffectsModel& sfx;
    Engine::Camera* camera;
    const RestaurantVisualDatabase* database;
    IUpgradableEntityManagerModel& upgradableEntityManager;
    IStageManagerModel& stageManager;
    IUpgradeManagerModel* activeUpgradeMenu = nullptr;
    int restaurantId = -1;
    int remainingParticles = 0;
    bool levelingUp = false;
    bool animatingBar = false;
    bool subscribed = false;
    // The view belongs to the scene, which may go first.
    Engine::Weak<Engine::Object> uiViewLife;
    bool uiViewIsObject = false;
    // A bar animation may call back after the controller is gone.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};
