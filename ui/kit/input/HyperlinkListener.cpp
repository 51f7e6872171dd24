/*
 * Turns a click on a rich text into an opened URL: the click position selects a link, its ID is
 * taken as the address, and IsAllowedLink must accept it before the application opens it.
 */
#include "ui/kit/input/HyperlinkListener.h"

#include <algorithm>
#include <cctype>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Quorvane::UI {
namespace {
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size())
        return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        // std::tolower is undefined for negative values other than EOF, so each char goes through
        // unsigned char first.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}
}  // namespace

bool HyperlinkListener::IsAllowedLink(const std::string& url) {
    return (StartsWithNoCase(url, "https://") && url.size() > 8) ||
           (StartsWithNoCase(url, "mailto:") && url.size() > 7);
}

void HyperlinkListener::OnPointerClick(Engine::PointerEventData& eventData) {
    const Engine::Text* text = GetComponent<Engine::Text>();
    if (text == nullptr)
        return;
    const int index = text->FindIntersectingLink({eventData.position.x, eventData.position.y, 0}, nullptr);
    if (index < 0)
        return;
    const std::string& url = text->LinkInfo()[static_cast<std::size_t>(index)].GetLinkID();
    if (!IsAllowedLink(url)) {
        Engine::Debug::LogWarning(
            "Refused to open the link '" + url + "': only https and mailto links are opened.", this);
        return;
    }
    Engine::Application::OpenURL(url);
}

}  // namespace Quorvane::UI
