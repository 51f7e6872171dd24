/*
 * Loads a restaurant's cutscene container from the path its database gives and passes look changes
 * on to it. The id and the database have to be set before Initialize, which does the loading.
 * Until then the container is null, and the calls that show or hide looks do nothing to the scene.
 */
#include "world/restaurants/RestaurantView.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/core/Exceptions.h"
#include "world/restaurants/CutsceneContainerView.h"
#include "world/restaurants/IRestaurantVisualDatabase.h"

void RestaurantView::Initialize() {
    // A repeated Initialize destroys the previous container first; otherwise two buildings would
    // stand under the same parent.
    if (CutsceneContainerView* old = restaurantAnimation.Get())
        Engine::GameObject::DestroyImmediate(old->GetGameObject());
    if (database == nullptr)
        throw Quorvane::InvalidOperationException("A restaurant view needs its visual database.");
    const std::string& path = database->GetRestaurantAnimation(restaurantId);
    // Without a pivot the container hangs directly under the view's own transform.
    Engine::Transform* parent = templatePivot.Get() != nullptr ? templatePivot.Get() : GetTransform();
    Engine::GameObject* go = Engine::Resources::Instantiate(path, parent);
    CutsceneContainerView* container = go != nullptr ? go->GetComponent<CutsceneContainerView>() : nullptr;
    if (container == nullptr)
        throw Quorvane::InvalidOperationException("The template \"" + path +
                                                  "\" has no CutsceneContainerView.");
    restaurantAnimation = container;
    container->Initialize();
}

void RestaurantView::HideShownLooks() {
    if (CutsceneContainerView* container = restaurantAnimation.Get())
        container->HideAll();
}

void RestaurantView::DisableDefaultState() {
    CutsceneContainerView* container = restaurantAnimation.Get();
    // The check for an empty list has to come first, because front() on an empty list is
    // undefined.
    if (container == nullptr || container->Ids().empty())
        return;
    if (CutsceneView* start = container->GetState(container->Ids().front()).InitialState())
        start->DisableState();
}

void RestaurantView::EvolveRestaurant(int level) {
    nextLevel = level;
    HideShownLooks();
    if (CutsceneContainerView* container = restaurantAnimation.Get())
        container->ActivateFinalState(level);
}

Engine::Routine RestaurantView::AnimatedEvolveRestaurant(int level) {
    // Recorded even when there is no container to animate, so NextLevel reports the last level
    // asked for, not the one on screen.
    nextLevel = level;
    CutsceneContainerView* container = restaurantAnimation.Get();
    if (container == nullptr)
        co_return;
    // A step hides only its own looks; after a jump of several levels the look on screen is an older
    // step's, so it goes first.
    HideShownLooks();
    co_yield container->AnimateStateChange(level);
}

void RestaurantView::EnableAura() {
    if (CutsceneContainerView* container = restaurantAnimation.Get())
        container->EnableAura();
}
