#pragma once

#include <vector>

#include "floor/tables/ServiceFeedbackProperties.h"
#include "foundation/data/ResourcesDatabase.h"
#include "foundation/json/JsonRecord.h"

/// The looks of the four grades of service, the asset "Databases/ServiceFeedbackVisualDatabase".
class ServiceFeedbackVisualDatabase : public Quorvane::ResourcesDatabase<ServiceFeedbackVisualDatabase> {
public:
    std::vector<ServiceFeedbackProperties> properties;

    /// The first entry of the grade, or null.
    const ServiceFeedbackProperties* GetPropertyByQuality(ServiceQuality quality) const;
    /// The first entry of the grade; none is an InvalidOperationException "No service feedback
    /// properties were found for quality: " and the grade's name.
    const ServiceFeedbackProperties& RequirePropertyByQuality(ServiceQuality quality) const;

    VELMORA_JSON_RECORD(ServiceFeedbackVisualDatabase, properties)
};
