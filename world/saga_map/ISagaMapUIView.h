#pragma once

#include "ui/bottom_bar/IBottomBarUIView.h"

namespace Engine {
class Transform;
}

/// The saga map's screen: its content container and the bottom bar shown on it.
class ISagaMapUIView {
public:
    virtual ~ISagaMapUIView() = default;
    virtual Engine::Transform* ScreenContentContainer() const = 0;
    virtual IBottomBarUIView& BottomBar() const = 0;
};
