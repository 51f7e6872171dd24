#pragma once

#include <concepts>
#include <string>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "ui/shell/IToastModel.h"

/// The toast channel: relays each message to whoever shows it.
class ToastModel final : public IToastModel {
public:
    /// How far above a point of the world its toasts appear.
    static inline const Engine::Vector3 verticalOffset = Engine::Vector3::Up() * 2.6f;

    Engine::Event<const Engine::Vector3&, const std::string&>& OnShowLocalizedMessage() override {
        return showLocalizedMessage;
    }
    /// Raises OnShowLocalizedMessage with the point and the term.
    void ShowLocalizedMessage(const Engine::Vector3& position, const std::string& term) override;

    /// Where a toast about the world point appears.
    static Engine::Vector3 GetToastPosition(const Engine::Vector3& position) {
        return position + verticalOffset;
    }
    /// Where a toast about an order or a table appears: above its world position.
    template <class TPositioned>
    requires requires(const TPositioned& p) {
        { p.Position() } -> std::convertible_to<Engine::Vector3>;
    }
    static Engine::Vector3 GetToastPosition(const TPositioned& positioned) {
        return GetToastPosition(Engine::Vector3(positioned.Position()));
    }

private:
    Engine::Event<const Engine::Vector3&, const std::string&> showLocalizedMessage;
};
