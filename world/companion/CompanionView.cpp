#include "world/companion/CompanionView.h"

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/CanvasId.h"
#include "ui/kit/ViewBuilder.h"

namespace {

constexpr float ShowClipLength = 0.25f;
constexpr float HideClipLength = 0.2f;
constexpr float TapIndicatorClipLength = 0.8f;
// Narrow enough to leave the top bar's settings button free when the bubble stands at the top.
const Engine::Vector2 kBubbleSize{420, 190};
// From the middle of the screen's bottom edge to the bubble's centre.
const Engine::Vector2 kBubbleAtBottom{0, 190};
// From the screen's top-left corner to the bubble's centre, a margin in from both edges: it keeps to the
// left of the settings button.
constexpr float kBubbleMargin = 10;
const Engine::Vector2 kBubbleAtTop{kBubbleMargin + kBubbleSize.x / 2, -(kBubbleMargin + kBubbleSize.y / 2)};

Engine::AnimationClip CompanionClip(const char* name, float length, bool loop) {
    Engine::AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.loop = loop;
    return clip;
}

}  // namespace

CompanionView* CompanionView::Build(Engine::Transform* parent) {
    using ViewBuilder::Placement;
    Engine::GameObject* root = ViewBuilder::Stretched("CompanionView", parent);
    ViewBuilder::SortOnLayer(root, CanvasId::Companion);
    // The bubble sorts itself above the persistent UI, so its own raycaster finds its buttons.
    root->AddComponent<Engine::GraphicRaycaster>();
    Parts parts;
    parts.canvas = root->GetComponent<Engine::Canvas>();
    parts.animation = root->AddComponent<Engine::Animation>();
    parts.animation->AddClip(CompanionClip(SHOW_CLIP, ShowClipLength, false));
    parts.animation->AddClip(CompanionClip(HIDE_CLIP, HideClipLength, false));
    parts.animation->AddClip(CompanionClip(TAP_INDICATOR_CLIP, TapIndicatorClipLength, true));
    Engine::Transform* t = root->GetTransform();
    // The block button covers the screen, so the tap a finished line waits for lands anywhere.
    Engine::GameObject* block = ViewBuilder::Stretched("BlockButton", t);
    ViewBuilder::AddImage(block, "White", Engine::Color::Clear());
    parts.blockButton = block->AddComponent<Engine::Button>();
    parts.completeButtonImage = ViewBuilder::MakeDecoration("BlockShade", t, ViewBuilder::Stretch, "White");
    parts.completeButtonImage->SetColor({0, 0, 0, 0.25f});
    Engine::GameObject* bubble = ViewBuilder::Sized("Bubble", t, {0.5f, 0}, kBubbleSize, kBubbleAtBottom);
    ViewBuilder::AddImage(bubble, "Panel");
    parts.completeButton = bubble->AddComponent<Engine::Button>();
    parts.bubble = static_cast<Engine::RectTransform*>(bubble->GetTransform());
    ViewBuilder::MakeDecoration("Portrait", bubble->GetTransform(),
                                ViewBuilder::Centered({0, 0.5f}, {110, 110}, {65, 0}), "StageCompanion");
    parts.body = ViewBuilder::MakeText("Body", bubble->GetTransform(),
                                       Placement{{0, 0}, {1, 1}, {130, 16}, {-20, -16}}, "", 26);
    parts.body->SetColor(Engine::Color::Black());
    // A long line (German runs longer) shrinks into the bubble instead of running out of it.
    parts.body->SetAutoSizing(true);
    parts.body->SetFontSizeRange(18, 26);
    parts.body->SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Middle);
    parts.dialogTapIndicator = ViewBuilder::MakeDecoration(
        "TapIndicator", bubble->GetTransform(), ViewBuilder::Centered({1, 0}, {32, 32}, {-26, 26}), "Circle");
    auto* view = root->AddComponent<CompanionView>();
    view->SetParts(parts);
    view->EnableBlockButton(false);
    view->EnableDialogTapIndicator(false);
    root->SetActive(false);
    return view;
}

void CompanionView::SetParts(const Parts& parts) {
    canvas = parts.canvas;
    animation = parts.animation;
    completeButton = parts.completeButton;
    blockButton = parts.blockButton;
    dialogTapIndicator = parts.dialogTapIndicator;
    completeButtonImage = parts.completeButtonImage;
    body = parts.body;
    bubble = parts.bubble;
}

void CompanionView::Initialize() {
    if (initialized)
        return;
    initialized = true;
    if (Engine::Button* button = completeButton.Get())
        button->OnClick().Add(this, &CompanionView::HandleCompleteButtonClick);
    if (Engine::Button* button = blockButton.Get())
        button->OnClick().Add(this, &CompanionView::HandleBlockButtonClick);
}

void CompanionView::Dispose() {
    if (!initialized)
        return;
    initialized = false;
    if (Engine::Button* button = completeButton.Get())
        button->OnClick().Remove(this, &CompanionView::HandleCompleteButtonClick);
    if (Engine::Button* button = blockButton.Get())
        button->OnClick().Remove(this, &CompanionView::HandleBlockButtonClick);
}

void CompanionView::OnEnable() {
    if (Engine::Canvas* c = canvas.Get())
        c->SetEnabled(true);
}

void CompanionView::OnDisable() {
    if (Engine::Canvas* c = canvas.Get())
        c->SetEnabled(false);
}

void CompanionView::SetViewEnabled(bool value) {
    GetGameObject()->SetActive(value);
}

void CompanionView::SetDisplay(bool show) {
    SetViewEnabled(true);
    if (show)
        PlayShowAnimation();
    else
        PlayHideAnimation();
}

void CompanionView::EnableBlockButton(bool enabled) {
    blockButtonAwaited = enabled;
    if (Engine::Button* button = blockButton.Get())
        button->GetGameObject()->SetActive(enabled);
    if (Engine::Image* image = completeButtonImage.Get())
        image->SetEnabled(enabled);
}

void CompanionView::EnableCompleteButton(bool enabled) {
    if (Engine::Button* button = completeButton.Get())
        button->GetGameObject()->SetActive(enabled);
}

void CompanionView::EnableButtons(bool interactable) {
    EnableBlockButton(interactable);
    EnableCompleteButton(interactable);
}

void CompanionView::EnableDialogTapIndicator(bool enabled) {
    if (Engine::Image* indicator = dialogTapIndicator.Get())
        indicator->SetEnabled(enabled);
    Engine::Animation* clips = animation.Get();
    if (clips == nullptr)
        return;
    if (enabled)
        clips->Play(TAP_INDICATOR_CLIP);
    else if (clips->CurrentClip() == TAP_INDICATOR_CLIP)
        clips->Stop();
}

void CompanionView::PlayShowAnimation() {
    StopAllCoroutines();
    StartCoroutine(ShowRoutine());
}

void CompanionView::PlayHideAnimation() {
    StopAllCoroutines();
    StartCoroutine(HideRoutine());
}

void CompanionView::PlaceBubble() {
    Engine::RectTransform* rect = bubble.Get();
    const Engine::Canvas* own = canvas.Get();
    if (rect == nullptr || own == nullptr)
        return;
    // A stage's floor fills the screen below its HUD (the line at the bottom, the tables, the counter),
    // so there the bubble covers the HUD, left of its settings button; on the saga map the top bar, the
    // restaurant widget and the upgrade menu's cards are at the top, and the bubble stays at the bottom.
    const Engine::Camera* camera = own->RootCanvas()->EventCamera();
    const bool atTop = camera != nullptr && camera == Engine::Camera::main();
    const Engine::Vector2 anchor = atTop ? Engine::Vector2{0, 1} : Engine::Vector2{0.5f, 0};
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(atTop ? kBubbleAtTop : kBubbleAtBottom);
}

Engine::Routine CompanionView::ShowRoutine() {
    PlaceBubble();
    // Only a line that finishes typing while the clip plays may keep the block button on at its end.
    blockButtonAwaited = false;
    EnableCompleteButton(false);
    if (Engine::Animation* clips = animation.Get()) {
        clips->Play(SHOW_CLIP);
        while (animation && animation->IsPlaying() && animation->CurrentClip() == SHOW_CLIP)
            co_yield nullptr;
    }
    EnableCompleteButton(true);
    // The end of the clip switches the block button off, unless a typed line waits for its tap.
    if (!blockButtonAwaited)
        EnableBlockButton(false);
    SetViewEnabled(true);
}

Engine::Routine CompanionView::HideRoutine() {
    EnableCompleteButton(false);
    EnableBlockButton(false);
    if (Engine::Animation* clips = animation.Get()) {
        clips->Play(HIDE_CLIP);
        while (animation && animation->IsPlaying() && animation->CurrentClip() == HIDE_CLIP)
            co_yield nullptr;
    }
    SetViewEnabled(false);
}

bool CompanionView::IsShowing() const {
    const Engine::Canvas* c = canvas.Get();
    return c != nullptr && c->Enabled() && GetGameObject()->ActiveInHierarchy();
}

const std::string& CompanionView::BodyText() const {
    static const std::string none;
    const Engine::Text* text = body.Get();
    return text != nullptr ? text->GetText() : none;
}

void CompanionView::SetBodyText(const std::string& text) {
    if (Engine::Text* label = body.Get())
        label->SetText(text);
}

int CompanionView::BodyTextVisibleCharacters() const {
    const Engine::Text* text = body.Get();
    return text != nullptr ? text->MaxVisibleCharacters() : 0;
}

void CompanionView::SetBodyTextVisibleCharacters(int count) {
    if (Engine::Text* label = body.Get())
        label->SetMaxVisibleCharacters(count);
}
