/*
 * Keeps a row of entries in step with the deals model while the shop section is open. Enable
 * subscribes and draws, after which each refresh, finished transaction or change of balance runs
 * the full Synchronize. Entries are made on demand and reused, and they hold a deal only between a
 * binding and the next ClearModel. Disable unbinds them but keeps them for the next opening, while
 * Dispose lets them go.
 */
#include "monetization/shop/deals/ShopDailyDealsController.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/core/Exceptions.h"
#include "foundation/formatters/TimeFormatter.h"
#include "monetization/shop/deals/DailyDealsItemController.h"
#include "monetization/shop/deals/DailyDealsItemView.h"
#include "monetization/shop/deals/IDailyDealsItemModel.h"
#include "monetization/shop/deals/ShopDailyDealsView.h"

ShopDailyDealsController::ShopDailyDealsController(IDailyDealsModel& model) : model(model) {}

ShopDailyDealsController::~ShopDailyDealsController() {
    Dispose();
}

void ShopDailyDealsController::Enable() {
    // Makes a repeated Enable harmless: without it every handler would be subscribed twice.
    Disable();
    listening = true;
    model.OnProductsRefreshed().Add(this, &ShopDailyDealsController::Synchronize);
    model.OnTransactionFinished().Add(this, &ShopDailyDealsController::Synchronize);
    model.OnTimeLeftChanged().Add(this, &ShopDailyDealsController::HandleTimeLeftChanged);
    model.OnCurrencyChanged().Add(this, &ShopDailyDealsController::Synchronize);
    // Catches up with whatever changed while nothing was listening.
    Synchronize();
}

void ShopDailyDealsController::Disable() {
    // The deals may be rebuilt while the section is closed; the entries are bound again when it opens.
    for (auto& item : items)
        item->ClearModel();
    if (!listening)
        return;
    listening = false;
    model.OnProductsRefreshed().Remove(this, &ShopDailyDealsController::Synchronize);
    model.OnTransactionFinished().Remove(this, &ShopDailyDealsController::Synchronize);
    model.OnTimeLeftChanged().Remove(this, &ShopDailyDealsController::HandleTimeLeftChanged);
    model.OnCurrencyChanged().Remove(this, &ShopDailyDealsController::Synchronize);
}

// The entries only grow in number, and surplus ones are hidden. With 5 entries and 3 deals,
// entries 0 to 2 are bound and 3 and 4 are cleared and switched off.
void ShopDailyDealsController::Synchronize() {
    const auto& products = model.Products();
    // Without a view no entries can be made, but the existing ones are still bound again below.
    if (ShopDailyDealsView* target = view.Get()) {
        if (items.empty())
            items.reserve(products.size());
        while (items.size() < products.size()) {
            Engine::GameObject* made =
                Engine::Resources::Instantiate(target->EntryTemplate(), target->EntriesContainer());
            auto* entry = made != nullptr ? made->GetComponent<DailyDealsItemView>() : nullptr;
            if (entry == nullptr)
                throw Quorvane::InvalidOperationException("The template \"" + target->EntryTemplate() +
                                                          "\" has no DailyDealsItemView.");
            // The placement is handed over once, when the entry is made; later passes rebind only
            // the deal.
            items.push_back(std::make_unique<DailyDealsItemController>(*entry, model.RewardAdModel()));
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const bool shown = i < products.size();
        // The deals may have been rebuilt: no entry keeps a deal that is gone.
        items[i]->ClearModel();
        // The entry is switched on before its deal is bound, and a surplus one is switched off
        // with no deal.
        items[i]->SetActive(shown);
        if (shown)
            items[i]->SetupModel(*products[i]);
    }
    WriteTimeLeft();
}

void ShopDailyDealsController::WriteTimeLeft() {
    if (ShopDailyDealsView* target = view.Get()) {
        target->SetTimeLeft(refreshTime.Format(Quorvane::Formatters::TimeFormatter::Format(
            model.TimeLeftUntilRefresh(), TimeFormatterUnit::All)));
    }
}

// Disable comes first because it still needs the entries to unbind them. A second call finds no
// entries and no subscriptions, so the destructor can follow an explicit Dispose.
void ShopDailyDealsController::Dispose() {
    Disable();
    for (auto& item : items)
        item->Dispose();
    items.clear();
}
