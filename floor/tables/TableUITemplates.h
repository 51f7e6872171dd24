#pragma once

/// The templates of a table's screen element ("TableUIView") and of the dish icons in its order balloon
/// ("TableOrderUIView"), with their clips.
namespace TableUITemplates {

/// Seconds of the service banner's clip: how long a served group eats before it pays.
inline constexpr float SERVE_COMPLETE_CLIP_LENGTH = 1.5f;
/// Seconds of the balloon's clip when the waiter takes the order.
inline constexpr float COLLECT_CLIP_LENGTH = 0.5f;
/// Seconds of one beat of the balloon's looping clip while a fitting dish is selected.
inline constexpr float COMPATIBLE_CLIP_LENGTH = 0.6f;

/// Registers both templates by name.
void Register();

}  // namespace TableUITemplates
