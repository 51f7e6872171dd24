#pragma once

#include <map>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "ui/bottom_bar/IBottomBarUIView.h"

/// The bar on screen: a container of element views and a clip-list animation with the clips
/// "SlideInAnimation" and "SlideOutAnimation".
class BottomBarUIView final : public Engine::Behaviour, public IBottomBarUIView {
public:
    static constexpr const char* SLIDE_IN_ANIMATION = "SlideInAnimation";
    static constexpr const char* SLIDE_OUT_ANIMATION = "SlideOutAnimation";

    Engine::Transform* ElementsContainer() const override { return elementsContainer.Get(); }
    const std::map<BottomBarElementType, IBottomBarElementUIView*>& Elements() const override {
        return elements;
    }
    void AddView(BottomBarElementType type, IBottomBarElementUIView* view) override;
    void RemoveView(BottomBarElementType type) override;
    void SetActive(bool active) override;
    /// Plays "SlideInAnimation".
    void Show() override;
    /// Plays "SlideOutAnimation".
    void Hide() override;

    /// Template data: where element views go and the animation with the slide clips.
    void SetParts(Engine::Transform* container, Engine::Animation* animation);

private:
    Engine::Weak<Engine::Transform> elementsContainer;
    Engine::Weak<Engine::Animation> slideAnimation;
    std::map<BottomBarElementType, IBottomBarElementUIView*> elements;
};
