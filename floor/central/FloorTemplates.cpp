#include "floor/central/FloorTemplates.h"

#include <vector>

#include "common/constants/Settings.h"
#include "engine/animation/Animator.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "floor/customers/CustomerAnimationView.h"
#include "floor/customers/CustomerParticleView.h"
#include "floor/customers/CustomerSlot.h"
#include "floor/customers/CustomerView.h"
#include "floor/groups/CustomerGroupUIView.h"
#include "floor/groups/CustomerGroupView.h"
#include "floor/groups/CustomerGuestPivot.h"
#include "floor/groups/HeartCooldownUI.h"
#include "floor/tables/EffectFlash.h"
#include "floor/tables/TableEvolutionsView.h"
#include "floor/tables/TableMoneyStack.h"
#include "floor/tables/TableView.h"
#include "floor/tables/TeleportFeedback.h"
#include "ui/controls/WorldSpaceAnchor.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/kit/localization/LocalizationParamsManager.h"

namespace {

constexpr MatchColor kColors[] = {MatchColor::Neutral, MatchColor::Red, MatchColor::Green, MatchColor::Blue,
                                  MatchColor::Yellow};
constexpr ServiceQuality kQualities[] = {ServiceQuality::Wonderful, ServiceQuality::Great,
                                         ServiceQuality::Good, ServiceQuality::Ok};

// Customers stand above the tables, which stand above the floor's art.
constexpr int kTableOrder = 5;
constexpr int kCustomerOrder = 10;
constexpr int kEffectOrder = 15;
// An animal's size in world units: most of a chair's spacing, so a seated group stays apart.
constexpr float kAnimalSize = 0.75f;

const char* ColorName(MatchColor color) {
    switch (color) {
        case MatchColor::Neutral:
            return "Neutral";
        case MatchColor::Red:
            return "Red";
        case MatchColor::Green:
            return "Green";
        case MatchColor::Blue:
            return "Blue";
        case MatchColor::Yellow:
            return "Yellow";
        case MatchColor::NotDefined:
            break;
    }
    return "NotDefined";
}

Engine::Transform* Child(const std::string& name, Engine::Transform* parent, Engine::Vector3 position = {}) {
    auto* t = Engine::GameObject::Create(name, parent)->GetTransform();
    t->SetLocalPosition(position);
    return t;
}

// A flat sprite of the size in the roots' plane, drawn at the order.
Engine::SpriteRenderer* Sprite(Engine::Transform* at, const std::string& sprite, Engine::Vector2 size,
                               int order) {
    at->SetLocalScale({size.x, size.y, 1});
    auto* renderer = at->GetGameObject()->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(order);
    return renderer;
}

Engine::ParticleSystem* Effect(const std::string& name, Engine::Transform* parent, float duration) {
    auto* effect = Engine::GameObject::Create(name, parent)->AddComponent<Engine::ParticleSystem>();
    effect->SetDuration(duration);
    return effect;
}

Engine::AnimationClip Clip(const std::string& name, float length, bool loop = false) {
    Engine::AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.loop = loop;
    return clip;
}

// Customers

// An animal: its body, the collider that takes taps and the clips its customer plays.
Engine::GameObject* BuildAnimal(MatchColor color, Engine::Transform* parent) {
    using Clips = Settings::CustomerSettings::AnimationSettings;
    auto* go = Engine::GameObject::Create(std::string("Animal") + ColorName(color), parent);
    Engine::Transform* body = Child("Body", go->GetTransform());
    // Big enough to read on a phone: the animal over a disc in its group's colour.
    Sprite(body, std::string("MapCustomer") + ColorName(color), {kAnimalSize, kAnimalSize}, kCustomerOrder);
    body->GetGameObject()->AddComponent<Engine::BoxCollider>();
    auto* clips = go->AddComponent<Engine::Animation>();
    clips->AddClip(Clip(Clips::IDLE, 1.0f, true));
    clips->AddClip(Clip(Clips::MOVING, 0.6f, true));
    clips->AddClip(Clip(Clips::SITTING, 1.2f, true));
    for (const char* eating : Clips::EATING)
        clips->AddClip(Clip(eating, 0.8f, true));
    return go;
}

Engine::GameObject* BuildCustomerView(Engine::Transform* parent) {
    auto* go = Engine::GameObject::Create(CustomerView::TEMPLATE_NAME, parent);
    go->AddComponent<CustomerAnimationView>();
    go->AddComponent<CustomerView>();
    return go;
}

// How high above the floor a group's heart and its selection arrow float, in world units.
constexpr float kHeartHeight = 0.9f;
constexpr float kArrowHeight = 1.2f;

// A group: four guest pivots in a square, the aura below them, the arrow and the heart's point above.
Engine::GameObject* BuildCustomerGroupView(Engine::Transform* parent) {
    auto* go = Engine::GameObject::Create(CustomerGroupView::TEMPLATE_NAME, parent);
    Engine::Transform* t = go->GetTransform();
    CustomerGroupView::References refs;
    // The heart's point and the arrow stand above the group: up from the floor, along the roots' -z (the
    // group keeps them over its middle by moving them across the floor only).
    refs.uiPivot = Child("UIPivot", t, {0, 0, -kHeartHeight});
    refs.auraPivot = Child("AuraPivot", t);
    Engine::Transform* small = Child("SmallGroupAura", refs.auraPivot);
    Sprite(small, "CustomerAuraSmall", {0.8f, 0.8f}, kCustomerOrder - 1);
    Engine::Transform* big = Child("BigGroupAura", refs.auraPivot);
    Sprite(big, "CustomerAuraBig", {1.5f, 1.5f}, kCustomerOrder - 1);
    refs.smallGroupAura = small->GetGameObject();
    refs.bigGroupAura = big->GetGameObject();
    refs.selectionArrow = Child("SelectionArrow", t, {0, 0, -kArrowHeight});
    Engine::Transform* arrow = Child("Arrow", refs.selectionArrow);
    Sprite(arrow, "CustomerSelectionArrow", {0.4f, 0.4f}, kEffectOrder);
    refs.animation = go->AddComponent<Engine::Animation>();
    refs.animation->AddClip(Clip(CustomerGroupView::SELECTED_BOUNCE, 0.3f));
    refs.animation->AddClip(Clip(CustomerGroupView::SPAWN, 0.4f));
    for (int i = 0; i < 4; ++i) {
        const float dx = (i % 2 == 0) ? -0.3f : 0.3f;
        const float dy = (i < 2) ? 0.3f : -0.3f;
        refs.pivots.push_back(
            Engine::GameObject::Create("Pivot" + std::to_string(i), t)->AddComponent<CustomerGuestPivot>());
        refs.pivots.back()->GetTransform()->SetLocalPosition({dx, dy});
    }
    go->AddComponent<CustomerGroupView>()->SetReferences(refs);
    return go;
}

Engine::GameObject* BuildCustomerParticleView(Engine::Transform* parent) {
    auto* go = Engine::GameObject::Create(CustomerParticleView::TEMPLATE_NAME, parent);
    Engine::Transform* cloud = Child("Cloud", go->GetTransform());
    Sprite(cloud, "CustomerPuff", {0.6f, 0.6f}, kEffectOrder);
    auto* view = go->AddComponent<CustomerParticleView>();
    view->SetParticles(Effect("Particles", go->GetTransform(), 0.5f));
    return go;
}

Engine::GameObject* BuildCustomerGroupUIView(Engine::Transform* parent) {
    auto* rect = ViewBuilder::MakeRect(CustomerGroupUIView::TEMPLATE_NAME, parent,
                                       ViewBuilder::Centered({0.5f, 0.5f}, {64, 64}));
    Engine::GameObject* go = rect->GetGameObject();
    auto* anchor = go->AddComponent<WorldSpaceAnchor>();
    // The group walks from the door to the line and along it: its heart goes with it.
    anchor->SetIsDynamicPivot(true);
    HeartCooldownUI* heart = HeartCooldownUI::Create(rect, {56, 56});
    go->AddComponent<CustomerGroupUIView>()->SetParts(anchor, heart);
    return go;
}

// Tables

// The chairs stand two on either side of the table, facing it.
constexpr Engine::Vector3 kChairs[] = {{-0.7f, 0.35f}, {0.7f, 0.35f}, {-0.7f, -0.35f}, {0.7f, -0.35f}};

// The furniture of one colour: the table top and its four chairs in seating order.
Engine::GameObject* BuildTableFurniture(MatchColor color, Engine::Transform* parent) {
    auto* go = Engine::GameObject::Create(std::string("Table") + ColorName(color), parent);
    Sprite(Child("Top", go->GetTransform()), std::string("Table") + ColorName(color), {1.0f, 0.8f},
           kTableOrder);
    std::vector<Engine::GameObject*> chairs;
    for (int c = 0; c < 4; ++c) {
        Engine::Transform* chair = Child("Chair" + std::to_string(c), go->GetTransform(), kChairs[c]);
        Sprite(chair, std::string("TableChair") + ColorName(color), {0.4f, 0.4f}, kTableOrder - 1);
        chairs.push_back(chair->GetGameObject());
    }
    go->AddComponent<TableEvolutionsView>()->SetChairs(chairs);
    return go;
}

// The coins a served group leaves, with their two clips and effects.
Engine::GameObject* BuildMoneyStack(ServiceQuality quality, Engine::Transform* parent) {
    auto* go = Engine::GameObject::Create("MoneyStack" + ToString(quality), parent);
    TableMoneyStack::References refs;
    refs.moneyAnimation = go->AddComponent<Engine::Animation>();
    refs.moneyAnimation->AddClip(Clip(TableMoneyStack::EARN_ANIMATION, 0.6f));
    refs.moneyAnimation->AddClip(Clip(TableMoneyStack::COLLECT_ANIMATION, 0.4f));
    Engine::Transform* coins = Child("Coins", go->GetTransform());
    Sprite(coins, "TableCoins", {0.45f, 0.45f}, kEffectOrder);
    refs.coins = coins->GetGameObject();
    refs.sparkles = Effect("Sparkles", go->GetTransform(), 0.5f);
    refs.collect = Effect("Collect", go->GetTransform(), 0.4f);
    go->AddComponent<TableMoneyStack>()->SetReferences(refs);
    return go;
}

// The colour of a group's flash, as its animals' discs show it.
Engine::Color FlashColor(MatchColor color) {
    switch (color) {
        case MatchColor::Red:
            return {0.92f, 0.34f, 0.34f, 0.7f};
        case MatchColor::Green:
            return {0.44f, 0.81f, 0.59f, 0.7f};
        case MatchColor::Blue:
            return {0.18f, 0.61f, 0.86f, 0.7f};
        case MatchColor::Yellow:
            return {0.95f, 0.79f, 0.3f, 0.7f};
        case MatchColor::Neutral:
        case MatchColor::NotDefined:
            break;
    }
    return {1, 1, 1, 0.7f};
}

// The seating flash: a disc in the group's colour over the table while the effect plays, so the table's
// change of colour is seen as the group arrives.
TeleportFeedback* BuildTeleport(MatchColor color, Engine::Transform* parent) {
    auto* go = Engine::GameObject::Create(std::string("Teleport") + ColorName(color), parent);
    auto* effect = go->AddComponent<Engine::ParticleSystem>();
    effect->SetDuration(0.5f);
    go->AddComponent<Engine::Animation>()->AddClip(Clip("Teleport", 0.3f));
    Engine::Transform* flash = Child("Flash", go->GetTransform());
    Sprite(flash, "Circle", {1.8f, 1.4f}, kEffectOrder)->SetColor(FlashColor(color));
    go->AddComponent<EffectFlash>()->SetParts(effect, flash->GetGameObject());
    return go->AddComponent<TeleportFeedback>();
}

// A table: the furniture's place, the chairs where customers sit, the menu, the dish and ticket points,
// the money stack's place, the effects and the point its screen element hangs from.
Engine::GameObject* BuildTableView(Engine::Transform* parent) {
    auto* go = Engine::GameObject::Create(TableView::TEMPLATE_NAME, parent);
    Engine::Transform* t = go->GetTransform();
    TableView::References refs;
    // The table's top; the furniture of its colour, with the chairs, stands around it.
    Sprite(Child("Top", t), "MapTable", {0.8f, 0.8f}, kTableOrder + 1);
    refs.tablePivot = Child("TablePivot", t);
    for (int c = 0; c < 4; ++c) {
        Engine::Transform* seat = Child("Seat" + std::to_string(c), t, kChairs[c]);
        seat->SetLocalEulerAngles({0, 0, kChairs[c].x < 0 ? -90.0f : 90.0f});
        seat->GetGameObject()->AddComponent<CustomerSlot>();
    }
    Engine::Transform* highlight = Child("Highlight", t);
    Sprite(highlight, "TableHighlight", {1.3f, 1.1f}, kTableOrder - 2);
    refs.highlight = highlight->GetGameObject();
    Engine::Transform* notice = Child("OrderAvailableNotification", t, {0, 0.75f});
    Sprite(notice, "TableOrderNotice", {0.3f, 0.3f}, kEffectOrder);
    refs.orderAvailableNotification = notice->GetGameObject();
    refs.orderAvailableNotification->SetActive(false);
    Engine::Transform* menu = Child("Menu", t, {0.25f, 0.1f});
    Sprite(menu, "TableMenu", {0.3f, 0.35f}, kTableOrder + 1);
    refs.animation = menu->GetGameObject()->AddComponent<Engine::Animation>();
    refs.animation->AddClip(Clip("Menu_intro", 0.4f));
    refs.animation->AddClip(Clip("Menu_choosing", 1.0f, true));
    refs.animation->AddClip(Clip("Menu_ready_order", 1.0f, true));
    refs.animation->AddClip(Clip("Menu_fade_out", 0.3f));
    refs.foodPivot = Child("FoodPivot", t);
    refs.ticketPivot = Child("TicketPivot", t, {0, 0.2f});
    refs.uiPivot = Child("UIPivot", t, {0, 0.9f});
    refs.moneyStackPivot = Child("MoneyStackPivot", t, {-0.25f, 0.1f});
    auto* label = Engine::GameObject::Create("MoneyLabel", t);
    refs.moneyLabel = label->AddComponent<LocalizationParamsManager>();
    refs.moneyGainedFeedback = label->AddComponent<Engine::Animation>();
    refs.moneyGainedFeedback->AddClip(Clip("MoneyGained", 0.8f));
    for (int i = 0; i < 5; ++i)
        refs.teleports[i] = BuildTeleport(kColors[i], t);
    refs.normalDeliveryFeedback = Effect("NormalDeliveryFeedback", t, 0.5f);
    refs.finalDeliveryFeedback = Effect("FinalDeliveryFeedback", t, 0.8f);
    refs.getOrderPS = Effect("GetOrder", t, 0.5f);
    refs.heartStreamPS = Effect("HeartStream", t, 0.6f);
    auto* collider = go->AddComponent<Engine::BoxCollider>();
    collider->SetSize({1.6f, 1.2f, 0.5f});
    go->AddComponent<TableView>()->SetReferences(refs);
    return go;
}

}  // namespace

std::string FloorTemplates::AnimalTemplate(MatchColor color) {
    return std::string("Customers/Animal") + ColorName(color);
}

std::string FloorTemplates::TableTemplate(MatchColor color) {
    return std::string("Tables/Table") + ColorName(color);
}

std::string FloorTemplates::MoneyStackTemplate(ServiceQuality quality) {
    return "Tables/MoneyStack" + ToString(quality);
}

void FloorTemplates::Register() {
    Engine::Resources::RegisterPrefab(CustomerView::TEMPLATE_NAME, &BuildCustomerView);
    Engine::Resources::RegisterPrefab(CustomerGroupView::TEMPLATE_NAME, &BuildCustomerGroupView);
    Engine::Resources::RegisterPrefab(CustomerParticleView::TEMPLATE_NAME, &BuildCustomerParticleView);
    Engine::Resources::RegisterPrefab(CustomerGroupUIView::TEMPLATE_NAME, &BuildCustomerGroupUIView);
    Engine::Resources::RegisterPrefab(TableView::TEMPLATE_NAME, &BuildTableView);
    for (MatchColor color : kColors) {
        Engine::Resources::RegisterPrefab(
            AnimalTemplate(color), [color](Engine::Transform* parent) { return BuildAnimal(color, parent); });
        Engine::Resources::RegisterPrefab(TableTemplate(color), [color](Engine::Transform* parent) {
            return BuildTableFurniture(color, parent);
        });
    }
    for (ServiceQuality quality : kQualities) {
        Engine::Resources::RegisterPrefab(MoneyStackTemplate(quality), [quality](Engine::Transform* parent) {
            return BuildMoneyStack(quality, parent);
        });
    }
}
