/*
 * Declares a component that fits width and height independently: each axis has its own mode, and
 * the two layout overrides pass their axis number to the shared Fit.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

/// Sizes its own rectangle to the minimum or preferred size its layout elements report.
class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    // Both axes start as Unconstrained, which makes Fit return early, so a new fitter resizes
    // nothing until a mode is set.
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode HorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(FitMode value) { SetLayoutInput(horizontalFit, value); }
    FitMode VerticalFit() const { return verticalFit; }
    void SetVerticalFit(FitMode value) { SetLayoutInput(verticalFit, value); }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Fit(int axis);
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace Engine
