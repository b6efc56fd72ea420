/*
 * Stores the values of one user's record and tests it against the dispatcher's user id.
 */
#include "network/ProfileInfo.h"

#include "network/ProfileDispatcher.h"
#include "player/Player.h"

namespace Dravik {

ProfileInfo::ProfileInfo(int32_t id, std::string name, std::string photoUrl, int32_t activeProfileID,
                         std::string datetime, std::string lang, int32_t level)
    : activeProfileID(activeProfileID),
      name(std::move(name)),
      lang(std::move(lang)),
      level(level),
      datetime(std::move(datetime)),
      id_(id),
      __photoUrl(std::move(photoUrl)) {}

// Compared anew on each call, so a change of the dispatcher's user id needs no update of the
// records.
bool ProfileInfo::IsCurrent() const { return id_ == ProfileDispatcher::DravikUserId(); }

}  // namespace Dravik
