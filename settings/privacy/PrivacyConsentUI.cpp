/*
 * Builds, fills and fades out the privacy notice. RegisterTemplate must run before Show, which
 * instantiates the template by name and remembers the result in a weak static reference. Start
 * then fills the empty text with the localized sentence and both URLs. Hide only starts a
 * coroutine on the notice; the reference stays set until that routine ends, so a Show during the
 * fade does nothing.
 */
#include "settings/privacy/PrivacyConsentUI.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/data/CompositeFormatter.h"
#include "foundation/data/LocalizationProvider.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/routines/Yielder.h"
#include "settings/options/GameSettingsModel.h"
#include "ui/kit/ViewBuilder.h"

namespace {
constexpr float FadeSeconds = 1.0f;
}  // namespace

void PrivacyConsentUI::RegisterTemplate() {
    Engine::Resources::RegisterPrefab("PrivacyConsentUI", [](Engine::Transform* parent) {
        Engine::Canvas* canvas =
            ViewBuilder::MakeCanvas("PrivacyConsentUI", parent, CanvasId::PersistentUIOverlayText);
        auto* notice = canvas->GetGameObject()->AddComponent<PrivacyConsentUI>();
        // A dark band under the white text, so that it reads over the light floor; taps go through it. It
        // stands above the stage's HUD, where nothing of the first stage shows: at the bottom it hid the
        // waiting line the tutorial's first line speaks of.
        const ViewBuilder::Placement band{{0.02f, 0.885f}, {0.98f, 0.995f}, {0, 0}, {0, 0}};
        Engine::Image* backing =
            ViewBuilder::MakeDecoration("Backing", canvas->GetTransform(), band, "White");
        backing->SetColor(Engine::Color{0, 0, 0, 0.6f});
        notice->SetBacking(backing);
        // The text's rectangle lies inside the band's: 0.04 to 0.96 within 0.02 to 0.98 across,
        // and 0.89 to 0.99 within 0.885 to 0.995 upwards.
        Engine::Text* text = ViewBuilder::MakeText(
            "Description", canvas->GetTransform(),
            ViewBuilder::Placement{{0.04f, 0.89f}, {0.96f, 0.99f}, {0, 0}, {0, 0}}, "", 17);
        text->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
        notice->SetDescription(text);
        return canvas->GetGameObject();
    });
}

void PrivacyConsentUI::Show() {
    if (current)
        return;
    Engine::GameObject* go = Engine::Resources::Instantiate("PrivacyConsentUI");
    current = go != nullptr ? go->GetComponent<PrivacyConsentUI>() : nullptr;
}

void PrivacyConsentUI::Hide() {
    if (PrivacyConsentUI* notice = current.Get())
        notice->StartCoroutine(notice->HideRoutine());
}

void PrivacyConsentUI::Start() {
    Engine::Text* text = description.Get();
    if (text == nullptr)
        return;
    const std::string format = Quorvane::LocalizationProvider::Instance().GetTranslation(TERM);
    // The argument order must match the term's placeholders: privacy policy first, terms second.
    // Quotes are sanitized after formatting, so the inserted URLs are covered too.
    text->SetText(Quorvane::StringExtensions::SanitizeQuotes(Quorvane::CompositeFormatter::Format(
        format, GameSettingsModel::PRIVACY_POLICY_URL(), GameSettingsModel::TERMS_AND_CONDITIONS())));
}

Engine::Routine PrivacyConsentUI::HideRoutine() {
    // Without a text the fade is skipped, but the wait and the removal below still happen.
    if (Engine::Text* text = description.Get()) {
        // The starting colours are read once, so each step blends from fixed end points instead of
        // from an already faded colour.
        const Engine::Color from = text->GetColor();
        const Engine::Color to{from.r, from.g, from.b, 0};
        const Engine::Color bandFrom = backing ? backing->GetColor() : Engine::Color{};
        for (float elapsed = 0; elapsed < FadeSeconds;) {
            co_yield nullptr;
            elapsed += Engine::Time::deltaTime();
            // After 0.25 seconds the share is 0.25 and the band's alpha goes from 0.6 to 0.45. A
            // last frame that overshoots, say to 1.02, is held at 1, so the fade ends at exactly
            // zero alpha.
            const float share = std::min(elapsed / FadeSeconds, 1.0f);
            // Looked up again after each yield, because the object may have been destroyed between
            // frames.
            if (Engine::Text* fading = description.Get())
                fading->SetColor(Engine::Color::Lerp(from, to, share));
            if (Engine::Image* band = backing.Get())
                band->SetColor(Engine::Color::Lerp(
                    bandFrom, Engine::Color{bandFrom.r, bandFrom.g, bandFrom.b, 0}, share));
        }
    }
    co_yield Yielder::WaitOneSecond;
    // Cleared before the destruction, so the next Show can make a new notice whatever the moment
    // the object really goes.
    current = nullptr;
    Engine::GameObject::Destroy(GetGameObject());
}

IPrivacyNotice& PrivacyConsentUI::Notice() {
    struct Notice final : IPrivacyNotice {
        // The qualified name is needed: a plain Show() here would call this method itself without
        // end.
        void Show() override { PrivacyConsentUI::Show(); }
        void Hide() override { PrivacyConsentUI::Hide(); }
    };
    static Notice notice;
    return notice;
}
