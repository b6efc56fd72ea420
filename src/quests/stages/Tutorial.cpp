/*
 * Adds an automatic start, play counting and global begin and end events to the base sequence
 * runner. Enabling subscribes to the player's loaded event and lists the tutorial in Existing; the
 * load handler then applies the start rule, and disabling undoes both. The base class's Begin and
 * Stop reach the Tutorials registry through the OnBegin and OnStop overrides.
 */
#include "quests/stages/Tutorial.h"

#include <algorithm>

#include "base/Describe.h"
#include "player/Player.h"
#include "quests/stages/Tutorials.h"

namespace Dravik {

using TutorialAutoStart = Tutorial::AutoStartType;
DESCRIBE_ENUM(TutorialAutoStart, {"None", 0}, {"EveryTime", 1}, {"Once", 2})

DESCRIBE(Tutorial)
void Tutorial::Describe(Engine::Type<Tutorial>& type) {
    type.Field("SavegameKey", &Tutorial::SavegameKey);
    type.Field("AutoStart", &Tutorial::AutoStart);
}

void Tutorial::SetWeak(bool value) {
    // The old isWeak must still be in place here: turning weak in mid-play takes one play off the
    // count, turning back adds it again.
    if (value != isWeak && Tutorials::IsPlaying(*this))
        Tutorials::PlayeCountSet(*this, Tutorials::PlayCount(this) + (value ? -1 : 1));
    isWeak = value;
}

bool Tutorial::IsPlaying() const { return isPlaying || Tutorials::IsPlaying(*this); }

void Tutorial::TryBegin() {
    if (!IsPlaying()) OnLoad(Player::Current(), false);
}

void Tutorial::OnEnable() {
    Player::OnAfterLoaded.Add(this, &Tutorial::OnLoad);
    Existing.emplace_back(this);
    TutorialBase::OnEnable();
}

void Tutorial::OnDisable() {
    Player::OnAfterLoaded.Remove(this, &Tutorial::OnLoad);
    std::erase_if(Existing, [this](const Engine::Ref<Tutorial>& t) { return !t || t.Get() == this; });
}

void Tutorial::OnLoad(Player* player, bool) {
    if (!player || player != Player::Current()) return;
    // Once starts at a play count of 0; from 1 on it stays idle.
    if (AutoStart == AutoStartType::EveryTime || (AutoStart == AutoStartType::Once && Tutorials::PlayCount(this) == 0))
        Begin();
}

void Tutorial::OnBegin() {
    OnGlobalTutorialBegin.Raise(SavegameKey);
    Tutorials::Begin(*this);
    TutorialBase::OnBegin();
}

void Tutorial::OnStop() {
    OnGlobalTutorialEnd.Raise(SavegameKey);
    Tutorials::Stop(*this);
    TutorialBase::OnStop();
}

}  // namespace Dravik
