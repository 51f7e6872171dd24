/*
 * Builds an overlay screen out of engine UI objects and remembers it in two file-level variables:
 * a weak handle to its root and the lines it lists. Show closes whatever is open, composes the
 * lines, builds the objects from them and stores both variables at the end. IsOpen and Lines judge
 * by the handle, with no separate flag. The variables are not locked, so the calls belong on one
 * thread.
 */
#include "platform/auth/AchievementsScreenSim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Platform::Auth {

namespace {

Engine::Weak<Engine::GameObject> openScreen;
std::vector<std::string> openLines;

// Anchors are fractions of the parent and offsets are distances from them. The Close button has
// both anchors at (0.5, 0) and offsets (-120, 30) and (120, 110): 240 wide, 80 high, centred 30
// above the panel's bottom edge.
Engine::RectTransform* Rect(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchorMin,
                            Engine::Vector2 anchorMax, Engine::Vector2 offsetMin, Engine::Vector2 offsetMax) {
    auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    auto* rect = static_cast<Engine::RectTransform*>(go->GetTransform());
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return rect;
}

// Hangs a line from the parent's top edge with margins of 40 at the sides; `top` counts downwards.
// The title, with top 30 and size 44, spans -74 to -30.
Engine::Text* Label(const std::string& name, Engine::Transform* parent, float top, const std::string& text,
                    float size, Engine::Color color) {
    auto* label = Rect(name, parent, {0, 1}, {1, 1}, {40, -top - size}, {-40, -top})
                      ->GetGameObject()
                      ->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    label->SetOverflow(Engine::TextOverflow::Overflow);
    return label;
}

}  // namespace

std::string AchievementsScreenSim::Line(const std::string& id, double percent) {
    // NaN and infinities show as 0, since clamp would let NaN through to the integer cast.
    // Rounding down keeps 100% for finished achievements: 99.9 gives "99%", 142 gives "100%".
    const double shown = std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) : 0.0;
    return id + "  " + std::to_string(static_cast<int>(std::floor(shown))) + "%";
}

void AchievementsScreenSim::Show(const std::map<std::string, double>& achievements) {
    Close();
    std::vector<std::string> lines{Title};
    if (achievements.empty())
        lines.emplace_back(Empty);
    for (const auto& [id, percent] : achievements)
        lines.push_back(Line(id, percent));

    auto* root = Rect("PlayGamesAchievements", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0})->GetGameObject();
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(SortingOrder);
    canvas->SetOverrideSorting(true);
    canvas->UpdateRootTransform();
    root->AddComponent<Engine::GraphicRaycaster>();
    // The backdrop takes every tap, so nothing of the game below reacts while the screen is open.
    auto* dim = Rect("Dim", root->GetTransform(), {0, 0}, {1, 1}, {0, 0}, {0, 0})
                    ->GetGameObject()
                    ->AddComponent<Engine::Image>();
    dim->SetSprite("White");
    dim->SetColor({0, 0, 0, 0.7f});
    auto* panelRect = Rect("Panel", root->GetTransform(), {0.1f, 0.15f}, {0.9f, 0.85f}, {0, 0}, {0, 0});
    auto* panel = panelRect->GetGameObject()->AddComponent<Engine::Image>();
    panel->SetSprite("White");
    panel->SetColor({0.13f, 0.15f, 0.17f, 1});
    const Engine::Color white{1, 1, 1, 1};
    Label("Title", panelRect, 30, lines[0], 44, white);
    for (std::size_t i = 1; i < lines.size(); ++i)
        Label("Entry" + std::to_string(i), panelRect, 60 + 56.0f * static_cast<float>(i), lines[i], 30,
              {0.85f, 0.9f, 0.85f, 1});

    auto* closeRect = Rect("Close", panelRect, {0.5f, 0}, {0.5f, 0}, {-120, 30}, {120, 110});
    auto* closeImage = closeRect->GetGameObject()->AddComponent<Engine::Image>();
    closeImage->SetSprite("White");
    closeImage->SetColor({0.2f, 0.55f, 0.3f, 1});
    closeRect->GetGameObject()->AddComponent<Engine::Button>()->OnClick().Add([] { Close(); });
    auto* closeLabel = Rect("Label", closeRect, {0, 0}, {1, 1}, {0, 20}, {0, -20})
                           ->GetGameObject()
                           ->AddComponent<Engine::Text>();
    closeLabel->SetText("OK");
    closeLabel->SetFontSize(36);
    closeLabel->SetColor(white);
    closeLabel->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    closeLabel->SetRaycastTarget(false);

    // Stored last, because the labels above still read `lines`.
    openScreen = Engine::Weak<Engine::GameObject>(root);
    openLines = std::move(lines);
}

bool AchievementsScreenSim::IsOpen() {
    return openScreen.Get() != nullptr;
}

void AchievementsScreenSim::Close() {
    if (Engine::GameObject* screen = openScreen.Get()) {
        // Destroyed at the end of the frame; hidden now, so it takes no further tap.
        screen->SetActive(false);
        // The OK button's handler gets here while its own object is part of this screen, so the
        // deferred destruction also keeps the button alive until the handler returns.
        Engine::GameObject::Destroy(screen);
    }
    // Cleared at once, so IsOpen is false before the frame ends.
    openScreen = Engine::Weak<Engine::GameObject>();
    openLines.clear();
}

std::vector<std::string> AchievementsScreenSim::Lines() {
    return IsOpen() ? openLines : std::vector<std::string>{};
}

}  // namespace Platform::Auth
