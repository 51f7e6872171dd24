#pragma once

#include <cstdint>

/// How far the player has come with a stage (saved as its number).
enum class StageProgress : std::int32_t { Locked = 0, Unlocked = 1, Completed = 2 };
