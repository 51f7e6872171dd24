/*
 * Collects waiting prompts and, on a trigger, opens one and forgets the rest.
 */
#include "ui/shell/PopupManagerModel.h"

#include <algorithm>

#include "ui/shell/IPopupModel.h"

void PopupManagerModel::RegisterPopup(IPopupModel* popup) {
    if (popup != nullptr)
        popups.push_back(popup);
}

void PopupManagerModel::TriggerPopups() {
    if (popups.empty() || (mayOpen && !mayOpen()))
        return;
    // Sorting a copy keeps `popups` in registration order; the sort is stable, so among priorities
    // 1, 5, 5 the first 5 wins.
    std::vector<IPopupModel*> candidates = popups;
    std::stable_sort(candidates.begin(), candidates.end(), [](const IPopupModel* a, const IPopupModel* b) {
        return a->Priority() > b->Priority();
    });
    // Every candidate is dropped, also when opening fails; the others must register again.
    try {
        candidates.front()->OpenPopup();
    } catch (...) {
        popups.clear();
        throw;
    }
    popups.clear();
}
