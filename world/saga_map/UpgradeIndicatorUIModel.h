#pragma once

#include <vector>

#include "common/camera/CameraDrag.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "world/saga_map/IUpgradeIndicatorUIModel.h"

class RestaurantTransforms;

/// Searches, on every camera movement, the nearest restaurant whose upgrade button pulses beyond the
/// top of the view and beyond its bottom. The anchors are indexed by restaurant id and their depth grows
/// with the id, so the first match in each direction is the nearest.
class UpgradeIndicatorUIModel final : public IUpgradeIndicatorUIModel {
public:
    /// Glide length of an arrow's tap, in seconds.
    static constexpr float MOVE_DURATION = 0.5f;

    UpgradeIndicatorUIModel(CameraDrag& camera, std::vector<RestaurantTransforms*> restaurantPivots);
    ~UpgradeIndicatorUIModel() override;
    UpgradeIndicatorUIModel(const UpgradeIndicatorUIModel&) = delete;
    UpgradeIndicatorUIModel& operator=(const UpgradeIndicatorUIModel&) = delete;

    Engine::Event<bool>& OnActiveTopIndicator() override { return activeTop; }
    Engine::Event<bool>& OnActiveBottomIndicator() override { return activeBottom; }
    void Initialize() override;
    void MoveCameraToBottomUpgradeButton() override;
    void MoveCameraToTopUpgradeButton() override;
    void Dispose() override;

    /// The first upgradable restaurant from id 0 up whose button lies beyond `z`.
    bool TryGetClosestUpgradableButtonPositionFromTop(float z, Engine::Vector3& position) const;
    /// The first upgradable restaurant from the last id down whose button lies below `z`.
    bool TryGetClosestUpgradableButtonPositionFromBottom(float z, Engine::Vector3& position) const;

private:
    void HandleCameraDrag(const Engine::Vector3& position);
    bool Upgradable(std::size_t index, Engine::Vector3& position) const;

    Engine::Event<bool> activeTop;
    Engine::Event<bool> activeBottom;
    Engine::Vector3 closestTopButtonPosition;
    Engine::Vector3 closestBottomButtonPosition;
    CameraDrag& camera;
    Engine::Weak<CameraDrag> cameraLife;
    std::vector<RestaurantTransforms*> restaurantPivots;
    bool subscribed = false;
};
