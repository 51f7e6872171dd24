#pragma once

#include <string>
#include <vector>

#include "common/camera/CustomShake.h"
#include "foundation/data/ResourcesDatabase.h"
#include "foundation/json/JsonRecord.h"

/// The named shake effects, the asset "Databases/CameraShakeEffectDatabase".
class CameraShakeEffectDatabase : public Quorvane::ResourcesDatabase<CameraShakeEffectDatabase> {
public:
    std::vector<CustomShake> effects;

    /// The first effect of that name, or null.
    const CustomShake* GetByName(const std::string& name) const;

    VELMORA_JSON_RECORD(CameraShakeEffectDatabase, effects)
};
