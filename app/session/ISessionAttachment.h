#pragma once

#include <functional>
#include <memory>

class ICoroutineRunner;
class IMapManager;
class ISagaMapManager;
class IStageManagerModel;
class PersistentUIView;
class UIManager;

/// Something the maker of a session attaches to it from outside the game (the player of the in-process
/// tests); the shipped game attaches nothing. The session makes it once its stage models and the saga
/// map exist, hands it the routine host, tells it each map that becomes active and disposes it before
/// the stage models it was given go.
class ISessionAttachment {
public:
    /// What the session hands its attachment when making it; each outlives the attachment's Dispose.
    struct Parts {
        IStageManagerModel& stageManager;
        ISagaMapManager& sagaMap;
        PersistentUIView* persistentUI;
        UIManager* uiManager;
    };
    using Factory = std::function<std::unique_ptr<ISessionAttachment>(const Parts&)>;

    virtual ~ISessionAttachment() = default;
    virtual void Initialize(ICoroutineRunner& runner) = 0;
    virtual void UpdateActiveMap(IMapManager& mapManager) = 0;
    virtual void Dispose() = 0;
};
