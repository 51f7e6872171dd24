#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"

/// The channel of short localized messages shown above a point of the world.
class IToastModel {
public:
    virtual ~IToastModel() = default;
    /// Raised with the world point and the localization term of every message.
    virtual Engine::Event<const Engine::Vector3&, const std::string&>& OnShowLocalizedMessage() = 0;
    /// Asks for the term's text to be shown at the world point.
    virtual void ShowLocalizedMessage(const Engine::Vector3& position, const std::string& term) = 0;
};
