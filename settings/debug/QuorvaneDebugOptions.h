#pragma once

#include <string>

#include "engine/core/Task.h"

class DebugOptionsRegistry;
class IConnectionVerifier;
class IDebugSession;
template <class T>
class ICurrencyWallet;

/// The developers' options container: currencies, energy, stages, saves, time and frame rate, reloads
/// and a crash, registered by name in the debug console's registry. Getters answer neutral values (0,
/// false) while the session or the model they read does not exist.
class QuorvaneDebugOptions {
public:
    static constexpr const char* SAVE_STATE_EXTENSION = ".json";

    /// Keeps `session` (which must outlive the options) as the game they act on, then creates the
    /// container and registers its options, once per process; nothing more in builds without the debug
    /// panel.
    static void Init(IDebugSession& session);
    /// Registers every option of a container in the registry.
    static void RegisterAll(DebugOptionsRegistry& registry);

    /// Flushes the save and copies it to `name` + ".json" in the save folder.
    static Engine::Task<> SaveState(std::string name);
    /// Loads `name` + ".json" and reloads the game with it; a missing state changes nothing.
    static Engine::Task<> LoadState(std::string name);
    /// Earns or spends the difference to `value` with the source Hack.
    static void SetCurrencyValue(ICurrencyWallet<int>* wallet, int value);
    /// The first stage that is not complete gets one more star (or all of them), is completed and
    /// unlocks the next; false when every stage is complete.
    static bool AddStarsToFirstIncompleteStage(bool allStars);

    /// Sets the hand-set connection verifier's status; any other verifier is left as it is.
    static void SetConnectionStatus(IConnectionVerifier* verifier, bool value);
    /// Completes the active map's visible quest at the position (0 to 2) through its own tracker; an
    /// error when fewer quests are shown.
    static void CompleteQuest(int position);
    /// Every stage gets all its stars and is completed, every restaurant is unlocked; then reloads.
    static void CompleteAndUnlockAllStagesAndRestaurants();
    /// Completes the stages before the next locked restaurant's first one and unlocks the restaurants
    /// before it, moving the next stage there; then reloads. With every restaurant unlocked, the same as
    /// CompleteAndUnlockAllStagesAndRestaurants.
    static void CompleteStagesUpToNextRestaurant();
    /// Gives the first map's kitchen its two new level-1 cooks and every dish and appliance level 1;
    /// then reloads.
    static void ResetUpgrades();

    /// An editable number of the "Upgrades" category that nothing reads.
    static inline int TableId = 0;
};
