/*
 * Groups constants in nested structs that serve only as named scopes and are never filled with
 * data of their own. Nearly all values are constexpr, so changing one means rebuilding the code
 * that includes it. The exceptions are the two gameplay flags, which can be written at run time,
 * and the support address, which is worked out on each call.
 */
#pragma once

#include <array>
#include <string>

#include "ui/bottom_bar/BottomBarSettings.h"

/// The game's constants that are not tuned remotely, grouped by the feature that reads them.
/// Durations are seconds, hours are local clock hours.
struct Settings {
    struct AdSettings {
        // 2700 seconds are 45 minutes.
        static constexpr int ADS_RENEW_TIME = 2700;
    };
    struct NotificationSettings {
        // Both times are 15 minutes, written in seconds as doubles.
        static constexpr double MINIMUM_TIME_SECONDS = 900.0;
        static constexpr double INTERVAL_TIME_SECONDS = 900.0;
        // With the hours read on the local clock, the pair spans 14 hours, from 8 in the morning
        // to 10 in the evening. Start is smaller than end, so the span does not cross midnight.
        static constexpr int START_HOUR = 8;
        static constexpr int END_HOUR = 22;
    };
    struct FirebaseSettings {
        // The three cooldowns are 5 minutes each, but they are separate constants, so one can
        // change without the others.
        static constexpr double CLOUD_UPLOAD_COOLDOWN = 300.0;
        static constexpr double SOCIAL_UPLOAD_COOLDOWN = 300.0;
        static constexpr double SOCIAL_DOWNLOAD_COOLDOWN = 300.0;
        // 864000 seconds are 10 days, far longer than the download cooldown above.
        static constexpr double SOCIAL_CACHE_MAX_AGE = 864000.0;
    };
    /// Flags the debug options flip before reloading the application.
    struct GameplayVariationSettings {
        // Inline gives the whole program one copy of each flag, so a write is seen by every file
        // that includes this header. Nothing here stores them, so a new process starts from these
        // defaults.
        static inline bool QueueFirstOnly = false;
        static inline bool TrashDetectUtilityMode = true;
    };
    struct AttractionSettings {
        static constexpr float QUEUE_ENTITY_RADIUS = 2.0f;
    };
    struct ReactionSettings {
        static constexpr int MAX_REACTIONS_PER_TYPE = 2;
    };
    struct WalletSettings {
        static constexpr int INITIAL_SOFT_CURRENCY_AMOUNT = 1;
    };
    struct IdleRewardSettings {
        static constexpr float MINIMUM_RESUME_TIME = 10.0f;
        // A ratio, not a duration; 1.0 leaves whatever it multiplies unchanged.
        static constexpr float IDLE_REWARD_RATIO = 1.0f;
    };
    struct AnalyticsSettings {
        // Ascending steps. The array size must follow the list: too many values fail to compile,
        // while too few leave zeros at the end.
        static constexpr std::array<int, 6> ADS_WATCHED = {5, 10, 15, 20, 30, 50};
    };
    struct SupportSettings {
        /// The support e-mail address; a setting of the build, overridable with VELMORA_SUPPORT_EMAIL.
        static std::string EMAIL();
    };
    struct OfferSettings {
        static constexpr int NO_OFFER_INTERACTIONS = 1;
    };
    struct HardCurrencyConfirmationSettings {
        static constexpr int MIN_CONFIRMATION = 100;
    };
    struct OrderTicketSettings {
        static constexpr float QUEUE_REPOSITION_DURATION = 0.2f;
        static constexpr float MOVE_TO_WORKSTATION_DURATION = 0.5f;
    };
    struct Quests {
        static constexpr int TRACKED_QUESTS_COUNT = 3;
    };
    struct OrderModelSettings {
        static constexpr float COUNTER_SYNC_DURATION = 0.2f;
        // Kept ascending like the ads steps, and the size of 4 has to be changed together with the
        // values.
        static constexpr std::array<int, 4> OrderDeliveredMilestones = {10, 25, 50, 100};
        struct AnimationSettings {
            static constexpr const char* COOKING = "cooking_animation";
            /// Two animation names joined by a vertical bar.
            static constexpr const char* EATING = "food_eating|food_eating2";
            static constexpr const char* READY = "order_ready_animation_spin";
        };
    };
    struct CustomerGroupSettings {
        static constexpr float ANGRY_REACTION_DELAY = 1.0f;
    };
    struct CustomerSettings {
        static constexpr float ROTATION_SPEED = 4.0f;
        struct AnimationSettings {
            // The lower and upper end of a range in seconds; keep the minimum at or below the
            // maximum.
            static constexpr float START_DELAY_MIN = 0.0f;
            static constexpr float START_DELAY_MAX = 0.5f;
            static constexpr const char* MOVING = "walk_cycle";
            static constexpr const char* IDLE = "idle_cycle";
            static constexpr const char* SITTING = "seated_idle";
            // An array even with one name, so further clips can be added by raising the size; the
            // order's EATING above is a single joined string instead.
            static constexpr std::array<const char*, 1> EATING = {"eating1"};
        };
    };
    struct WaiterSettings {
        static constexpr float ROTATION_SPEED = 0.0f;
    };
    struct UpgradeButtonSettings {
        static constexpr float ARROW_DOWN_DURATION = 0.25f;
        static constexpr float ARROW_UP_DURATION = 0.25f;
        static constexpr float HORIZONTAL_OFFSET = 0.0f;
        static constexpr float VERTICAL_OFFSET = 10.0f;
    };
    // The bar lives in the screen toolkit, which keeps its own constants.
    using BottomBarSettings = ::BottomBarSettings;
    struct QuestManagerTopBarSettings {
        static constexpr int NUMBER_OF_PARTICLES = 10;
        static constexpr float BOUNCE_DURATION = 0.25f;
    };
    struct QuestManagerUISettings {
        static constexpr float REARRANGE_DURATION = 0.2f;
        static constexpr float RECEIVED_QUEST_DURATION = 0.2f;
        // A factor among durations: 1.4 is 40 percent above 1, not 1.4 seconds.
        static constexpr float QUEST_COMPLETION_INCREASE_FACTOR = 1.4f;
        static constexpr float QUEST_COMPLETION_DURATION = 0.2f;
        static constexpr float PROGRESS_BAR_BOUNCE_DURATION = 0.25f;
        static constexpr float TEXT_BOUNCE_DURATION = 0.15f;
        static constexpr float TEXT_RESCALE_FACTOR = 1.4f;
    };
    struct PauseSettings {
        /// Pauses of a session after which the overlay plays its fast animation.
        static constexpr int SLOW_PAUSES = 5;
    };
};
