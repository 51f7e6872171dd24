/*
 * Shows a still object or plays a timeline with particle effects, depending on which references
 * are set. Initialize must come first, since it caches the duration and the particle list that the
 * animation routine, Pause and Resume rely on. The routine measures its own playing time, so Pause
 * also holds back its end.
 */
#include "world/restaurants/CutsceneView.h"

#include "engine/animation/PlayableDirector.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

void CutsceneView::Initialize() {
    // Without a timeline the duration is 0, and the animation routine ends without yielding.
    animationDuration = refs.playableDirector != nullptr ? refs.playableDirector->Duration() : 0;
    // The list is cleared before it is filled because a view shared by two steps is initialized
    // twice; otherwise its effects would be listed double.
    if (refs.particlesParent != nullptr) {
        particles.clear();
        for (Engine::ParticleSystem* system :
             refs.particlesParent->GetComponentsInChildren<Engine::ParticleSystem>(true))
            particles.emplace_back(system);
        refs.particlesParent->SetActive(false);
    }
    DisableState();
}

void CutsceneView::Start() {
    if (refs.playableDirector != nullptr)
        refs.playableDirector->GetGameObject()->SetActive(false);
}

void CutsceneView::EnableState() {
    if (refs.staticState != nullptr)
        refs.staticState->SetActive(true);
}

void CutsceneView::DisableState() {
    if (refs.staticState != nullptr)
        refs.staticState->SetActive(false);
    if (refs.playableDirector != nullptr)
        refs.playableDirector->GetGameObject()->SetActive(false);
}

// The time played is a member reset here, so one view supports one run at a time.
Engine::Routine CutsceneView::EnableAnimationState() {
    Engine::PlayableDirector* director = refs.playableDirector;
    if (director != nullptr) {
        director->GetGameObject()->SetActive(true);
        director->Play();
        if (refs.particlesParent != nullptr)
            ActivateParticles();
    }
    animationTimePlayed = 0;
    // With a duration of 2 and frames of 0.5, four playing passes end the loop; passes while
    // paused yield but add nothing.
    while (animationTimePlayed < animationDuration) {
        if (director != nullptr && director->State() == Engine::PlayableDirector::PlayState::Playing)
            animationTimePlayed += Engine::Time::deltaTime();
        co_yield nullptr;
    }
}

void CutsceneView::ActivateParticles() {
    // The parent was switched off in Initialize and has to be active before its effects can show.
    refs.particlesParent->SetActive(true);
    for (const auto& weak : particles) {
        if (Engine::ParticleSystem* system = weak.Get()) {
            system->GetGameObject()->SetActive(true);
            system->Play(true);
        }
    }
}

void CutsceneView::Pause() {
    if (refs.playableDirector != nullptr)
        refs.playableDirector->Pause();
    for (const auto& weak : particles)
        if (Engine::ParticleSystem* system = weak.Get())
            system->Stop(true);
}

// The time played is left alone, so a waiting routine counts on from where Pause stopped it.
void CutsceneView::Resume() {
    if (refs.playableDirector != nullptr)
        refs.playableDirector->Play();
    for (const auto& weak : particles)
        if (Engine::ParticleSystem* system = weak.Get())
            system->Play(true);
}
