#pragma once

#include <cstdint>

/// How an attempt to start a stage ended.
enum class StageStartType : std::int32_t { None = -1, Success = 0, FailNotEnoughEnergy = 1 };
