#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

/// The kitchen: the ticket board's places, front first, and one stove place per cook, by cook id.
class WorkshopView final : public Engine::Behaviour {
public:
    /// The board's places still in the scene.
    std::vector<Engine::Transform*> TicketPivots() const { return Alive(ticketPivots); }
    void SetTicketPivots(const std::vector<Engine::Transform*>& value) {
        ticketPivots.assign(value.begin(), value.end());
    }
    /// The board's rotation, given to every ticket flying to it.
    Engine::Quaternion BoardRotation() const;
    void SetBoard(Engine::Transform* value) { board = value; }
    /// The stove places still in the scene.
    std::vector<Engine::Transform*> WorkstationPivots() const { return Alive(workstationPivots); }
    void SetWorkstationPivots(const std::vector<Engine::Transform*>& value) {
        workstationPivots.assign(value.begin(), value.end());
    }

private:
    static std::vector<Engine::Transform*> Alive(const std::vector<Engine::Weak<Engine::Transform>>& list);

    Engine::Weak<Engine::Transform> board;
    std::vector<Engine::Weak<Engine::Transform>> ticketPivots;
    std::vector<Engine::Weak<Engine::Transform>> workstationPivots;
};
