#pragma once

#include "engine/scene/Behaviour.h"

/// The button of a rewarded-ad offer inside a screen: shown only while its offer is visible.
class AdOfferView : public Engine::Behaviour {
public:
    /// Activates or deactivates the offer's object.
    void SetVisible(bool visible);
};
