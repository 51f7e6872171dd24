#include "world/companion/CompanionView.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "service/helpers/TutorialHand.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/kit/layout/CompanionKeepClear.h"
#include "ui/kit/sorting_order/CanvasId.h"

namespace {

constexpr float ShowClipLength = 0.25f;
constexpr float HideClipLength = 0.2f;
constexpr float TapIndicatorClipLength = 0.8f;
const Engine::Vector2 kBubbleSize{420, 190};
constexpr float kBubbleMargin = 10;

// Where the bubble may stand: an edge of the screen it hangs from, and how far its near edge keeps from
// that edge.
struct BubbleSlot {
    Engine::Vector2 anchor;
    float fromEdge;
};
// In a stage the HUD (goal bar, stars, guests, pause) takes the top 215 pixels and the line waits along
// the bottom; the floor between the tables and the line is free, and the kitchen under the HUD is the
// second choice, for a line that points into the floor there. The last place, low over the line, is for a
// popup that leaves both free neither.
constexpr float kStageHudHeight = 215;
constexpr float kStageLineTop = 155;
const BubbleSlot kStageSlots[] = {
    {{0.5f, 0}, kStageLineTop}, {{0.5f, 1}, kStageHudHeight + kBubbleMargin}, {{0.5f, 0}, kBubbleMargin}};
// On the saga map the top bar and the counters take the top 195 pixels and the bottom bar the lowest 180;
// the last place, over the bottom bar, is for an open popup whose panel reaches into both others.
constexpr float kMapTopHeight = 195;
constexpr float kMapBottomBarHeight = 180;
const BubbleSlot kMapSlots[] = {{{0.5f, 0}, kMapBottomBarHeight + kBubbleMargin},
                                {{0.5f, 1}, kMapTopHeight + kBubbleMargin},
                                {{0.5f, 0}, kBubbleMargin}};
constexpr int kSlotCount = 3;
// The places a line stands in while nothing keeps it out of them; the last one only when both are taken.
constexpr int kUsualSlotCount = 2;
// How near the bubble may come to the hand's picture: the hand points at what lies just beside it.
constexpr float kHandClearance = 20;

Engine::Vector2 SlotPosition(const BubbleSlot& slot) {
    const float towardsCentre = slot.anchor.y > 0.5f ? -1.0f : 1.0f;
    return {0, towardsCentre * (slot.fromEdge + kBubbleSize.y / 2)};
}

// The screen rectangle of a rect transform as its canvas's camera shows it (none for an overlay).
Engine::Rect OnScreen(const Engine::RectTransform& rect, const Engine::Camera* camera) {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool first = true;
    for (const Engine::Vector3& corner : rect.GetWorldCorners()) {
        const Engine::Vector2 p = Engine::RectTransformUtility::WorldToScreenPoint(camera, corner);
        minX = first ? p.x : std::min(minX, p.x);
        maxX = first ? p.x : std::max(maxX, p.x);
        minY = first ? p.y : std::min(minY, p.y);
        maxY = first ? p.y : std::max(maxY, p.y);
        first = false;
    }
    return Engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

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
    Engine::GameObject* bubble =
        ViewBuilder::Sized("Bubble", t, kMapSlots[0].anchor, kBubbleSize, SlotPosition(kMapSlots[0]));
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

void CompanionView::HandleCompleteButtonClick() {
    // Once a typed line waits for its tap, the bubble, where the tap indicator pulses, takes that tap
    // like the rest of the screen; the bubble would otherwise be the one place a tap does nothing.
    const Engine::Button* block = blockButton.Get();
    if (block != nullptr && block->GetGameObject()->ActiveSelf()) {
        blockButtonClicked.Invoke();
        return;
    }
    completeButtonClicked.Invoke();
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
    // The bubble keeps clear of the HUD of the screen it speaks over (a stage's floor, drawn by the main
    // camera, or the saga map), of the tutorial's hand and of an open popup's panel: of its usual places,
    // the one it stands in stays while it covers neither, else the first that leaves both free, else the
    // low place under the popup.
    Engine::Canvas* root = own->RootCanvas();
    const Engine::Camera* camera = root->EventCamera();
    const bool inStage = camera != nullptr && camera == Engine::Camera::main();
    const BubbleSlot* slots = inStage ? kStageSlots : kMapSlots;
    if (slotIndex < 0 || slotIndex >= kSlotCount || inStage != slotsInStage)
        slotIndex = 0;
    slotsInStage = inStage;
    const auto apply = [&](int index) {
        rect->SetAnchorMin(slots[index].anchor);
        rect->SetAnchorMax(slots[index].anchor);
        rect->SetAnchoredPosition(SlotPosition(slots[index]));
    };
    Engine::Rect avoid[2];
    int avoidCount = 0;
    const auto keepClearOf = [&](const Engine::Component* part, float clearance) {
        const Engine::Canvas* partCanvas =
            part != nullptr ? part->GetComponentInParent<Engine::Canvas>() : nullptr;
        const auto* partRect =
            part != nullptr ? dynamic_cast<const Engine::RectTransform*>(part->GetTransform()) : nullptr;
        if (partRect == nullptr || partCanvas == nullptr)
            return;
        const Engine::Rect r = OnScreen(*partRect, partCanvas->EventCamera());
        avoid[avoidCount++] =
            Engine::Rect(r.x - clearance, r.y - clearance, r.width + 2 * clearance, r.height + 2 * clearance);
    };
    root->UpdateRootTransform();
    keepClearOf(Engine::FindObjectOfType<TutorialHand>(), kHandClearance);
    keepClearOf(Engine::FindObjectOfType<CompanionKeepClear>(), 0);
    if (avoidCount == 0) {
        apply(slotIndex < kUsualSlotCount ? slotIndex : 0);
        return;
    }
    const auto clear = [&](int index) {
        apply(index);
        const Engine::Rect bubbleOnScreen = OnScreen(*rect, camera);
        for (int i = 0; i < avoidCount; ++i) {
            if (Overlap(bubbleOnScreen, avoid[i]))
                return false;
        }
        return true;
    };
    const int from = slotIndex < kUsualSlotCount ? slotIndex : 0;
    for (int tried = 0; tried < kUsualSlotCount; ++tried) {
        const int index = (from + tried) % kUsualSlotCount;
        if (clear(index)) {
            slotIndex = index;
            return;
        }
    }
    for (int index = kUsualSlotCount; index < kSlotCount; ++index) {
        if (clear(index)) {
            slotIndex = index;
            return;
        }
    }
    apply(slotIndex);
}

void CompanionView::LateUpdate() {
    // The hand moves on while a line shows: the bubble steps out of its way.
    if (IsShowing())
        PlaceBubble();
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
