#pragma once

#include "engine/scene/Behaviour.h"

namespace Quorvane {

/// Keeps a scrolling texture on a UI image square on any screen: when enabled, the vertical scale of
/// "_ScrollTex" becomes its horizontal scale times the screen's height over its width.
class ScrollingTextureShaderAspectFixerUI : public Engine::Behaviour {
protected:
    void OnEnable() override;
};

}  // namespace Quorvane
