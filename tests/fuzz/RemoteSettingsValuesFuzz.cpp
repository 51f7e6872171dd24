// A remote value as the remote-config service hands it over: its text read as the settings record of
// its key and checked against the record's rules. The first byte picks the key's record.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <tuple>

#include "foundation/json/Json.h"
#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsValidation.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

template <class T>
void Read(const std::string& text) {
    try {
        const std::optional<T> value = Quorvane::Json::Deserialize<std::optional<T>>(text);
        if constexpr (Quorvane::RemoteConfig::ValidatedRecord<T>) {
            if (value)
                (void)::Validate(*value);
        }
    } catch (const std::exception&) {
        // Refused and logged; the key keeps its value.
    }
}

using Records =
    std::tuple<Quorvane::IAP::IAPManagerSettings<GenericRewardSettings>, CatalogSettings, DeveloperSettings,
               AchievementSettings, AppTrackingTransparencySettings, GameBalanceSettings,
               WavesBalanceSettings, QuestManagerSettings, StageManagerSettings, GameSpeedSettings,
               RestaurantManagerSettings, EnergySettings, TutorialSettings, HelperIndicatorSettings,
               FastServiceSettings, CompanionSettings, ComboSettings, DoubleRewardSettings, ClutchAdSettings,
               DailyDealsSettings, RandomRewardSettings, FeatureUnlockSettings, LimitedTimeBundleSettings,
               WalletsManagerSettings, RateUsSettings, LocalNotificationPopupSettings,
               StageInterstitialAdSettings, Quorvane::RemoteConfig::RemoteConfigMetadata>;

template <std::size_t... I>
void ReadAs(std::size_t index, const std::string& text, std::index_sequence<I...>) {
    ((index == I ? Read<std::tuple_element_t<I, Records>>(text) : void()), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    constexpr std::size_t count = std::tuple_size_v<Records>;
    ReadAs(data[0] % count, Fuzz::Text(data + 1, size - 1), std::make_index_sequence<count>());
    return 0;
}
