/*
 * Lets the player settle a conflict between the local save and a cloud save. The model's conflict
 * event fills both sides of the screen and opens it; a click on a side opens a confirmation, and
 * only confirming makes the model apply or discard the cloud save. Both views are lazy, so closing
 * first checks that they were created.
 */
#include "online/cloud/CloudSaveController.h"

#include "engine/core/WallClock.h"

CloudSaveController::CloudSaveController(
    ICloudSaveModel& cloudSave, std::shared_ptr<Quorvane::Lazy::Lazy<CloudSaveUIView*>> conflictView,
    std::shared_ptr<Quorvane::Lazy::Lazy<CloudSaveConfirmationUIView*>> confirmation, IPersistence& localSave)
    : model(cloudSave),
      view(std::move(conflictView)),
      confirmationView(std::move(confirmation)),
      persistence(localSave) {
    conflictToken = model.OnCloudSaveConflict().Add(
        [this](std::shared_ptr<ICloudSaveModel::SaveFile> save) { OnCloudSaveConflict(std::move(save)); });
}

CloudSaveController::~CloudSaveController() {
    Dispose();
}

void CloudSaveController::InitializeView() {
    // A view that exists counts as wired: a second conflict reuses it without adding the click
    // handlers again.
    if (view->IsValueCreated())
        return;
    CloudSaveUIView* screen = view->Value();
    if (!screen)
        return;
    cloudClickToken = screen->CloudSaveInfo()->OnClick().Add([this] { OnCloudButtonClick(); });
    localClickToken = screen->LocalSaveInfo()->OnClick().Add([this] { OnLocalButtonClick(); });
}

void CloudSaveController::OnCloudSaveConflict(std::shared_ptr<ICloudSaveModel::SaveFile> save) {
    InitializeView();
    CloudSaveUIView* screen = view->Value();
    if (!screen)
        return;
    model.DisplaySaveConflict();
    // Closing stays disabled until CloseAllUIs enables it again after a confirmed choice.
    screen->SetCanClose(false);
    SetupViewInfo(*screen->CloudSaveInfo(), save.get());
    auto local = persistence.GameSaveFile();
    SetupViewInfo(*screen->LocalSaveInfo(), local.get());
    screen->Open(false);
}

long long CloudSaveController::GetStarsData(const StageManagerData& data) {
    long long stars = 0;
    // The count is clamped at both ends: a negative HighestStage gives 0, and one beyond the list
    // stops at its size. With HighestStage 2 and stars 3, 1, 2, the sum is 4.
    const std::size_t count = std::min<std::size_t>(std::max(data.HighestStage, 0), data.Stages.size());
    for (std::size_t i = 0; i < count; ++i)
        stars += data.Stages[i].Stars;
    return stars;
}

long long CloudSaveController::GetCoins(const GameSaveData& save) {
    if (!save.PlayerModel)
        return 0;
    // The cast is unchecked, so PlayerModel must hold a PlayerData. A save without a wallet for
    // this map shows 0 coins.
    const auto& wallets = static_cast<const PlayerData&>(*save.PlayerModel).SoftCurrencyWallets();
    auto it = wallets.find(MapId::Restaurant1);
    return it == wallets.end() ? 0 : it->second.Current;
}

// Accepts a null save: the date is then the current time and both amounts are 0. Missing nested
// data likewise gives 0.
void CloudSaveController::SetupViewInfo(CloudSaveInfoUIView& info, const ICloudSaveModel::SaveFile* save) {
    const auto* metadata = save ? save->Metadata() : nullptr;
    std::chrono::system_clock::time_point time = Engine::WallClock::Now();
    try {
        if (metadata)
            time = metadata->UpdatedTimeUtc();
    } catch (const std::exception&) {
        // A damaged stamp shows as now rather than keeping the choice off the screen.
    }
    info.SetDate(time);
    const GameSaveData* data = save ? save->Model() : nullptr;
    info.SetCurrency(data ? GetCoins(*data) : 0);
    info.SetStars(data && data->GameSessionData && data->GameSessionData->StageManagerData
                      ? GetStarsData(*data->GameSessionData->StageManagerData)
                      : 0);
}

// Cancelling closes only the popup, so the conflict screen stays up and the player can still pick
// either side.
void CloudSaveController::OnCloudButtonClick() {
    CloudSaveConfirmationUIView* confirmation = confirmationView->Value();
    confirmation->Setup(
        ReplaceLocalText.Value(), [this] { OnApplyCloudSave(); },
        [this] {
            if (auto* popup = confirmationView->Value())
                popup->Close();
        });
    confirmation->Open(false);
}

void CloudSaveController::OnLocalButtonClick() {
    CloudSaveConfirmationUIView* confirmation = confirmationView->Value();
    confirmation->Setup(
        ReplaceCloudText.Value(), [this] { OnApplyLocalSave(); },
        [this] {
            if (auto* popup = confirmationView->Value())
                popup->Close();
        });
    confirmation->Open(false);
}

void CloudSaveController::OnApplyCloudSave() {
    model.ApplyCloudSave();
    CloseAllUIs();
}

void CloudSaveController::OnApplyLocalSave() {
    model.DiscardCloudSave();
    CloseAllUIs();
}

void CloudSaveController::CloseAllUIs() {
    // Calling Value on an uncreated view would build it just to close it.
    if (confirmationView->IsValueCreated())
        if (auto* popup = confirmationView->Value())
            popup->Close();
    if (view->IsValueCreated())
        if (auto* screen = view->Value()) {
            // Must come before Close, because OnCloudSaveConflict turned closing off.
            screen->SetCanClose(true);
            screen->Close();
        }
}

void CloudSaveController::Dispose() {
    // The destructor calls this too, so after an explicit Dispose the flag turns the second call
    // into a no-op.
    if (disposed)
        return;
    disposed = true;
    // The handler captures a raw this, so it must be removed before the controller goes.
    model.OnCloudSaveConflict().Remove(conflictToken);
}
