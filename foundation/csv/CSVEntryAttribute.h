#pragma once

#include <cstdint>

/// The tag of one record field that a CSV column fills.
struct CSVEntryAttribute {
    /// The 0-based column whose cell fills the field.
    std::int32_t ColumnIndex = 0;
};
