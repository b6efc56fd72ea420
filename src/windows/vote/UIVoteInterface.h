#pragma once
// The window that asks the player, at most once a game day, to rate the game in its store.
#include <cstdint>
#include <functional>

#include "base/Json.h"
#include "base/Ref.h"
#include "gui/windows/WindowBase.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Dravik {

class Player;

/// Asks for a rating once the player has come far enough (a level, the experience within it, a number of
/// sessions), checked on each experience gain and at most once a game day. Its three ways out: rate (the store page
/// opens and it never asks again), report a problem, or close. Only the rate button records a vote: closing in any
/// other way, the back key included, leaves the player free to be asked again on a later day. Its state is the
/// profile's section "vote"; a missing or unreadable one reads as never asked.
class UIVoteInterface : public WindowBase {
    DESCRIBED(UIVoteInterface, WindowBase)

public:
    static constexpr const char* SaveKey = "vote";
    using VoteAction = std::function<void()>;

    /// Queues the opening for when no window is open and the interface is not restricted.
    static void Show(VoteAction onVote);
    /// Checks the gates and queues the opening five seconds later.
    void ShowVoteInterface();
    bool IsVoteAvailable() const;
    /// Opens the window with the rating path armed.
    void LoadData(VoteAction onVote);

    Engine::JsonValue Serialize(Player& player) const;
    void Deserialize(Player& player, const Engine::JsonValue* section);

    void Vote();
    void Report();
    void Dismiss();

    void Initialize() override;

    static inline bool didVote = false;
    static inline bool shownToday = false;
    static inline int32_t showCount = 0;

    int32_t minSession = -1;
    int32_t minLevel = 6;
    int32_t minExperience = 20;
    int32_t maxShowCount = -1;

protected:
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void ItemUpdate(int32_t id, double count);
    void Subscribe(bool on);

    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> reportButton;
    Engine::Ref<Engine::Button> voteButton;
    Engine::Ref<Engine::Text> hintText;
    /// What the vote button does once the window is gone; armed by LoadData.
    VoteAction onVote;
    /// What closing does: set only while the vote button closes the window.
    VoteAction onClose;
    Engine::Ref<Player> subscribedTo;
};

}  // namespace Dravik
