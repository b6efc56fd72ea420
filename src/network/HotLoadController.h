#pragma once
// The hot-load check: a player who just started a game on this device is offered the older, more advanced game of
// the same server account, once per launch, when one of a few windows closes.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"
#include "network/GameProfileInfo.h"

namespace Dravik {

class ProfileInfo;
class WindowBase;

class HotLoadController : public Engine::Component {
    DESCRIBED(HotLoadController, Engine::Component)

public:
    using Offer =
        std::function<void(const GameProfileInfo& current, const GameProfileInfo& old, std::function<void()> loadOld)>;

    /// Subscribes the search and the offer. Once, after the first scene.
    static void Init();
    /// The search: the newest other profile above the reset level that holds a save.
    static Engine::Task<void> OnAddDataAsCurrent(ProfileInfo* info);
    /// The offer, when a window of `windows` closes and an older game was found.
    static void OnWindowClosed(WindowBase* window);
    static void LoadOldProfile();
    /// The profile's save with the latest date; null for a profile without saves.
    static const SaveInfo* ChooseSave(const GameProfileInfo& profile);
    /// Reads "dd.MM.yy H:mm" as seconds since the year 1; nullopt for other text.
    static std::optional<int64_t> ParseDate(const std::string& text);

    /// Replaces the offer window (tests); empty: the registered `UIHotLoad` is initialised.
    static inline Offer offer;

    static inline int32_t oldProfileID = -1;
    static inline std::optional<GameProfileInfo> oldProfile;
    static inline std::optional<GameProfileInfo> currentProfile;
    static HotLoadController* Instance() { return instance.Get(); }
    static void ResetStatics();

    /// The names of the window classes whose closing makes the offer.
    std::vector<std::string> windows;
    /// The check goes on only while the player's level is at most this.
    int32_t maxLevel = 10;

    void OnCreate() override;

private:
    static void Unsubscribe();
    static inline Engine::Ref<HotLoadController> instance;
    static inline int32_t _numRepeat = 0;
};

}  // namespace Dravik
