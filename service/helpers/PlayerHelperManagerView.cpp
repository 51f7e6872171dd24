/*
 * Places and shows the hand, or hides it; both calls do nothing when there is no hand to get.
 */
#include "service/helpers/PlayerHelperManagerView.h"

void PlayerHelperManagerView::DisplayHelper(Engine::Vector3 position) {
    if (TutorialHand* hand = tutorialHand.Get()) {
        hand->PlacePointer(position + Engine::Vector3::Up());
        hand->Show();
    }
}

void PlayerHelperManagerView::HideHelper() {
    if (TutorialHand* hand = tutorialHand.Get())
        hand->Hide();
}
