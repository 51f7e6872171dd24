#pragma once

#include <functional>

#include "ui/kit/particles/UIParticles.h"

class ISoundEffectsModel;

/// The reward icons of one currency: they land where the composition's lookup says, found on first use
/// and kept until forgotten, and every burst plays the currency sound.
class CurrencyParticles : public UIParticles {
public:
    /// Where the icons land now; null while nothing can take them.
    using Lookup = std::function<Engine::Transform*()>;

    /// The cached landing point, looked up while none is cached. The shine waits, hidden, on it.
    Engine::Transform* Destination() override;
    void PlaySoundOnParticleDestroy() override;

    /// Composition data.
    void SetLookup(Lookup value) { lookup = std::move(value); }
    void SetSoundEffects(ISoundEffectsModel* value) { sfx = value; }

protected:
    /// Tints every image under the shine, inactive ones included; nothing without a shine.
    void TintShine(const Engine::Color& color);
    /// Forgets the cached landing point.
    void ForgetDestination() { SetDestination(nullptr); }
    /// The landing point the lookup gives now.
    virtual Engine::Transform* LookUp() { return lookup ? lookup() : nullptr; }

private:
    Lookup lookup;
    ISoundEffectsModel* sfx = nullptr;
};
