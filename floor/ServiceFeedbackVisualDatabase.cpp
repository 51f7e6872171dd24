/*
 * Finds the feedback look of a service quality in two ways that share one scan:
 * GetPropertyByQuality answers null when there is no entry, RequirePropertyByQuality throws.
 * ToString supplies the quality's name for the error text.
 */
#include "floor/ServiceFeedbackVisualDatabase.h"

#include "foundation/core/Exceptions.h"

std::string ToString(ServiceQuality quality) {
    switch (quality) {
        case ServiceQuality::Wonderful:
            return "Wonderful";
        case ServiceQuality::Great:
            return "Great";
        case ServiceQuality::Good:
            return "Good";
        case ServiceQuality::Ok:
            return "Ok";
    }
    // A value outside the named cases is still readable in a message: one cast from 99 gives "99".
    return std::to_string(static_cast<int>(quality));
}

const ServiceFeedbackProperties* ServiceFeedbackVisualDatabase::GetPropertyByQuality(
    ServiceQuality quality) const {
    // The first match wins, and the pointer returned leads into the stored list, not to a copy.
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
