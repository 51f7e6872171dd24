/*
 * Builds two screen prefabs in code and registers their builder functions by name. The table
 * element is put together while its root is inactive: helpers add the dots, the balloon and the
 * banner and write the pointers into one Parts value, which the view receives before the root is
 * switched on. The balloon's clip names come from TableUIView, which plays the clips and waits on
 * them. The order icon is a separate prefab with a background and a picture.
 */
#include "floor/tables/TableUITemplates.h"

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "floor/groups/HeartCooldownUI.h"
#include "floor/tables/TableOrderUIView.h"
#include "floor/tables/TableUIView.h"
#include "ui/controls/WorldSpaceAnchor.h"
#include "ui/kit/ViewBuilder.h"

namespace {

using ViewBuilder::Centered;

// The element is narrower than the gap between two tables: the heart on the left, the dots, the balloon
// and the banner to its right, all above the table.
constexpr Engine::Vector2 kElementSize{132, 96};
// Offsets from the middle of the element, which reaches 66 to either side. The heart, 36 wide and
// centred on -44, covers -62 to -26; the balloon, 88 wide and centred on 20, covers -24 to 64, so
// the two do not overlap.
constexpr Engine::Vector2 kHeartPlace{-44, 16};
constexpr Engine::Vector2 kBalloonPlace{20, 16};
constexpr Engine::Vector2 kBalloonSize{88, 40};
// Also the height of the balloon's icon row, which is 88 - 8 = 80 wide: two icons with their
// spacing take 26 + 2 + 26 = 54 of it.
constexpr float kIconSize = 26;

// Nothing on the element takes taps: the table under it must get them.
Engine::Image* Picture(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                       Engine::Vector2 position, const std::string& sprite,
                       Engine::Color color = Engine::Color::White()) {
    auto* image = ViewBuilder::MakeImage(name, parent, Centered({0.5f, 0.5f}, size, position), sprite);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// A centred label that stays on one line, since wrapping is off; the view fills in its text later.
Engine::Text* Label(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                    Engine::Vector2 position, float fontSize) {
    auto* label = ViewBuilder::MakeText(name, parent, Centered({0.5f, 0.5f}, size, position), "", fontSize);
    label->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    label->SetWordWrapping(false);
    return label;
}

// Sets a name, a length and a loop flag but no motion. The length still matters, because the
// view's routines wait for clips to end.
Engine::AnimationClip Clip(const std::string& name, float length, bool loop = false) {
    Engine::AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.loop = loop;
    return clip;
}

// Built on the first call and then reused. The values follow the field order of
// TableUIView::Looks; the four colours share one type, so reordering those fields would swap
// colours without a compile error.
const TableUIView::Looks& BalloonLooks() {
    static const TableUIView::Looks looks{
        {1.0f, 1.0f, 1.0f, 1},     // collect: the icons float on their own backgrounds
        {0.36f, 0.23f, 0.16f, 1},  // waiting outline
        {1.0f, 0.97f, 0.9f, 1},    // waiting
        {0.78f, 0.97f, 0.77f, 1},  // a fitting dish is selected
        "TableUIBalloonCollect",  "TableUIBalloonWaiting",
    };
    return looks;
}

void AddBalloon(Engine::Transform* root, TableUIView::Parts& parts) {
    auto* balloon =
        ViewBuilder::MakeRect("OrdersUI", root, Centered({0.5f, 0.5f}, kBalloonSize, kBalloonPlace));
    Engine::Transform* t = balloon;
    // Hiding or scaling this rectangle takes the fill, the outlines, the tail and the icons with
    // it, as they are all its children.
    parts.ordersUI = balloon;
    // Drawn in child order: the selection's outer glow, the outline, the fill, the tail pointing down.
    parts.balloonOuterOutline =
        Picture("OuterOutline", t, {kBalloonSize.x + 10, kBalloonSize.y + 10}, {0, 0}, "TableUIBalloonGlow")
            ->GetTransform();
    // The tail is three pictures stacked like the balloon itself, each smaller than the one
    // behind: glow 22 by 16 at y -22, outline 16 by 12 at -21, fill 10 by 8 at -19.
    parts.balloonOuterOutlineDetail =
        Picture("OuterOutlineDetail", t, {22, 16}, {-22, -kBalloonSize.y / 2 - 2}, "TableUIBalloonTail",
                {0.6f, 1.0f, 0.55f, 1})
            ->GetTransform();
    parts.outlineBackground = Picture("OutlineBackground", t, kBalloonSize, {0, 0}, "TableUIBalloonWaiting");
    parts.balloonBackground =
        Picture("Background", t, {kBalloonSize.x - 6, kBalloonSize.y - 6}, {0, 0}, "TableUIBalloonWaiting");
    parts.balloonInnerOutlineDetail =
        Picture("InnerOutlineDetail", t, {16, 12}, {-22, -kBalloonSize.y / 2 - 1}, "TableUIBalloonTail");
    parts.balloonDetailBackground =
        Picture("DetailBackground", t, {10, 8}, {-22, -kBalloonSize.y / 2 + 1}, "TableUIBalloonTail");

    auto* orders =
        ViewBuilder::MakeRect("Orders", t, Centered({0.5f, 0.5f}, {kBalloonSize.x - 8, kIconSize}));
    // The group only places the icons side by side. Expanding and size control are off, so icons
    // keep the size their own prefab gives them.
    auto* row = orders->GetGameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetSpacing(2);
    row->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    parts.ordersContainer = orders;

    parts.animation = balloon->GetGameObject()->AddComponent<Engine::Animation>();
    parts.animation->AddClip(Clip(TableUIView::COLLECT_CLIP, TableUITemplates::COLLECT_CLIP_LENGTH));
    // Loops until the view stops it or plays another clip; the collect clip above runs once.
    parts.animation->AddClip(
        Clip(TableUIView::COMPATIBLE_CLIP, TableUITemplates::COMPATIBLE_CLIP_LENGTH, true));
    // A child of the root, not of the balloon, so it neither shrinks with a resize nor hides with
    // the balloon; the view switches it separately. Its y is 16 + 20 + 12 = 48, above the
    // balloon's top edge at 36.
    parts.arrow = Picture("Arrow", root, {18, 16},
                          {kBalloonPlace.x, kBalloonPlace.y + kBalloonSize.y / 2 + 12}, "TableUIArrow");
    // Stays hidden until SetOrdersBalloonActive(true).
    balloon->GetGameObject()->SetActive(false);
}

void AddThinkingDots(Engine::Transform* root, TableUIView::Parts& parts) {
    // The dots stand at x -18, -4 and 10, all at y 6. They are pushed from left to right, and
    // ThinkingRoutine lights them in that order.
    for (int i = 0; i < 3; ++i) {
        auto* dot = Picture("ThinkingDot" + std::to_string(i), root, {10, 10},
                            {kHeartPlace.x + 26 + 14.0f * static_cast<float>(i), kHeartPlace.y - 10},
                            "TableUIThinkingDot");
        parts.thinkingSprites.push_back(dot->GetGameObject());
    }
}

void AddServiceBanner(Engine::Transform* root, TableUIView::Parts& parts) {
    auto* banner = ViewBuilder::MakeRect("ServiceFeedback", root, Centered({0.5f, 0.5f}, {128, 44}, {0, 40}));
    // The labels lie on the light panel, so the renderer reads them against it and keeps them legible
    // (the multiplier's default white would vanish on the cream).
    Engine::Transform* t =
        Picture("Background", banner, {128, 44}, {0, 0}, "TableUIServiceBanner")->GetTransform();
    parts.serviceFeedbackIcon = Picture("Icon", t, {30, 30}, {-44, 0}, "");
    parts.serviceFeedbackText = Label("Text", t, {72, 22}, {10, 8}, 16);
    parts.serviceFeedbackMultiplier = Label("Multiplier", t, {72, 18}, {10, -11}, 14);
    // The player sits on the banner's own object, so the view can switch the whole banner through
    // this one pointer.
    parts.serveCompleteAnimation = banner->GetGameObject()->AddComponent<Engine::Animation>();
    parts.serveCompleteAnimation->AddClip(
        Clip("TableUIView@ServeComplete", TableUITemplates::SERVE_COMPLETE_CLIP_LENGTH));
    // Shown only while its clip plays.
    banner->GetGameObject()->SetActive(false);
}

Engine::GameObject* BuildTableUIView(Engine::Transform* parent) {
    Engine::GameObject* root =
        ViewBuilder::Sized(TableUIView::TEMPLATE_NAME, parent, {0.5f, 0.5f}, kElementSize);
    // Woken only once every part is in place, so the view finds them.
    root->SetActive(false);
    Engine::Transform* t = root->GetTransform();

    TableUIView::Parts parts;
    parts.anchor = root->AddComponent<WorldSpaceAnchor>();
    parts.fillCooldownUI = HeartCooldownUI::Create(t, {36, 36});
    // The cast is unchecked, so HeartCooldownUI::Create has to return an element that lives on a
    // RectTransform.
    static_cast<Engine::RectTransform*>(parts.fillCooldownUI->GetTransform())
        ->SetAnchoredPosition(kHeartPlace);
    parts.fillCooldownUI->GetGameObject()->SetActive(false);
    AddThinkingDots(t, parts);
    AddBalloon(t, parts);
    AddServiceBanner(t, parts);

    auto* view = root->AddComponent<TableUIView>();
    // Must come before the activation below: Awake hides the dots and the arrow through these
    // parts, and would skip them if they were not set yet.
    view->SetParts(parts);
    view->SetLooks(BalloonLooks());
    root->SetActive(true);
    return root;
}

Engine::GameObject* BuildTableOrderUIView(Engine::Transform* parent) {
    Engine::GameObject* root =
        ViewBuilder::Sized(TableOrderUIView::TEMPLATE_NAME, parent, {0.5f, 0.5f}, {kIconSize, kIconSize});
    Engine::Transform* t = root->GetTransform();
    // Made before the icon so that it is drawn behind it. The icon is 22 wide on a 26 wide
    // background, which leaves a rim of 2 on each side.
    auto* background = Picture("Background", t, {kIconSize, kIconSize}, {0, 0}, "TableUIOrderBackground");
    auto* icon = Picture("Icon", t, {kIconSize - 4, kIconSize - 4}, {0, 0}, "");
    root->AddComponent<TableOrderUIView>()->SetImages(icon, background);
    return root;
}

}  // namespace

// Has to run before anything instantiates these names, as TableUIViewFactory does with the first
// of them.
void TableUITemplates::Register() {
    Engine::Resources::RegisterPrefab(TableUIView::TEMPLATE_NAME, &BuildTableUIView);
    Engine::Resources::RegisterPrefab(TableOrderUIView::TEMPLATE_NAME, &BuildTableOrderUIView);
}
