/*
 * Tints a circle image and a glow image with one colour while the glow keeps its own transparency.
 * Waking captures the original look and fills the colour table, so SetParts has to come first; the
 * colour calls then work from those stored values.
 */
#include "floor/groups/HeartCooldownUIGlow.h"

#include "engine/animation/Animator.h"
#include "engine/render/ColorUtility.h"
#include "engine/ui/Image.h"

namespace {

Engine::Color HexColor(const char* text) {
    Engine::Color color = Engine::Color::White();
    Engine::ColorUtility::TryParseHtmlString(text, color);
    return color;
}

}  // namespace

void HeartCooldownUIGlow::SetParts(const Parts& parts) {
    glow = parts.glow;
    circle = parts.circle;
    animation = parts.animation;
}

void HeartCooldownUIGlow::Awake() {
    if (Engine::Image* c = circle.Get())
        originalColor = c->GetColor();
    if (Engine::Image* g = glow.Get())
        originalGlowAlpha = g->GetColor().a;
    matchColors = {{MatchColor::Neutral, Engine::Color::White()},
                   {MatchColor::Red, HexColor("#FF8FA2")},
                   {MatchColor::Green, HexColor("#5AFF60")},
                   {MatchColor::Blue, HexColor("#2EFFFC")},
                   {MatchColor::Yellow, HexColor("#FFC339")}};
}

// With an original glow alpha of 0.75, opaque red makes the circle opaque red and the glow red at
// 0.75.
void HeartCooldownUIGlow::SetColor(Engine::Color color) {
    if (Engine::Image* c = circle.Get())
        c->SetColor(color);
    if (Engine::Image* g = glow.Get())
        g->SetColor({color.r, color.g, color.b, originalGlowAlpha});
}

// The table is filled on waking, so before that no colour matches and nothing changes.
void HeartCooldownUIGlow::SetColor(MatchColor color) {
    if (auto found = matchColors.find(color); found != matchColors.end())
        SetColor(found->second);
}

void HeartCooldownUIGlow::ResetColor() {
    SetColor(originalColor);
}

void HeartCooldownUIGlow::PlayAnimation() {
    if (Engine::Animation* a = animation.Get())
        a->Play();
}

void HeartCooldownUIGlow::StopAnimation() {
    if (Engine::Animation* a = animation.Get())
        a->Stop();
}
