#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/tutorials/IPrivacyNotice.h"

/// The passive privacy notice of the first minutes of play: playing on counts as accepting it, so it
/// has no buttons. At most one is shown.
class PrivacyConsentUI final : public Engine::Behaviour {
public:
    /// The localization term of the notice, a format of the privacy policy URL and the terms URL.
    static constexpr const char* TERM = "Generic/privacy_policy_accept_passive";

    /// Registers the template "PrivacyConsentUI".
    static void RegisterTemplate();
    /// Makes the notice from the template "PrivacyConsentUI" unless one is shown.
    static void Show();
    /// Fades the shown notice's text out over one second, then removes it; nothing when none is shown.
    static void Hide();
    /// Show and Hide behind the tutorial's interface; lives as long as the process.
    static IPrivacyNotice& Notice();
    /// The notice shown, or null.
    static PrivacyConsentUI* Current() { return current.Get(); }

    /// The notice's text.
    Engine::Text* Description() const { return description.Get(); }
    void SetDescription(Engine::Text* text) { description = text; }
    /// The band behind the text, faded out with it.
    void SetBacking(Engine::Image* image) { backing = image; }

protected:
    void Start() override;

private:
    Engine::Routine HideRoutine();

    static inline Engine::Weak<PrivacyConsentUI> current;
    Engine::Weak<Engine::Text> description;
    Engine::Weak<Engine::Image> backing;
};
