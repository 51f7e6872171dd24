/*
 * Connects the upgrade menu's model to its lazily made screen. The constructor only subscribes to
 * the model; the first opening makes the screen, the purchase popup and the sections, and a newly
 * listed restaurant replaces that content within the same screen. Card events rise through the
 * sections, a purchase goes from the popup to the model, and the cards' notifications are then
 * refreshed. AddMissingEntries and ClearViews are counterparts: handlers attached while building
 * are removed in ClearViews.
 */
#include "economy/upgrades/UpgradeManagerUIController.h"

#include "economy/upgrades/UpgradeButtonUIViewFactory.h"
#include "economy/upgrades/UpgradeManagerUIView.h"
#include "engine/scene/GameObject.h"

// `view` is bound to the object that lazyView holds, so lazyView must stay declared before it:
// members are initialized in declaration order, and `lazy` is empty once moved.
UpgradeManagerUIController::UpgradeManagerUIController(
    IUpgradeManagerModel& model, std::shared_ptr<Quorvane::Lazy::ILazy<IUpgradeManagerUIView>> lazy,
    IUpgradeRewardAdModel& upgradeRewardAdModel, const UpgradeMenuVisualDatabase& visuals)
    : model(model),
      lazyView(std::move(lazy)),
      view(*lazyView),
      upgradeRewardAdModel(upgradeRewardAdModel),
      visuals(visuals) {
    model.OnOpen().Add(this, &UpgradeManagerUIController::HandleOpen);
    model.OnClose().Add(this, &UpgradeManagerUIController::HandleClose);
    model.OnCloseableChange().Add(this, &UpgradeManagerUIController::HandleCloseChange);
    model.OnActiveRestaurantUpdated().Add(this, &UpgradeManagerUIController::ReloadView);
}

UpgradeManagerUIController::~UpgradeManagerUIController() {
    Dispose();
}

void UpgradeManagerUIController::HandleOpen(bool animate) {
    // This test must come before any call to Value(), which makes the screen itself and would
    // leave it without popup and sections.
    if (!view.IsValueCreated())
        AddMissingEntries();
    // No card is selected when the screen shows, whatever was selected when it closed.
    for (auto& category : upgradeCategories)
        category->Deselect();
    IUpgradeManagerUIView& screen = view.Value();
    screen.SetActive(true);
    screen.Open(animate);
}

void UpgradeManagerUIController::AddMissingEntries() {
    IUpgradeManagerUIView& screen = view.Value();
    screen.SetCloseButtonActive(model.Closeable());
    purchasePopup = std::make_unique<UpgradePurchasePopupUIController>(screen.PurchasePopup(),
                                                                       upgradeRewardAdModel, visuals);
    purchasePopup->OnUpgradeClick().Add(this, &UpgradeManagerUIController::HandleUpgradeClick);
    purchasePopup->OnRewardAdUpgradeGranted().Add(this,
                                                  &UpgradeManagerUIController::HandleRewardAdUpgradeGranted);
    // A restaurant without dishes or without cooks shows only the other section.
    if (!model.OrderProducts().empty())
        CreateCategory(model.OrderProducts());
    // Cooks come second, so their section has index 1 on the screen, or 0 when there are no order
    // products.
    if (!model.Workers().empty())
        CreateCategory(model.Workers());
    screen.OnViewClosed().Add(this, &UpgradeManagerUIController::HandleViewClosed);
    // Remembers the subscription, so ClearViews removes the handler only if it was added.
    viewClosedFollowed = true;
}

void UpgradeManagerUIController::CreateCategory(const std::vector<IUpgradableEntityInfo*>& infos) {
    IUpgradeManagerUIView& screen = view.Value();
    // `infos` must not be empty: the first entry's entity type picks the look of the whole
    // section.
    UpgradeCategoryUIView& categoryView =
        UpgradeCategoryViewFactory::Create(infos.front()->Entity().EntityType(), visuals);
    screen.AddCategory(categoryView);
    auto category = std::make_unique<UpgradeCategoryUIController>(infos, categoryView, visuals);
    category->OnUpgradeSelected().Add(this, &UpgradeManagerUIController::HandleUpgradeSelected);
    category->OnUpgradePurchaseClicked().Add(this, &UpgradeManagerUIController::HandleUpgradePurchaseClicked);
    upgradeCategories.push_back(std::move(category));
    // Initialize runs last, when the handlers are attached and the section is stored, so an event
    // raised during it would already find the controller ready.
    upgradeCategories.back()->Initialize();
}

void UpgradeManagerUIController::HandleUpgradeSelected(UpgradeCategoryUIController& category,
                                                       UpgradeButtonUIController& button) {
    // Only the other sections are deselected; the one that raised the event keeps its new
    // selection.
    for (auto& other : upgradeCategories) {
        if (other.get() != &category)
            other->Deselect();
    }
    if (Engine::RectTransform* rect = button.GetViewRectTransform())
        view.Value().SnapTo(*rect, button.GetViewFooterSize());
}

// Nothing is bought here. The popup raises OnUpgradeClick when the player confirms, and
// HandleUpgradeClick then calls the model.
void UpgradeManagerUIController::HandleUpgradePurchaseClicked(IUpgradableEntityInfo& info,
                                                              UpgradableEntityRewardType type) {
    purchasePopup->Open();
    purchasePopup->Setup(info, type);
}

void UpgradeManagerUIController::HandleUpgradeClick(IUpgradableEntityInfo& info,
                                                    UpgradableEntityRewardType type) {
    // A refused upgrade leaves the popup open.
    if (model.Upgrade(info, type))
        purchasePopup->Close();
    SyncNotifications();
}

void UpgradeManagerUIController::HandleRewardAdUpgradeGranted(IUpgradableEntityInfo& info) {
    model.CompleteRewardAdUpgrade(info);
    SyncNotifications();
}

// Covers all sections, not just the buyer's, because the upgrades are paid from one wallet and a
// purchase can change what other cards may offer.
void UpgradeManagerUIController::SyncNotifications() {
    for (auto& category : upgradeCategories)
        category->SyncNotifications();
}

// The model's close shuts the screen, and HandleViewClosed carries a close begun on the screen
// back to the model. The IsOpen test keeps a screen that is already shut from being closed again.
void UpgradeManagerUIController::HandleClose() {
    if (view.IsValueCreated() && view.Value().IsOpen())
        view.Value().Close();
}

void UpgradeManagerUIController::HandleViewClosed() {
    model.Close();
}

// A change before the screen exists needs no record, since AddMissingEntries reads Closeable()
// when it builds.
void UpgradeManagerUIController::HandleCloseChange(bool closeable) {
    if (view.IsValueCreated())
        view.Value().SetCloseButtonActive(closeable);
}

// Runs inside the model's rebuild, before the previous infos are disposed, so the old sections are
// torn down while their infos are still alive. Without a screen there is nothing to replace; the
// first opening reads the lists current by then.
void UpgradeManagerUIController::ReloadView() {
    if (!view.IsValueCreated())
        return;
    ClearViews();
    AddMissingEntries();
}

// Handlers are removed before each Dispose, so nothing raised during the teardown reaches this
// controller. It also works when nothing has been built.
void UpgradeManagerUIController::ClearViews() {
    if (viewClosedFollowed && view.IsValueCreated())
        view.Value().OnViewClosed().Remove(this, &UpgradeManagerUIController::HandleViewClosed);
    viewClosedFollowed = false;
    if (purchasePopup) {
        purchasePopup->OnUpgradeClick().Remove(this, &UpgradeManagerUIController::HandleUpgradeClick);
        purchasePopup->OnRewardAdUpgradeGranted().Remove(
            this, &UpgradeManagerUIController::HandleRewardAdUpgradeGranted);
        purchasePopup->Dispose();
        purchasePopup.reset();
    }
    for (auto& category : upgradeCategories) {
        category->OnUpgradeSelected().Remove(this, &UpgradeManagerUIController::HandleUpgradeSelected);
        category->OnUpgradePurchaseClicked().Remove(
            this, &UpgradeManagerUIController::HandleUpgradePurchaseClicked);
        category->Dispose();
    }
    upgradeCategories.clear();
    // After a rebuild, sections 0 and 1 are the new ones.
    if (view.IsValueCreated())
        view.Value().ClearCategories();
}

// The model's events are dropped before the content is, so the model can no longer trigger a
// rebuild. The flag covers the destructor's second call.
void UpgradeManagerUIController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    model.OnOpen().Remove(this, &UpgradeManagerUIController::HandleOpen);
    model.OnClose().Remove(this, &UpgradeManagerUIController::HandleClose);
    model.OnCloseableChange().Remove(this, &UpgradeManagerUIController::HandleCloseChange);
    model.OnActiveRestaurantUpdated().Remove(this, &UpgradeManagerUIController::ReloadView);
    ClearViews();
}

std::unique_ptr<IUpgradeManagerUIController> UpgradeManagerUIControllerFactory::Create(
    IUpgradeManagerModel& model, std::shared_ptr<Quorvane::Lazy::ILazy<IUpgradeManagerUIView>> view,
    IUpgradeRewardAdModel& upgradeRewardAdModel) {
    return std::make_unique<UpgradeManagerUIController>(model, std::move(view), upgradeRewardAdModel,
                                                        UpgradeMenuVisualDatabase::Require());
}
