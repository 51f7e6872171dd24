#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "world/restaurants/IRestaurantView.h"

class CutsceneContainerView;
namespace Engine {
class Transform;
}

/// The building template's component: it instantiates the restaurant's cutscene container and shows
/// its looks.
class RestaurantView : public Engine::Behaviour, public IRestaurantView {
public:
    Engine::Routine AnimatedEvolveRestaurant(int level) override;
    void DisableDefaultState() override;
    void EvolveRestaurant(int level) override;
    void Initialize() override;
    void EnableAura() override;
    void SetDatabase(IRestaurantVisualDatabase& value) override { database = &value; }
    void SetId(int value) override { restaurantId = value; }

    /// Template data.
    void SetTemplatePivot(Engine::Transform* value) { templatePivot = value; }
    CutsceneContainerView* Container() const { return restaurantAnimation.Get(); }
    int NextLevel() const { return nextLevel; }

private:
    /// Hides whatever look is on screen, so the step to come is the only one visible.
    void HideShownLooks();

    Engine::Weak<Engine::Transform> templatePivot;
    Engine::Weak<CutsceneContainerView> restaurantAnimation;
    IRestaurantVisualDatabase* database = nullptr;
    int restaurantId = 0;
    int nextLevel = -1;
};
