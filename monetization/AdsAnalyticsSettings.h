#pragma once

/// The watched-ad counts the ad analytics report.
class AdsAnalyticsSettings {};
