/*
 * Finds the look of a service grade by scanning the loaded entries; the requiring form builds on
 * the one that may answer null.
 */
#include "floor/tables/ServiceFeedbackVisualDatabase.h"

#include "foundation/core/Exceptions.h"

const ServiceFeedbackProperties* ServiceFeedbackVisualDatabase::GetPropertyByQuality(
    ServiceQuality quality) const {
    // The pointer handed out aims into this vector, so it holds only until the vector is changed.
    for (const ServiceFeedbackProperties& property : properties) {
        if (property.quality == quality)
            return &property;
    }
    return nullptr;
}

const ServiceFeedbackProperties& ServiceFeedbackVisualDatabase::RequirePropertyByQuality(
    ServiceQuality quality) const {
    if (const ServiceFeedbackProperties* property = GetPropertyByQuality(quality))
        return *property;
    throw Quorvane::InvalidOperationException("No service feedback properties were found for quality: " +
                                              ToString(quality));
}
