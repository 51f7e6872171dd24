#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

/// One payout slot of a bundle card besides its gems: icon, amount and a glow by the offer's kind.
struct BundleProduct {
    Engine::Weak<Engine::Image> icon;
    Engine::Weak<Engine::Text> productAmount;
    Engine::Weak<Engine::Image> glow;
    Engine::Color limitedTimeGlow = Engine::Color::White();
    Engine::Color oneTimeGlow = Engine::Color::White();

    void SetIcon(const std::string& sprite) const;
    void SetAmount(const std::string& text) const;
    /// Shows or hides the whole slot: a card with fewer payouts than slots leaves the rest empty.
    void SetShown(bool shown) const;
    void SetOneTime() const { SetGlow(oneTimeGlow); }
    void SetLimitedTime() const { SetGlow(limitedTimeGlow); }

private:
    void SetGlow(const Engine::Color& color) const;
};
