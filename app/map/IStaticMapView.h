#pragma once

#include <string>

/// Where the restaurant's static art is placed.
class IStaticMapView {
public:
    virtual ~IStaticMapView() = default;
    /// Replaces the placed art with a copy of the template at the resource path.
    virtual void UpdateTemplate(const std::string& restaurantTemplate) = 0;
};
