/*
 * Puts the restaurant's progress on screen and passes button clicks and star sounds on to
 * listeners. Awake hooks the button and the stars to the view's two events; after that the owner
 * of the progress pushes in a name, an icon, a star count and a bar ratio, the last two either at
 * once or animated. Single parts that the scene leaves unset are skipped.
 */
#include "world/restaurants/RestaurantManagerUIView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "service/goals/AnimatedGoalIconUI.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/fill_bars/ContinuousFillBarUI.h"
#include "ui/kit/localization/TextLocalizer.h"

void RestaurantManagerUIView::Awake() {
    if (refs.button != nullptr)
        refs.button->OnDelayedClick().Add(this, &RestaurantManagerUIView::HandleClick);
    for (AnimatedGoalIconUI* star : refs.stars)
        star->OnPlayGoalSound().Add(this, &RestaurantManagerUIView::HandleGoalSound);
}

// Without a bar the widget's own transform stands in, so the particles still have a target.
Engine::Transform* RestaurantManagerUIView::ParticlesPivot() const {
    return refs.fillBarUI != nullptr ? refs.fillBarUI->GetTransform() : GetTransform();
}

void RestaurantManagerUIView::AnimatedBounceFillbar(float duration) {
    if (refs.fillBarUI != nullptr && refs.fillBarUI->IsActiveAndEnabled())
        refs.fillBarUI->BounceSlider(duration);
}

Engine::Routine RestaurantManagerUIView::AnimatedFillStars(int numberOfStars) {
    // The routine holds its own copy, since refs may be replaced while it is suspended.
    const std::vector<AnimatedGoalIconUI*> stars = refs.stars;
    for (int i = 0; i < static_cast<int>(stars.size()) && i < numberOfStars; ++i) {
        AnimatedGoalIconUI* star = stars[static_cast<std::size_t>(i)];
        if (star->IsFull())
            continue;
        // Only the last requested star is waited for; earlier ones just start. With numberOfStars
        // 3 and star 0 already full, star 0 is skipped, star 1 starts and star 2 holds the
        // routine. If that last star is full, nothing is waited for.
        if (i == numberOfStars - 1)
            co_yield star->AnimateAndWaitFill();
        else
            star->AnimatedFill();
    }
}

void RestaurantManagerUIView::AnimatedUpdateFillbar(float ratio, std::function<void()> callback) {
    ContinuousFillBarUI* bar = refs.fillBarUI;
    if (bar != nullptr && bar->IsActiveAndEnabled()) {
        bar->AnimatedUpdateSlider(ratio, SLIDER_UPDATE_DURATION, std::move(callback));
        return;
    }
    // A bar switched off cannot animate nor call back: it takes the ratio at once.
    if (bar != nullptr)
        bar->UpdateSlider(ratio);
    if (callback)
        callback();
}

void RestaurantManagerUIView::AnimatedBounceIcon() {
    if (refs.iconBounceAnimation != nullptr)
        refs.iconBounceAnimation->Play();
}

void RestaurantManagerUIView::FillStars(int numberOfStars) {
    for (int i = 0; i < static_cast<int>(refs.stars.size()); ++i) {
        AnimatedGoalIconUI* star = refs.stars[static_cast<std::size_t>(i)];
        // Cleared first so that a smaller count also empties stars filled before: going from 3 to
        // 1 leaves only star 0 full.
        star->Clear();
        if (i < numberOfStars)
            star->Fill();
    }
}

void RestaurantManagerUIView::SetRestaurantNameTerm(const std::string& term) {
    if (refs.restaurantName != nullptr)
        refs.restaurantName->SetTerm(term);
}

void RestaurantManagerUIView::UpdateFillbar(float ratio) {
    if (refs.fillBarUI != nullptr)
        refs.fillBarUI->UpdateSlider(ratio);
}

void RestaurantManagerUIView::SetRestaurantIcon(const std::string& sprite) {
    if (refs.restaurantIcon != nullptr)
        refs.restaurantIcon->SetSprite(sprite);
}

void RestaurantManagerUIView::Show() {
    GetGameObject()->SetActive(true);
}

void RestaurantManagerUIView::Hide() {
    GetGameObject()->SetActive(false);
}
