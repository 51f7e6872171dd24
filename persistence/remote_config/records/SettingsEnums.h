#pragma once

#include <cstdint>

/// The maps of the game; a restaurant's index on the stage path is the same number.
enum class MapId : std::int32_t {
    Invalid = -1,
    Restaurant1 = 0,
    Restaurant2 = 1,
    Restaurant3 = 2,
    Restaurant4 = 3,
    Restaurant5 = 4,
    Restaurant6 = 5,
    Generic = 1000,
    Map0 = 1001,
    Map1 = 1002,
    Map2 = 1003,
    Map3 = 1004,
};

/// The two currencies: coins (one wallet per map) and gems.
enum class CurrencyType : std::int32_t { Soft = 0, Hard = 1 };

/// Colour of a table or a customer group for the colour-match bonus; `Neutral` never matches.
enum class MatchColor : std::int32_t {
    NotDefined = -1,
    Neutral = 0,
    Red = 1,
    Green = 2,
    Blue = 3,
    Yellow = 4
};
