#pragma once

#include <map>

#include "engine/scene/Transform.h"
#include "ui/bottom_bar/BottomBarElementType.h"
#include "ui/bottom_bar/IBottomBarElementUIView.h"
#include "ui/kit/IDisplayable.h"

/// The bar on screen: slides in and out and holds one element view per panel type.
class IBottomBarUIView : public IDisplayable {
public:
    /// Where element views are placed.
    virtual Engine::Transform* ElementsContainer() const = 0;
    /// The element views by panel type.
    virtual const std::map<BottomBarElementType, IBottomBarElementUIView*>& Elements() const = 0;
    /// Records the view under the type; a type already present is an ArgumentException.
    virtual void AddView(BottomBarElementType type, IBottomBarElementUIView* view) = 0;
    /// Destroys the view of the type and forgets it; nothing when there is none.
    virtual void RemoveView(BottomBarElementType type) = 0;
    /// Switches the bar's object on or off.
    virtual void SetActive(bool active) = 0;
};
