#pragma once

class EnergyUIPopup;
namespace Engine {
class Transform;
}

/// The out-of-energy popup of the persistent HUD.
struct EnergyUIPopupTemplate {
    /// Seconds of its "Enter" clip.
    static constexpr float ENTER_LENGTH = 0.25f;
    /// Builds the popup, inactive, under `parent`.
    static EnergyUIPopup* Build(Engine::Transform* parent);
};
