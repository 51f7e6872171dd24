#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The value of one paid impression: the currency and the amount in millionths of its unit.
struct AdValue {
    std::string CurrencyCode;
    std::int64_t Value = 0;
};

/// Why a load or a show failed.
struct AdError {
    std::string Message;
};

/// What the network tells about the ad it served.
struct ResponseInfo {
    std::string MediationAdapterClassName;
    std::string ResponseId;
};

/// A load request; the game sends empty ones.
struct AdRequest {};

/// The reward item of a rewarded ad.
struct Reward {
    std::string Type;
    double Amount = 0;
};

/// The network's answer to its initialisation.
struct InitializationStatus {
    bool Ready = false;
};

/// Network-wide request settings: the devices that get test ads, the highest content rating served and
/// the audience tags.
struct RequestConfiguration {
    std::vector<std::string> TestDeviceIds;
    std::string MaxAdContentRating;
    bool TagForChildDirectedTreatment = false;
    bool TagForUnderAgeOfConsent = false;

    bool operator==(const RequestConfiguration&) const = default;
};

/// What the network passes on to the server-side reward check.
struct ServerSideVerificationOptions {
    std::string UserId;
    std::string CustomData;
};
