/*
 * Switches a pooled tag between a bright, animated look and a faint, still one. The parts are held
 * weakly and checked before use, so a part that is absent or destroyed is skipped. Spawning
 * switches only the whole object, so the arrows keep their last look until a state is set.
 */
#include "service/waiter/ChainedActionsTagView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/extensions/AnimationExtensions.h"

void ChainedActionsTagView::SetParts(const Parts& parts) {
    nextAnimation = parts.nextAnimation;
    highlightedArrow = parts.highlightedArrow;
    transparentArrow = parts.transparentArrow;
}

void ChainedActionsTagView::OnSpawn() {
    GetGameObject()->SetActive(true);
}

void ChainedActionsTagView::OnDespawn() {
    GetGameObject()->SetActive(false);
}

void ChainedActionsTagView::SetPosition(Engine::Vector3 position) {
    GetTransform()->SetPosition(position);
}

void ChainedActionsTagView::SetParent(Engine::Transform* parent) {
    GetTransform()->SetParent(parent, true);
}

void ChainedActionsTagView::SetHighlighted(bool highlighted) {
    if (Engine::GameObject* bright = highlightedArrow.Get())
        bright->SetActive(highlighted);
    if (Engine::GameObject* faint = transparentArrow.Get())
        faint->SetActive(!highlighted);
}

void ChainedActionsTagView::SetFirstState() {
    SetHighlighted(true);
    if (Engine::Animation* animation = nextAnimation.Get())
        animation->Play();
}

// Rewinds the animation before the bright arrow is switched off, so the rewind happens while that
// arrow is still in its former state.
void ChainedActionsTagView::SetEnqueuedState() {
    if (Engine::Animation* animation = nextAnimation.Get())
        AnimationExtensions::ResetToFirstFrame(*animation);
    SetHighlighted(false);
}

// Reads the arrow's own switch; without a bright arrow the answer is false.
bool ChainedActionsTagView::Highlighted() const {
    const Engine::GameObject* bright = highlightedArrow.Get();
    return bright != nullptr && bright->ActiveSelf();
}

bool ChainedActionsTagView::Faint() const {
    const Engine::GameObject* faint = transparentArrow.Get();
    return faint != nullptr && faint->ActiveSelf();
}
