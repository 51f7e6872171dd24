/*
 * Sets the gem burst's look once, at creation, from the currency table; with no table the look
 * stays as the base left it.
 */
#include "economy/wallets/HardCurrencyParticles.h"

#include "economy/wallets/CurrencyDatabase.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

void HardCurrencyParticles::Awake() {
    CurrencyParticles::Awake();
    const CurrencyDatabase* currencies = CurrencyDatabase::Instance();
    if (currencies == nullptr)
        return;
    const CurrencyUIInfo& gems = currencies->Get(MapId::Invalid, CurrencyType::Hard);
    if (Engine::GameObject* icon = Sprite()) {
        if (auto* image = icon->GetComponent<Engine::Image>())
            image->SetSprite(gems.EmojiIcon());
    }
    // The tint needs neither the icon object nor its image.
    TintShine(gems.GlowColor());
}
