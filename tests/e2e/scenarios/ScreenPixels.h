#pragma once

// Where a screen element lies in a rendered frame, for the scenarios that read pixels at an element.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/camera/Camera.h"
#include "engine/scene/Component.h"
#include "engine/testing/FrameCapture.h"
#include "engine/ui/RectTransform.h"

namespace Testing {

/// Whether a button that takes no tap shows it: the frame as drawn is darker, `leftOfPoint` pixels left
/// of the screen point, than the same frame with the button made interactable. Leaves it interactable.
template <class Button, class Point>
::testing::AssertionResult LooksGreyed(Button& button, const Point& point, int leftOfPoint,
                                       const std::filesystem::path& folder) {
    const Frame greyed = CaptureFrame(folder);
    button.SetInteractable(true);
    const Frame live = CaptureFrame(folder);
    if (!greyed || !live)
        return ::testing::AssertionFailure() << "no frame was drawn";
    const int x = static_cast<int>(point.x) - leftOfPoint, y = greyed.height - 1 - static_cast<int>(point.y);
    const auto dark = greyed.At(x, y), face = live.At(x, y);
    if (dark[0] + dark[1] + dark[2] < face[0] + face[1] + face[2] - 60)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "it looks like a live button at " << x << ", " << y;
}

/// The pixel rectangle (rows from the top) of an element's rect transform as the camera draws it,
/// clipped to the frame.
struct ScreenRect {
    int left = 0, right = 0, top = 0, bottom = 0;

    /// Calls `visit(x, y)` for every pixel of the rectangle.
    template <class F>
    void ForEachPixel(F&& visit) const {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x)
                visit(x, y);
        }
    }
};

inline ScreenRect OnScreen(const Frame& shot, const Engine::Component& element,
                           const Engine::Camera& camera) {
    auto* rect = dynamic_cast<const Engine::RectTransform*>(element.GetTransform());
    std::array<Engine::Vector3, 4> corners = rect->GetWorldCorners();
    for (auto& corner : corners)
        corner = camera.WorldToScreenPoint(corner);
    // A turned element (the hand pointing sideways) has its corners in another order.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    ScreenRect screen;
    screen.left = std::max(static_cast<int>(minX), 0);
    screen.right = std::min(static_cast<int>(maxX), shot.width);
    screen.top = std::max(shot.height - static_cast<int>(maxY), 0);
    screen.bottom = std::min(shot.height - static_cast<int>(minY), shot.height);
    return screen;
}

}  // namespace Testing
