/*
 * Relays each message to the event's subscribers, without applying `verticalOffset` itself.
 */
#include "ui/shell/ToastModel.h"

void ToastModel::ShowLocalizedMessage(const Engine::Vector3& position, const std::string& term) {
    showLocalizedMessage.Invoke(position, term);
}
