/*
 * Builds two sets of scene objects in code: the tag prefab, made on demand by the builder that
 * Register hands to Resources, and the parts of a waiter, added to an object the caller supplies.
 * Both the tag and the rush effect start inactive and wait to be switched on. In BuildWaiter the
 * tray's places must exist before the view looks for them.
 */
#include "service/waiter/WaiterTemplates.h"

#include <iterator>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "service/waiter/ChainedActionsTagView.h"
#include "service/waiter/WaiterView.h"
#include "ui/kit/ViewBuilder.h"

namespace {

// Over the floor's pictures and the dishes.
constexpr int kTagOrder = 40;
// Far below kTagOrder, so a tag is drawn over the rush effect.
constexpr int kRushOrder = 1;
// The tray's places, left and right of the waiter's middle.
constexpr Engine::Vector3 kTraySlots[] = {{-0.3f, 0.25f, 0}, {0.3f, 0.25f, 0}};

Engine::GameObject* BuildTag(Engine::Transform* parent) {
    auto* root = Engine::GameObject::Create(ChainedActionsTagView::TEMPLATE_NAME, parent);
    root->SetActive(false);
    Engine::Transform* t = root->GetTransform();
    ChainedActionsTagView::Parts parts;
    parts.highlightedArrow =
        ViewBuilder::WorldSprite("HighlightedArrow", t, "MapActionTag", 0.5f, kTagOrder)->GetGameObject();
    parts.transparentArrow =
        ViewBuilder::WorldSprite("TransparentArrow", t, "MapActionTagFaint", 0.5f, kTagOrder)
            ->GetGameObject();
    // The tag starts with the highlighted arrow as the one switched on.
    parts.transparentArrow->SetActive(false);
    // The clip carries a name, a length and the loop flag, but no curves.
    Engine::AnimationClip bounce;
    bounce.name = "ChainedActionsTag@Next";
    bounce.length = 0.6f;
    bounce.loop = true;
    parts.nextAnimation = root->AddComponent<Engine::Animation>();
    parts.nextAnimation->AddClip(bounce);
    root->AddComponent<ChainedActionsTagView>()->SetParts(parts);
    return root;
}

}  // namespace

void WaiterTemplates::Register() {
    Engine::Resources::RegisterPrefab(ChainedActionsTagView::TEMPLATE_NAME, &BuildTag);
}

WaiterView* WaiterTemplates::BuildWaiter(Engine::GameObject& waiter) {
    Engine::Transform* t = waiter.GetTransform();
    // The name must be WaiterView::FOOD_SLOTS, since FindFoodSlots finds this holder by comparing
    // names.
    auto* slots = Engine::GameObject::Create(WaiterView::FOOD_SLOTS, t)->GetTransform();
    for (size_t i = 0; i < std::size(kTraySlots); ++i) {
        auto* slot = Engine::GameObject::Create("FoodSlot" + std::to_string(i), slots)->GetTransform();
        slot->SetLocalPosition(kTraySlots[i]);
    }
    Engine::GameObject* rush =
        ViewBuilder::WorldSprite("ComboEffect", t, "MapWaiterRush", 1.4f, kRushOrder)->GetGameObject();
    auto* effect = rush->AddComponent<Engine::ParticleSystem>();
    effect->SetLoop(true);
    effect->SetDuration(0.8f);
    rush->SetActive(false);
    auto* view = waiter.AddComponent<WaiterView>();
    view->SetAnimator(waiter.AddComponent<Engine::Animator>());
    view->SetComboEffect(effect);
    // Comes after the loop above, because the view collects the places that exist at this moment.
    view->FindFoodSlots();
    return view;
}
