#pragma once

/// The five colour sets of coloured buttons.
enum class ButtonColors { Green = 1, LightBlue = 2, Gray = 3, Yellow = 4, Red = 5 };
