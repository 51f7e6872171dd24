/*
 * Plays click feedback as routines that a button can wait on. Sound and effect factory are held as
 * functions and asked for at each click, so a changed session is picked up without rebuilding the
 * shared instance. PlayButtonClick chooses the parts to run and leaves the effect to PlayVisual.
 */
#include "ui/controls/ButtonClickFeedback.h"

#include "engine/core/Object.h"
#include "ui/controls/ButtonClickVisualEffect.h"
#include "ui/kit/session/UISessionServices.h"

ButtonClickFeedback& ButtonClickFeedback::Instance() {
    // The session may be replaced (a reload makes a new one), so its sound is looked up per click.
    static ButtonClickFeedback instance(
        [] {
            IUISessionServices* services = UISessionServices::Current();
            return services ? services->ButtonClickSound() : nullptr;
        },
        [] { return &ButtonClickVisualEffectFactory::Instance(); });
    return instance;
}

// Wraps the fixed pointers in functions so both constructors feed the same code. The objects are
// not owned and must outlive this feedback.
ButtonClickFeedback::ButtonClickFeedback(IButtonClickSoundEffect* sfx,
                                         ButtonClickVisualEffectFactory* vfxFactory)
    : sfx([sfx] { return sfx; }), vfxFactory([vfxFactory] { return vfxFactory; }) {}

ButtonClickFeedback::ButtonClickFeedback(std::function<IButtonClickSoundEffect*()> sfxSource,
                                         std::function<ButtonClickVisualEffectFactory*()> factorySource)
    : sfx(std::move(sfxSource)), vfxFactory(std::move(factorySource)) {}

Engine::Routine ButtonClickFeedback::PlayButtonClick(Engine::Behaviour* host, ButtonFeedbackOptions options) {
    switch (options) {
        case ButtonFeedbackOptions::None:
            co_return;
        case ButtonFeedbackOptions::Sound: {
            if (IButtonClickSoundEffect* sound = sfx())
                sound->PlayButtonClick();
            // Ends right after the sound call, so a caller waiting on this routine is not held for
            // the length of the sound.
            co_return;
        }
        case ButtonFeedbackOptions::Visual:
            co_yield PlayVisual(host);
            co_return;
        case ButtonFeedbackOptions::All: {
            IButtonClickSoundEffect* sound = sfx();
            // No sound object counts as played, so the effect still runs; a PlayButtonClick that
            // returns false suppresses it.
            const bool played = sound == nullptr || sound->PlayButtonClick();
            if (played)
                co_yield PlayVisual(host);
            co_return;
        }
    }
}

// A missing factory, host or effect ends the routine quietly, so the waiting button still gets its
// delayed click.
Engine::Routine ButtonClickFeedback::PlayVisual(Engine::Behaviour* host) {
    ButtonClickVisualEffectFactory* factory = vfxFactory();
    if (factory == nullptr || host == nullptr)
        co_return;
    ButtonClickVisualEffect* effect = factory->GetElement();
    if (effect == nullptr)
        co_return;
    co_yield effect->Play(host->GetTransform());
}

Engine::Coroutine ButtonClickFeedback::PlayButtonClickCoroutine(Engine::Behaviour* host,
                                                                ButtonFeedbackOptions options) {
    // The host is used here without a null check, so it must exist, unlike in PlayButtonClick,
    // where a null host just skips the effect.
    return host->StartCoroutine(PlayButtonClick(host, options));
}
