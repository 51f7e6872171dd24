#pragma once

#include <cstdint>
#include <vector>

class OrderProductLevelSettings;
enum class OrderProductId : std::int32_t;
enum class OrderProductVisualId : std::int32_t;

/// A dish or counter product of a map, with its upgrade levels.
class IOrderProductSettings {
public:
    virtual ~IOrderProductSettings() = default;
    /// The product's key inside its map.
    virtual OrderProductId Id() const = 0;
    /// The product's look.
    virtual OrderProductVisualId VisualId() const = 0;
    /// Seconds of cooking work; 0 for a counter product.
    virtual float PrepareDuration() const = 0;
    /// Carried, read by nothing; 0 for a counter product.
    virtual float ExpireDuration() const = 0;
    /// Seconds of cooking work after which a dish burns; 0 for a counter product.
    virtual float BurnDuration() const = 0;
    /// Entry i describes level i.
    virtual const std::vector<OrderProductLevelSettings>& LevelSettings() const = 0;
    /// The highest level: one less than the number of level entries.
    virtual int MaxLevel() const = 0;
};
