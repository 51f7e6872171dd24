#include "ui/shell/ToastView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/kit/TextLocalizer.h"

void ToastView::Awake() {
    animation = GetComponent<Engine::Animation>();
    if (Engine::Text* text = GetComponentInChildren<Engine::Text>(true)) {
        localization = text->GetComponent<TextLocalizer>();
        if (!localization)
            localization = text->GetGameObject()->AddComponent<TextLocalizer>();
    }
    group = GetComponent<Engine::CanvasGroup>();
    if (!group)
        group = GetGameObject()->AddComponent<Engine::CanvasGroup>();
    ApplyVisibility();
}

Engine::Text* ToastView::Localization() const {
    TextLocalizer* localizer = localization.Get();
    return localizer != nullptr ? localizer->GetComponent<Engine::Text>() : nullptr;
}

void ToastView::Show(const Engine::Vector3& position, const std::string& messageTerm) {
    Engine::Transform* transform = GetTransform();
    transform->SetPosition(position - transform->Forward() * DEPTH_OFFSET);
    term = messageTerm;
    if (TextLocalizer* localizer = localization.Get())
        localizer->SetTerm(term);
    if (Engine::Animation* clips = animation.Get()) {
        if (clips->IsPlaying())
            clips->Stop();
        clips->Rewind();
        clips->Play();
    }
    ApplyVisibility();
}

bool ToastView::Visible() const {
    const Engine::Animation* clips = animation.Get();
    return clips != nullptr && clips->IsPlaying();
}

void ToastView::LateUpdate() {
    ApplyVisibility();
}

void ToastView::ApplyVisibility() {
    if (Engine::CanvasGroup* canvasGroup = group.Get())
        canvasGroup->SetAlpha(Visible() ? 1.0f : 0.0f);
}
