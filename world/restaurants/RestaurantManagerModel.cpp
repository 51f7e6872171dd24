/*
 * Shares the player's stars out among the restaurants and moves the unlock progression forward.
 * Initialize builds a model per settings entry, charges each unlocked restaurant's price to the
 * star total and gives what is left, the pool, to the next locked one. From then on, acquired
 * stars and unlocks change the pool and UpdateNextRestaurant passes it on. Events from the
 * restaurants and the stage manager are forwarded to the UI, analytics, sound and the active
 * upgrade menu.
 */
#include "world/restaurants/RestaurantManagerModel.h"

#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "foundation/core/Exceptions.h"

RestaurantManagerModel::RestaurantManagerModel(RestaurantManagerData& data, IStageManagerModel& stageManager,
                                               IRestaurantManagerSettings& settings,
                                               std::unique_ptr<IRestaurantModelFactory> restaurantFactory,
                                               IAnalyticsManager& analyticsManager, ITutorialModel& tutorial,
                                               IToastModel& toast, IButtonClickSoundEffect& sfx)
    : data(data),
      stageManager(stageManager),
      settings(settings),
      restaurantFactory(std::move(restaurantFactory)),
      analyticsManager(analyticsManager),
      tutorial(tutorial),
      toast(toast),
      sfx(sfx) {
    // The parameter of the same name has been moved from and is empty by now, so the member has to
    // be tested through this.
    if (!this->restaurantFactory)
        throw Quorvane::ArgumentNullException("restaurantFactory");
}

RestaurantManagerModel::~RestaurantManagerModel() {
    Dispose();
}

void RestaurantManagerModel::Initialize() {
    if (initialized)
        return;
    // Set before the work and not reset by Dispose, so the list is built at most once in the
    // model's life.
    initialized = true;
    if (data.HighestUnlockedRestaurant < 0) {
        Engine::Debug::LogWarning("[RestaurantManagerModel] The saved highest unlocked restaurant " +
                                  std::to_string(data.HighestUnlockedRestaurant) +
                                  " is below 0; the first restaurant counts as the highest.");
        data.HighestUnlockedRestaurant = 0;
    }
    remainingStars = stageManager.CurrentStars();
    builtFrom = settings.Restaurants();
    const int highest = data.HighestUnlockedRestaurant;
    const auto& stages = stageManager.Stages();
    const int count = builtFrom ? static_cast<int>(builtFrom->size()) : 0;
    for (int i = 0; i < count; ++i) {
        const RestaurantSettings& entry = (*builtFrom)[static_cast<std::size_t>(i)];
        const int stage = entry.StartingStage();
        // The bounds are tested before the element is read, and an empty slot in the stage list
        // counts as an invalid stage.
        if (stage < 0 || stage >= static_cast<int>(stages.size()) ||
            stages[static_cast<std::size_t>(stage)] == nullptr) {
            throw Quorvane::InvalidOperationException(
                "The restaurant " + std::to_string(i) + " starts at stage " + std::to_string(stage) +
                ", which is not one of the " + std::to_string(stages.size()) + " stages.");
        }
        owned.push_back(restaurantFactory->Create(entry, *stages[static_cast<std::size_t>(stage)], toast));
        IRestaurantModel* restaurant = owned.back().get();
        restaurants.push_back(restaurant);
        // Raised once the restaurant is in the list but before it gets its stars and lock state,
        // so listeners meet it uninitialized.
        restaurantAdded.Invoke(restaurant);

        // Ascending order matters: the unlocked restaurants must all be charged before the next
        // one takes the rest. With 20 stars, prices 5, 8 and 10 and highest 1, restaurants 0 and 1
        // start with 5 and 8, and restaurant 2 starts locked with 7.
        int initialStars = 0;
        const bool locked = i > highest;
        if (!locked) {
            initialStars = LastGoal(i);
            remainingStars -= initialStars;
        } else if (i == highest + 1) {
            initialStars = remainingStars;
        }
        restaurant->Initialize(initialStars, locked);
        // Only now: the level reached while initializing is no change to report.
        restaurant->OnLevelChange().Add(this, &RestaurantManagerModel::HandleLevelChange);
        restaurant->OnLockedRestaurantSelected().Add(this,
                                                     &RestaurantManagerModel::HandleLockedRestaurantSelected);
        restaurant->OnRequestOpenUpgrade().Add(this, &RestaurantManagerModel::HandleRequestOpenUpgrade);
    }
    // Followed only after the loop, so no star event is handled while the list is incomplete. If
    // building throws, listening stays false and Dispose leaves these two events alone.
    stageManager.OnStarsAcquired().Add(this, &RestaurantManagerModel::HandleStarsAcquired);
    stageManager.OnOpenSagaMap().Add(this, &RestaurantManagerModel::HandleOpenSagaMap);
    listening = true;
}

int RestaurantManagerModel::GetNextRestaurantIndex() const {
    const int highest = data.HighestUnlockedRestaurant;
    // With 3 restaurants, highest 1 gives 2 and highest 2 gives -1. The size is cast to int before
    // the subtraction, so an empty list yields -1 instead of wrapping around.
    return highest < static_cast<int>(restaurants.size()) - 1 ? highest + 1 : -1;
}

// Hands the whole pool to the next locked restaurant, which can therefore gain levels before it is
// unlocked. Needed after each change of the pool or of the highest restaurant.
void RestaurantManagerModel::UpdateNextRestaurant() {
    const int next = GetNextRestaurantIndex();
    if (next == -1)
        return;
    IRestaurantModel& restaurant = *restaurants[static_cast<std::size_t>(next)];
    restaurant.SetStars(remainingStars);
    restaurant.UpdateUnlockInfo(remainingStars, LastGoal(next));
}

void RestaurantManagerModel::UnlockNextRestaurant() {
    const int next = GetNextRestaurantIndex();
    if (next == -1)
        return;
    // The pool is not checked against the price here: the unlock popup is the gate, and offers its
    // button only when the pool covers the price it shows.
    data.HighestUnlockedRestaurant = next;
    // Listeners already see the new highest restaurant here, but still the pool from before the
    // price is taken.
    highestIncreased.Invoke();
    // A pool of 12 and a price of 10 leave 2, which the update below gives to the restaurant that
    // is now next.
    remainingStars -= LastGoal(next);
    restaurants[static_cast<std::size_t>(next)]->Unlock();
    UpdateNextRestaurant();
    // Raised last, so listeners find the pool, the unlocked restaurant and the next one settled.
    restaurantUnlocked.Invoke();
}

// The progress bar's way to the unlock popup; it differs from a tap on a locked restaurant in its
// analytics call and plays no click here.
void RestaurantManagerModel::DisplayNextUnlockableRestaurant() {
    const int next = GetNextRestaurantIndex();
    if (next == -1)
        return;
    lockedSelected.Invoke(restaurants[static_cast<std::size_t>(next)]);
    analyticsManager.UnlockRestaurantProgressBar();
}

void RestaurantManagerModel::SetMaxUpgradesRestaurant(int restaurantId) {
    if (restaurantId < 0 || restaurantId >= static_cast<int>(restaurants.size())) {
        Engine::Debug::LogError("[RestaurantManagerModel] There is no restaurant " +
                                std::to_string(restaurantId) + " to mark fully upgraded.");
        return;
    }
    restaurants[static_cast<std::size_t>(restaurantId)]->SetMaxUpgrades();
}

// Map ids and restaurant indexes share one numbering, so a map is valid when a restaurant has its
// number.
bool RestaurantManagerModel::IsValidMapId(MapId mapId) const {
    const int id = static_cast<int>(mapId);
    return id >= 0 && id < static_cast<int>(restaurants.size());
}

SettingsRef<IRestaurantSettings> RestaurantManagerModel::GetRestaurantSettings(int index) const {
    // Asks for the settings of the moment, which may differ from the list the restaurants were
    // built from.
    SettingsRef<std::vector<RestaurantSettings>> current = settings.Restaurants();
    if (!current || index < 0 || index >= static_cast<int>(current->size()))
        throw Quorvane::ArgumentOutOfRangeException("The restaurant settings have no entry " +
                                                    std::to_string(index));
    // The address is taken while current still holds the list; the returned reference then carries
    // that list along with the entry.
    const RestaurantSettings* entry = &(*current)[static_cast<std::size_t>(index)];
    return SettingsRef<IRestaurantSettings>(std::move(current), entry);
}

void RestaurantManagerModel::HandleStarsAcquired(int starsDifference) {
    remainingStars += starsDifference;
    // The next restaurant is updated before the event, so listeners read matching values.
    UpdateNextRestaurant();
    starsAcquired.Invoke();
}

void RestaurantManagerModel::HandleOpenSagaMap() {
    lockUpdate.Invoke(tutorial.ShouldLockUpgradeButtons());
}

void RestaurantManagerModel::HandleLevelChange(IRestaurantModel* restaurant) {
    analyticsManager.RestaurantUpgraded(restaurant->RestaurantId(), restaurant->Level());
}

void RestaurantManagerModel::HandleLockedRestaurantSelected(IRestaurantModel* restaurant) {
    lockedSelected.Invoke(restaurant);
    sfx.PlayButtonClick();
    analyticsManager.UnlockRestaurantButton();
}

void RestaurantManagerModel::HandleRequestOpenUpgrade(IRestaurantModel* restaurant) {
    // Null until UpdateActiveUpgradeManager has been called; until then a request is logged and
    // dropped.
    if (activeUpgradeManager == nullptr) {
        Engine::Debug::LogWarning("[RestaurantManagerModel] No upgrade menu to open for the restaurant " +
                                  std::to_string(restaurant->RestaurantId()) + ".");
        return;
    }
    activeUpgradeManager->RequestRestaurantOpen(restaurant->RestaurantId(),
                                                BottomBarRequestSource::SagaMapRestaurant);
}

void RestaurantManagerModel::Dispose() {
    if (listening) {
        listening = false;
        stageManager.OnStarsAcquired().Remove(this, &RestaurantManagerModel::HandleStarsAcquired);
        stageManager.OnOpenSagaMap().Remove(this, &RestaurantManagerModel::HandleOpenSagaMap);
    }
    for (IRestaurantModel* restaurant : restaurants) {
        restaurant->OnLevelChange().Remove(this, &RestaurantManagerModel::HandleLevelChange);
        restaurant->OnLockedRestaurantSelected().Remove(
            this, &RestaurantManagerModel::HandleLockedRestaurantSelected);
        restaurant->OnRequestOpenUpgrade().Remove(this, &RestaurantManagerModel::HandleRequestOpenUpgrade);
        restaurant->Dispose();
    }
    // The raw pointers go before their owners, so the list never holds a destroyed restaurant.
    restaurants.clear();
    owned.clear();
}
