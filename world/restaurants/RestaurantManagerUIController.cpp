/*
 * Runs the saga map's restaurant UI: an upgrade button per restaurant and one progress widget for
 * the next restaurant to unlock. UpdateDisplayedRestaurant picks the widget's restaurant and
 * stores its id, which the bar and star code uses until the next call. When stars are delivered,
 * PlayStageParticles launches them and waits, while the particle handlers count arrivals and move
 * the bar. They share remainingParticles, levelingUp and animatingBar. Locking, interaction and
 * upgrade pulses go to the buttons.
 */
#include "world/restaurants/RestaurantManagerUIController.h"

#include <array>
#include <string>

#include "common/audio/ISoundEffectsModel.h"
#include "economy/upgrades/IUpgradableEntityManagerModel.h"
#include "economy/upgrades/IUpgradeManagerModel.h"
#include "engine/core/Routine.h"
#include "service/map/IMapModel.h"
#include "ui/kit/particles/UIParticles.h"
#include "world/restaurants/IRestaurantManagerModel.h"
#include "world/restaurants/IRestaurantManagerUIView.h"
#include "world/restaurants/IRestaurantManagerView.h"
#include "world/restaurants/IRestaurantModel.h"
#include "world/restaurants/RestaurantTransforms.h"
#include "world/restaurants/RestaurantUIController.h"
#include "world/restaurants/RestaurantUIView.h"
#include "world/restaurants/RestaurantVisualDatabase.h"

namespace {

// The name term of each restaurant art, by its visual id.
constexpr std::array<const char*, 6> kNameTerms{"Main/restaurant_name_0", "Main/restaurant_name_1",
                                                "Main/restaurant_name_2", "Main/restaurant_name_3",
                                                "Main/restaurant_name_4", "Main/restaurant_name_5"};
constexpr float kBounceDuration = 0.4f;

}  // namespace

RestaurantManagerUIController::RestaurantManagerUIController(
    IRestaurantManagerModel& model, IRestaurantManagerView& view, IRestaurantManagerUIView& uiView,
    IStageManagerModel& stageManager, UIParticles* stageStarParticles, ISoundEffectsModel& sfx,
    Engine::Camera* camera, const RestaurantVisualDatabase* database,
    IUpgradableEntityManagerModel& upgradableEntityManager)
    : model(model),
      view(view),
      uiView(uiView),
      stageStarParticles(stageStarParticles),
      sfx(sfx),
      camera(camera),
      database(database),
      upgradableEntityManager(upgradableEntityManager),
      stageManager(stageManager) {
    // The view is held by reference, and if it is an engine object it can be destroyed before this
    // controller. The tracked handle lets Dispose find that out; a view of another kind has no
    // such handle.
    if (auto* object = dynamic_cast<Engine::Object*>(&uiView)) {
        uiViewLife = object;
        uiViewIsObject = true;
    }
}

RestaurantManagerUIController::~RestaurantManagerUIController() {
    Dispose();
}

bool RestaurantManagerUIController::ShouldHideProgression() const {
    return model.ShouldHideProgression();
}

const std::vector<RestaurantTransforms*>& RestaurantManagerUIController::Pivots() const {
    return view.RestaurantPivots();
}

// The handlers are added once, while a repeated call still picks up new restaurants and refreshes
// the widget.
void RestaurantManagerUIController::Initialize() {
    if (!subscribed) {
        subscribed = true;
        model.OnRestaurantAdded().Add(this, &RestaurantManagerUIController::AddRestaurant);
        model.OnLockUpdate().Add(this, &RestaurantManagerUIController::HandleLockUpdate);
        // The particle system is optional, and the handle may also have lost its object; without
        // it the bar moves with no stars in flight.
        if (UIParticles* particles = stageStarParticles.Get()) {
            particles->OnParticleReachedDestination().Add(
                this, &RestaurantManagerUIController::HandleParticleReachedDestination);
            particles->OnParticleStop().Add(this, &RestaurantManagerUIController::HandleParticleStop);
            // The stars land on the widget's bar.
            particles->SetDestination(uiView.ParticlesPivot());
        }
        uiView.OnPlayGoalSound().Add(this, &RestaurantManagerUIController::HandlePlayGoalSound);
        uiView.OnClick().Add(this, &RestaurantManagerUIController::HandleClick);
        upgradableEntityManager.OnUpgradeAvailable().Add(
            this, &RestaurantManagerUIController::HandleUpgradeAvailable);
    }
    const auto& all = model.Restaurants();
    for (std::size_t i = restaurants.size(); i < all.size(); ++i)
        AddRestaurant(all[i]);
    UpdateDisplayedRestaurant();
}

void RestaurantManagerUIController::AddRestaurant(IRestaurantModel* restaurant) {
    const int id = restaurant->RestaurantId();
    const auto& pivots = view.RestaurantPivots();
    // A restaurant with no pivot or no button on its pivot is left out of the button list, so
    // positions in that list need not equal restaurant ids.
    if (id < 0 || id >= static_cast<int>(pivots.size()) ||
        pivots[static_cast<std::size_t>(id)]->UIView() == nullptr)
        return;
    RestaurantUIView& button = *pivots[static_cast<std::size_t>(id)]->UIView();
    button.SetCamera(camera);
    restaurants.push_back(std::make_unique<RestaurantUIController>(*restaurant, button, stageManager));
    restaurants.back()->Initialize();
}

// Needs a displayed restaurant: an id of -1 casts to a huge index and at() throws, so callers
// check first.
IRestaurantModel& RestaurantManagerUIController::Displayed() const {
    return *model.Restaurants().at(static_cast<std::size_t>(restaurantId));
}

// The star total at which the current level began, or 0 at level 0. Goals are running totals, not
// amounts per level.
int RestaurantManagerUIController::PreviousGoal() const {
    const IRestaurantModel& restaurant = Displayed();
    const int level = restaurant.Level();
    return level < 1 ? 0 : restaurant.Goals().at(static_cast<std::size_t>(level - 1));
}

// The bar has one segment more than there are goals, since the first is filled from the start: 2
// goals give segments of 1/3.
float RestaurantManagerUIController::LevelFillAmount(int goals) {
    return 1.0f / static_cast<float>(goals + 1);
}

// With goals {3, 8}, level 1 and 4 stars, the segment is 1/3, the level spans 3 to 8, and 1/5 of
// it is done. The result is 1/5 * 1/3 + 2 * 1/3, about 0.73.
float RestaurantManagerUIController::FillRatio(const std::vector<int>& goals, int level, int stars) {
    const int count = static_cast<int>(goals.size());
    // At the last level there is no next goal to read, so the bar is simply full.
    if (level >= count)
        return 1;
    const float segment = LevelFillAmount(count);
    const int previous = level < 1 ? 0 : goals[static_cast<std::size_t>(level - 1)];
    const int span = goals[static_cast<std::size_t>(level)] - previous;
    // Two equal goals leave a span of 0, which would otherwise divide by zero.
    const float inside = span > 0 ? static_cast<float>(stars - previous) / static_cast<float>(span) : 0.0f;
    return inside * segment + static_cast<float>(level + 1) * segment;
}

float RestaurantManagerUIController::FillRatio() const {
    const IRestaurantModel& restaurant = Displayed();
    return FillRatio(restaurant.Goals(), restaurant.Level(), restaurant.Stars());
}

// Must run again after an unlock to move the widget on. With no restaurant left to unlock the id
// becomes -1, which the bar and particle code takes as nothing to show.
void RestaurantManagerUIController::UpdateDisplayedRestaurant() {
    restaurantId = model.GetNextRestaurantIndex();
    if (restaurantId < 0 || restaurantId >= static_cast<int>(model.Restaurants().size())) {
        restaurantId = -1;
        uiView.Hide();
        return;
    }
    if (model.ShouldHideProgression())
        uiView.Hide();
    else
        uiView.Show();
    if (database != nullptr) {
        // A negative visual id becomes a very large number in this cast, so the single size check
        // below covers both ends.
        const auto visual = static_cast<std::size_t>(database->GetRestaurantVisualId(restaurantId));
        uiView.SetRestaurantNameTerm(visual < kNameTerms.size() ? kNameTerms[visual] : "");
        uiView.SetRestaurantIcon(database->GetRestaurantIcon(restaurantId));
    }
    uiView.FillStars(Displayed().Level() + 1);
    uiView.UpdateFillbar(FillRatio());
}

// The model must already include the delivered stars, because the level, goals and total read here
// are those after the delivery. It ends at once when no restaurant is displayed.
Engine::Routine RestaurantManagerUIController::PlayStageParticles(int amount, Engine::Vector3 origin) {
    if (restaurantId == -1)
        co_return;
    uiView.Show();
    // Fewer stars past the last goal than were delivered means the delivery crossed that goal.
    // With goals {3, 8}, going from 2 to 4 stars gives 4 - 3 = 1 < 2, so it levels up; going from
    // 3 to 5 gives 2 < 2, so it does not.
    levelingUp = Displayed().Stars() - PreviousGoal() < amount;
    UIParticles* particles = stageStarParticles.Get();
    // Only the stars really launched arrive: the system caps a burst and launches none while it is off.
    const int launched = particles != nullptr && particles->IsActiveAndEnabled() && amount > 0
                             ? particles->CreateAndPlay(amount, origin, false)
                             : 0;
    remainingParticles = launched;
    // Set before the bar can start, so a completion callback that runs at once is not overwritten.
    animatingBar = true;
    // With no star in flight no arrival will move the bar, so it is started here.
    if (launched == 0)
        AnimateBarToTarget();
    while (remainingParticles > 0)
        co_yield nullptr;
    if (!levelingUp)
        co_return;
    // Lets the bar reach the segment border before the level-up effects begin.
    while (animatingBar)
        co_yield nullptr;
    uiView.AnimatedBounceFillbar(kBounceDuration);
    IRestaurantModel& restaurant = Displayed();
    if (restaurant.MaxLevel())
        uiView.AnimatedBounceIcon();
    // Cleared so that bar moves from here on aim at the true ratio instead of the border.
    levelingUp = false;
    // The stars fill first, and then the bar moves on into the new segment: in the example above,
    // from 2/3 to about 0.73.
    co_yield uiView.AnimatedFillStars(restaurant.Level() + 1);
    uiView.AnimatedUpdateFillbar(FillRatio());
}

void RestaurantManagerUIController::HandleParticleReachedDestination() {
    // Keeps the count from going negative if an arrival comes when none is expected.
    if (remainingParticles > 0)
        --remainingParticles;
    sfx.PlayStarParticleCollected();
    AnimateBarToTarget();
}

void RestaurantManagerUIController::AnimateBarToTarget() {
    // Stars can land after the widget has lost its restaurant; clearing the flag keeps a waiting
    // PlayStageParticles from hanging.
    if (restaurantId == -1) {
        animatingBar = false;
        return;
    }
    const IRestaurantModel& restaurant = Displayed();
    // A delivery that crosses a goal stops at the border of the new level's segment first.
    const float target = levelingUp ? static_cast<float>(restaurant.Level() + 1) *
                                          LevelFillAmount(static_cast<int>(restaurant.Goals().size()))
                                    : FillRatio();
    // The view may finish the animation after this controller is disposed or destroyed. Dispose
    // drops life, so the expired weak pointer stops the callback from touching this.
    std::weak_ptr<int> alive = life;
    uiView.AnimatedUpdateFillbar(target, [this, alive] {
        if (!alive.expired())
            animatingBar = false;
    });
}

void RestaurantManagerUIController::HandleLockUpdate(bool locked) {
    if (locked)
        LockUI();
    else
        UnlockUI();
}

void RestaurantManagerUIController::HandlePlayGoalSound() {
    sfx.PlayRestaurantStarEarned();
}

void RestaurantManagerUIController::HandleClick() {
    model.DisplayNextUnlockableRestaurant();
}

void RestaurantManagerUIController::HandleUpgradeAvailable(MapId mapId, bool available) {
    for (auto& restaurant : restaurants) {
        // Matched by id rather than by position, since restaurants without a button are missing
        // from the list. A map with no button is ignored.
        if (restaurant->Model().RestaurantId() == static_cast<int>(mapId)) {
            restaurant->ShowUpgradableButtonAnimation(available);
            return;
        }
    }
}

// Upgrades may have been bought in the menu, so availability is checked again, and the answer
// comes back through HandleUpgradeAvailable.
void RestaurantManagerUIController::HandleUpgradeMenuClosed() {
    upgradableEntityManager.CheckUpgradeAvailable();
}

void RestaurantManagerUIController::UpdateActiveMap(IMapModel& map) {
    // The old menu is released before the new one is followed, so one menu at a time triggers the
    // check, and passing the same map twice does not double the handler.
    if (activeUpgradeMenu != nullptr)
        activeUpgradeMenu->OnClose().Remove(this, &RestaurantManagerUIController::HandleUpgradeMenuClosed);
    activeUpgradeMenu = &map.UpgradeManager();
    activeUpgradeMenu->OnClose().Add(this, &RestaurantManagerUIController::HandleUpgradeMenuClosed);
}

void RestaurantManagerUIController::EnableUIInteraction() {
    for (auto& restaurant : restaurants)
        restaurant->SetInteractable(true);
}

void RestaurantManagerUIController::DisableUIInteraction() {
    for (auto& restaurant : restaurants)
        restaurant->SetInteractable(false);
}

// The index is a position among the built buttons; one outside the list throws std::out_of_range.
IRestaurantUIController& RestaurantManagerUIController::GetRestaurantUIController(int index) const {
    return *restaurants.at(static_cast<std::size_t>(index));
}

void RestaurantManagerUIController::LockUI() {
    for (auto& restaurant : restaurants)
        restaurant->SetIsLocked(true);
}

void RestaurantManagerUIController::UnlockUI() {
    for (auto& restaurant : restaurants)
        restaurant->SetIsLocked(false);
}

void RestaurantManagerUIController::Dispose() {
    // Comes first, so bar callbacks still pending become harmless before anything else is torn
    // down.
    life.reset();
    if (subscribed) {
        subscribed = false;
        model.OnRestaurantAdded().Remove(this, &RestaurantManagerUIController::AddRestaurant);
        model.OnLockUpdate().Remove(this, &RestaurantManagerUIController::HandleLockUpdate);
        if (UIParticles* particles = stageStarParticles.Get()) {
            particles->OnParticleReachedDestination().Remove(
                this, &RestaurantManagerUIController::HandleParticleReachedDestination);
            particles->OnParticleStop().Remove(this, &RestaurantManagerUIController::HandleParticleStop);
        }
        // A destroyed view took its events with it, so the handlers are removed only while the
        // view still exists.
        if (!uiViewIsObject || uiViewLife.Get() != nullptr) {
            uiView.OnPlayGoalSound().Remove(this, &RestaurantManagerUIController::HandlePlayGoalSound);
            uiView.OnClick().Remove(this, &RestaurantManagerUIController::HandleClick);
        }
        upgradableEntityManager.OnUpgradeAvailable().Remove(
            this, &RestaurantManagerUIController::HandleUpgradeAvailable);
    }
    for (auto& restaurant : restaurants)
        restaurant->Dispose();
    restaurants.clear();
    if (activeUpgradeMenu != nullptr)
        activeUpgradeMenu->OnClose().Remove(this, &RestaurantManagerUIController::HandleUpgradeMenuClosed);
    // Cleared so that a second Dispose, such as the destructor's, does not reach for the menu
    // again.
    activeUpgradeMenu = nullptr;
}
