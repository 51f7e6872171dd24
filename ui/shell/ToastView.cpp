#include "ui/shell/ToastView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "platform/localization/LocalizationPackage.h"

void ToastView::Awake() {
    animation = GetComponent<Engine::Animation>();
    localization = GetComponentInChildren<Engine::Text>(true);
    group = GetComponent<Engine::CanvasGroup>();
    if (!group)
        group = GetGameObject()->AddComponent<Engine::CanvasGroup>();
    // The package's event outlives any scene object: the handle lets a late raise find the view gone.
    localizeToken = Platform::LocalizationPackage::OnLocalize().Add([self = Engine::Weak<ToastView>(this)] {
        if (ToastView* view = self.Get())
            view->Localize();
    });
    ApplyVisibility();
}

void ToastView::OnDestroy() {
    Platform::LocalizationPackage::OnLocalize().Remove(localizeToken);
}

void ToastView::Show(const Engine::Vector3& position, const std::string& messageTerm) {
    Engine::Transform* transform = GetTransform();
    transform->SetPosition(position - transform->Forward() * DEPTH_OFFSET);
    term = messageTerm;
    Localize();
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

void ToastView::Localize() {
    Engine::Text* text = localization.Get();
    if (text == nullptr || term.empty())
        return;
    text->SetText(Platform::LocalizationPackage::Translate(term).value_or(term));
}
