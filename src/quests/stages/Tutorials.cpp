/*
 * Tracks which tutorials run and how often each was played, and ties both to saving and loading.
 * Begin lists a tutorial and raises its count, and Stop takes it off the list. The running list is
 * shared by all registries, while the counts belong to the current player's registry and pass
 * through Serialize and Deserialize. Update raises the frame event that polling steps listen to.
 */
#include "quests/stages/Tutorials.h"

#include <algorithm>

#include "base/Describe.h"
#include "core/json/JSONHelper.h"

namespace Dravik {

DESCRIBE(Tutorials)
void Tutorials::Describe(Engine::Type<Tutorials>& type) { DeclareNames(type.Info(), NameShort, NameFull); }

namespace {
const Engine::Key vetoKey("Tutorials");
}

void Tutorials::OnCreate() {
    // One veto and one load handler serve every registry: the running list is shared.
    Player::CanSave.Remove(vetoKey);
    Player::CanSave.Add(vetoKey, &Tutorials::BlockSave);
    Player::OnBeforeLoad.RemoveAll(vetoKey);
    Player::OnBeforeLoad.Add(vetoKey, &Tutorials::BeforeLoad);
    Player::OnAfterLoaded.RemoveAll(vetoKey);
    Player::OnAfterLoaded.Add(vetoKey, &Tutorials::AfterLoaded);
}

void Tutorials::Update() { OnUpdate.Raise(); }

void Tutorials::Begin(Tutorial& tutorial) {
    ActiveTutorials.emplace_back(&tutorial);
    const int count = PlayCount(&tutorial) + 1;
    // Stored before OnBegin, so a handler asking PlayCount sees this play included: the first play
    // reads 0 and stores 1. Without a current registry nothing is stored, yet handlers still get
    // 1.
    PlayeCountSet(tutorial, count);
    OnBegin.Raise(&tutorial, count);
}

void Tutorials::Stop(Tutorial& tutorial) {
    // References to destroyed tutorials are dropped in the same pass.
    std::erase_if(ActiveTutorials, [&](const Engine::Ref<Tutorial>& t) { return !t || t.Get() == &tutorial; });
    if (executeEvents) OnEnd.Raise(&tutorial, PlayCount(&tutorial));
}

bool Tutorials::IsPlaying(const Tutorial& tutorial) {
    return std::any_of(ActiveTutorials.begin(), ActiveTutorials.end(),
                       [&](const Engine::Ref<Tutorial>& t) { return t.Get() == &tutorial; });
}

int Tutorials::PlayCount(const Tutorial* tutorial) {
    Tutorials* own = Current();
    if (!tutorial || !own) return 0;
    const auto found = own->playCount.find(tutorial->SavegameKey);
    return found == own->playCount.end() ? 0 : found->second;
}

void Tutorials::PlayeCountSet(const Tutorial& tutorial, int count) {
    if (Tutorials* own = Current()) own->playCount[tutorial.SavegameKey] = count;
}

std::optional<std::string> Tutorials::BlockSave(bool& canSave) {
    std::string reason;
    // Walks from the latest started: with A begun before B the reason reads "TutorialsBlocked: B,
    // A". The flag is written just when something blocks, so a refusal set by another veto stands.
    for (size_t i = ActiveTutorials.size(); i-- > 0;) {
        Tutorial* tutorial = ActiveTutorials[i].Get();
        if (!tutorial || tutorial->IsWeak()) continue;
        reason += (reason.empty() ? "TutorialsBlocked: " : ", ") + tutorial->GetNode().Name();
    }
    if (reason.empty()) return std::nullopt;
    canSave = false;
    return reason;
}

bool Tutorials::IsOwnFirstLoad(const Dravik::Player* player) {
    return player && player->IsCurrent() && ownLoaded.Get() != player;
}

void Tutorials::AfterLoaded(Dravik::Player* player, bool) {
    if (player && player->IsCurrent()) ownLoaded = Engine::Ref<Dravik::Player>(player);
}

void Tutorials::BeforeLoad(Dravik::Player* player, bool) {
    if (IsOwnFirstLoad(player)) return;
    executeEvents = false;
    // Iterates over a copy, because stopping a tutorial can remove it from the shared list.
    const auto running = ActiveTutorials;
    for (size_t i = running.size(); i-- > 0;)
        if (Tutorial* tutorial = running[i].Get()) tutorial->Stop();
    executeEvents = true;
}

std::optional<JsonObject> Tutorials::Serialize() {
    JsonObject data;
    // Zero counts need no entry, as PlayCount answers 0 for a missing key.
    for (const auto& [key, count] : playCount)
        if (!key.empty() && count > 0) data.Set(key, count);
    return data;
}

void Tutorials::Deserialize(const JsonObject* data) {
    // Cleared before the null check, so a profile without this section does not inherit the
    // previous counts.
    playCount.clear();
    if (!data) return;
    for (const auto& [key, value] : *data)
        // A count past any play reads as none, with a warning: the next play adds one to it.
        playCount[key] = value.IsNumber() ? JSONHelper::GetLevel(data, key, 0) : 0;
}

}  // namespace Dravik
