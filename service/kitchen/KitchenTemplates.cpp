#include "service/kitchen/KitchenTemplates.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "service/kitchen/WorkstationView.h"
#include "ui/kit/ViewBuilder.h"

namespace {

// One look per level of the stove's cook: 0 is the cold stove of a cook not hired, 3 the best.
constexpr int kStoveLooks = 4;
// The cook's figure and how far behind the stove's centre it stands, in world units.
constexpr float kCookSize = 1.0f;
constexpr float kCookOffset = 0.75f;

Engine::GameObject* BuildWorkstation(Engine::Transform* parent) {
    auto* root = Engine::GameObject::Create(WorkstationView::TEMPLATE_NAME, parent);
    root->SetActive(false);
    Engine::Transform* t = root->GetTransform();
    WorkstationView::Parts parts;
    for (int level = 0; level < kStoveLooks; ++level) {
        Engine::GameObject* look = Engine::GameObject::Create("Stove" + std::to_string(level), t);
        ViewBuilder::WorldSprite("Body", look->GetTransform(), "StoveLevel" + std::to_string(level), 0.9f, 5);
        // A hired cook stands at the stove, on its kitchen side, so the player sees who cooks each dish;
        // the cold stove of a cook not hired has nobody at it.
        if (level > 0) {
            ViewBuilder::WorldSprite("Cook", look->GetTransform(), "MapCook", kCookSize, 4)
                ->GetTransform()
                ->SetLocalPosition({0, kCookOffset, 0});
        }
        look->SetActive(level == 0);
        parts.stoves.push_back(look);
    }
    Engine::GameObject* fire = ViewBuilder::WorldSprite("Fire", t, "StoveFire", 0.5f, 6)->GetGameObject();
    Engine::AnimationClip burning;
    burning.name = "Fire";
    burning.length = 0.6f;
    burning.loop = true;
    parts.fireAnimation = fire->AddComponent<Engine::Animation>();
    parts.fireAnimation->AddClip(burning);
    Engine::GameObject* comboFire =
        ViewBuilder::WorldSprite("ComboFire", t, "StoveComboFire", 0.6f, 6)->GetGameObject();
    parts.comboFirePS = comboFire->AddComponent<Engine::ParticleSystem>();
    parts.comboFirePS->SetLoop(true);
    parts.comboFirePS->SetDuration(0.5f);
    Engine::GameObject* burst =
        ViewBuilder::WorldSprite("FoodComplete", t, "StoveFoodBurst", 0.8f, 12)->GetGameObject();
    parts.foodCompletePS = burst->AddComponent<Engine::ParticleSystem>();
    parts.foodCompletePS->SetDuration(0.6f);
    burst->SetActive(false);
    // The dish stands on the stove itself, where the waiter's pick-up point and the cooking timer expect it.
    parts.foodPivot = Engine::GameObject::Create("FoodPivot", t)->GetTransform();
    root->AddComponent<WorkstationView>()->SetParts(parts);
    root->SetActive(true);
    return root;
}

}  // namespace

void KitchenTemplates::Register() {
    Engine::Resources::RegisterPrefab(WorkstationView::TEMPLATE_NAME, &BuildWorkstation);
}
