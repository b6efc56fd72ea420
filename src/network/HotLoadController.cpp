/*
 * Searches the logged-in user's server profiles for another game worth loading and offers it when
 * a listed window closes. OnAddDataAsCurrent fills the static oldProfile and currentProfile,
 * OnWindowClosed needs both to make the offer, and LoadOldProfile loads by the id the search
 * stored. OnCreate has to set the instance before the first search, since a search without one
 * unsubscribes both handlers. The statics last until ResetStatics.
 */
#include "network/HotLoadController.h"

#include <cstdio>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/clock/DateTime.h"
#include "core/queue/Delay.h"
#include "gui/GUIManager.h"
#include "gui/windows/WindowBase.h"
#include "network/ProfileController.h"
#include "network/ProfileDispatcher.h"
#include "network/ui/UIHotLoad.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(HotLoadController)

void HotLoadController::Describe(Engine::Type<HotLoadController>& type) {
    type.Field("windows", &HotLoadController::windows);
    type.Field("maxLevel", &HotLoadController::maxLevel);
}

namespace {
// Both subscriptions use this one key, which lets Unsubscribe remove them without keeping handles.
const Engine::Key kHotLoadOwner("HotLoadController");
}

void HotLoadController::OnCreate() { instance = Engine::Ref<HotLoadController>(this); }

void HotLoadController::Init() {
    ProfileDispatcher::OnAddDataAsCurrent.Add(
        kHotLoadOwner, [](ProfileInfo* info) { [[maybe_unused]] auto search = OnAddDataAsCurrent(info); });
    GUIManager::OnWindowClosed().Add(kHotLoadOwner, [](WindowBase* window) { OnWindowClosed(window); });
}

void HotLoadController::Unsubscribe() {
    ProfileDispatcher::OnAddDataAsCurrent.RemoveAll(kHotLoadOwner);
    GUIManager::OnWindowClosed().RemoveAll(kHotLoadOwner);
}

std::optional<int64_t> HotLoadController::ParseDate(const std::string& text) {
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, read = 0;
    // "%n" stores how many characters were read and does not count among the 5 results. Comparing
    // it with the length refuses trailing text: "01.02.24 9:05 PM" stops at 13 of 16 characters.
    if (text.size() < 12 ||
        std::sscanf(text.c_str(), "%2d.%2d.%2d %2d:%2d%n", &day, &month, &year, &hour, &minute, &read) != 5 ||
        static_cast<size_t>(read) != text.size())
        return std::nullopt;
    try {
        // Two-digit years belong to this century, so "24" is 2024. The division drops ticks to
        // whole seconds.
        return DateTime(2000 + year, month, day, hour, minute).Ticks() / DateTime::kTicksPerSecond;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

Engine::Task<void> HotLoadController::OnAddDataAsCurrent(ProfileInfo* info) {
    // The old count is compared, so calls that see 0 to 5 go on and the seventh ends here. Repeats
    // scheduled below use up the same count.
    if (_numRepeat++ >= 6) co_return;
    Player* player = Player::Current();
    if (!instance || !player || player->level() > instance->maxLevel) {
        Unsubscribe();
        co_return;
    }
    // Cleared before the wait, so a window that closes during the request finds nothing to offer
    // instead of the result of an earlier search.
    oldProfile.reset();
    const int32_t user = ProfileDispatcher::DravikUserId();
    auto list = co_await ProfileController::GetListProfiles(user);
    // A login as someone else came in between: the list, or its absence, is of a user no longer logged in, whose
    // check ends here; the login began a check of its own.
    if (ProfileDispatcher::DravikUserId() != user) co_return;
    if (!list) {
        Engine::Log::Error("[HotLoadController] GetListProfiles error.");
        co_return;
    }
    // A floor below every date ParseDate can return, so the first profile that qualifies is taken.
    int64_t newest = DateTime(1970, 1, 1).Ticks() / DateTime::kTicksPerSecond;
    const int32_t resetLevel = Player::Current() ? Player::Current()->ProfiledResetLevel : 4;
    for (const GameProfileInfo& profile : *list) {
        if (profile.id == ProfileDispatcher::DravikProfileId()) {
            // Kept before the level and save tests, because the current game is needed whatever
            // its state; the test after the loop looks at its saves.
            currentProfile = profile;
            continue;
        }
        // A game without a save cannot be loaded, so it is never offered.
        if (profile.level <= resetLevel || profile.saves.empty()) continue;
        const auto date = ParseDate(profile.datetime);
        if (!date) {
            Engine::Log::Error("Datetime parse error from " + profile.datetime);
            co_return;
        }
        // With equal dates the profile listed first stays.
        if (*date > newest) {
            newest = *date;
            oldProfile = profile;
        }
    }
    if (oldProfile) oldProfileID = oldProfile->id;
    // The offer needs a current game with a save, so while the server reports none the search is
    // repeated later, provided the same user is still logged in.
    if (!currentProfile || currentProfile->saves.empty()) {
        Delay::CallIn(
            [info, user] {
                if (ProfileDispatcher::DravikUserId() != user) return;
                [[maybe_unused]] auto again = OnAddDataAsCurrent(info);
            },
            10);
    }
}

void HotLoadController::OnWindowClosed(WindowBase* window) {
    if (!instance || !window || !oldProfile || !currentProfile || currentProfile->saves.empty()) return;
    for (const std::string& type : instance->windows) {
        if (type != window->GetType().Name()) continue;
        if (offer) {
            offer(*currentProfile, *oldProfile, [] { LoadOldProfile(); });
        } else if (GUIManager* gui = GUIManager::Instance()) {
            if (UIHotLoad* hotLoad = gui->GetWindow<UIHotLoad>())
                hotLoad->Init(*currentProfile, *oldProfile, [] { LoadOldProfile(); });
        }
        // One matching close ends the check: both handlers go, so neither a later close nor a new
        // record starts it again.
        Unsubscribe();
    }
}

void HotLoadController::LoadOldProfile() {
    // The id is -1 until a search has found a game, and then nothing is loaded.
    if (oldProfileID >= 1) ProfileDispatcher::Load(ProfileDispatcher::DravikUserId(), oldProfileID, 0, true);
}

const SaveInfo* HotLoadController::ChooseSave(const GameProfileInfo& profile) {
    const SaveInfo* chosen = nullptr;
    int64_t latest = 0;
    for (const SaveInfo& save : profile.saves) {
        // An unreadable date counts as 0, so a save with a readable date beats it. The test for no
        // choice yet still takes the first save when no date can be read.
        const int64_t date = ParseDate(save.datetime).value_or(0);
        if (!chosen || date > latest) {
            chosen = &save;
            latest = date;
        }
    }
    return chosen;
}

void HotLoadController::ResetStatics() {
    Unsubscribe();
    offer = nullptr;
    oldProfileID = -1;
    oldProfile.reset();
    currentProfile.reset();
    instance = {};
    _numRepeat = 0;
}

}  // namespace Dravik
