#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/IEventSystemHandler.h"

namespace Quorvane::UI {

/// Opens the link of its rich text that lies under the pointer when the text is clicked. Only https
/// and mailto links are opened; any other link is refused with a warning.
class HyperlinkListener : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    /// Whether the link is one the game may hand to the system.
    static bool IsAllowedLink(const std::string& url);
};

}  // namespace Quorvane::UI
