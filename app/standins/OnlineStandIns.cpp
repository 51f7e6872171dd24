/*
 * Builds a session time model that only journals its making and initialising; the factory ignores
 * its arguments, and callers reach the file-local class through ISessionTimeModel.
 */
#include "app/standins/OnlineStandIns.h"

namespace StandIns {

namespace {

class SessionTimeModel final : public ISessionTimeModel {
public:
    SessionTimeModel() { StartupJournal::Record("SessionTimeModel"); }
    void Initialize() override { StartupJournal::Record("SessionTimeModel.Initialize"); }
};

}  // namespace

std::unique_ptr<ISessionTimeModel> SessionTimeModelFactory::Create(IAnalytics&, ICoroutineRunner*,
                                                                   IPersistence&) {
    return std::make_unique<SessionTimeModel>();
}

}  // namespace StandIns
