// Saving, autosave, pause and quit of Player.
#include <exception>

#include "base/Log.h"
#include "core/clock/Clocks.h"
#include "core/queue/GCF.h"
#include "core/scene/SceneData.h"
#include "platform/services/Alert.h"
#include "player/Player.h"
#include "player/storage/PlayerProfile.h"
#include "player/storage/SaveTime.h"

namespace Dravik {

namespace {
// One message per run of failures: the next successful save lets a new failure be shown again.
bool writeFailureShown = false;

// Logs each failure, then stops before the alert while the flag is up: three failed autosaves in a
// row give three log lines and one alert.
void ReportWriteFailure(const std::exception& e) {
    Engine::Log::Error(std::string("The game could not be saved: ") + e.what());
    if (writeFailureShown) return;
    writeFailureShown = true;
    Engine::Alert::Show("Mendwick could not save",
                        std::string("Your progress could not be written to the disk. The game keeps running and "
                                    "tries again at the next save.\n\n") +
                            e.what());
}
}  // namespace

// Turns an exception from Save into a reported false. True means that nothing was thrown, which
// includes the cases where Save returned early without writing: not the current player, not
// loaded, or vetoed.
bool Player::TrySave(bool forced) {
    try {
        Save(forced);
        return true;
    } catch (const std::exception& e) {
        ReportWriteFailure(e);
        return false;
    }
}

void Player::Save(bool forced) {
    if (!IsCurrent()) return;
    if (LoadingPhase != LoadPhase::Success) {
        if (!LastLoadError.empty())
            Engine::Log::Error("Can't save. There were errors during loading:\n" + LastLoadError);
        return;
    }
    // A handler refuses by setting canSave to false. The remaining handlers still run after a
    // refusal, and the loop walks a copy so that a handler may change the subscriptions. A forced
    // save skips the vetoes.
    if (!forced && !CanSave.Empty()) {
        bool canSave = true;
        for (const auto& [owner, veto] : std::vector(CanSave.handlers))
            if (veto) (void)veto(canSave);
        if (!canSave) return;
    }
    const std::string* sceneKey = SceneData::GetKey();
    JsonObject meta;
    for (const auto& ref : std::vector(components)) {
        if (!ref) continue;
        // The result is ignored on purpose: a component that may not save, or whose serialization
        // fails, does not hold back the sections of the others.
        SaveComponentSections(*ref, sceneKey);
        meta.Set(ref->GetNameShort(), static_cast<int64_t>(ref->GetSerializationSystem()));
    }
    // Must come before "days" is written below: with DaysPlayed at 4, the save that meets the date
    // change stores 5.
    if (IsTimeReachedNow(DateChangeHour)) {
        ++DaysPlayed;
        OnDaysPlayedChanged.Raise(this);
    }
    param.Set("lvl", std::to_string(levelValue));
    param.Set("days", std::to_string(DaysPlayed));
    param.Set("time", std::to_string(Clocks::totalTimeInGame()));
    param.Set("last", SaveTime::Encode(Clocks::DateTimeNow()));
    param.Set("nick", nickName);
    param.Set("avatar", avatar);
    if (Active() == this) IsDateChanged = false;
    param.Set("imei", IMEI());
    param.Set("sno", std::to_string(sessionNumber));
    param.Set("ver", VersionSaving.ToString());
    LoadedSerializationVersion = LatestSerializationVersion;
    param.Set("sver", std::to_string(static_cast<int>(LatestSerializationVersion)));
    param.Set("smeta", meta.ToJson());
    // If this throws, the lines below are skipped: LastSaveUpdated keeps its old time and neither
    // event is raised.
    StoreProfile();
    LastSaveUpdated = Clocks::DateTimeNow();
    // Both events are raised before either error is logged, so a failing OnSaved handler still
    // lets OnPlayerSaved go out.
    auto saved = OnSaved.TryRaise(this);
    auto playerSaved = OnPlayerSaved.TryRaise(param);
    if (saved) Engine::Log::Error("error while OnSaved event execute " + *saved);
    if (playerSaved) Engine::Log::Error("error while OnPlayerSaved event execute " + *playerSaved);
    GCF::Collect();
}

// Hands the whole of param to the profile loader and runs the routine it may return. An exception
// leaves before the flag is reset, so the run of failures goes on and no second alert appears.
void Player::StoreProfile() {
    if (PlayerProfile* loader = CurrentProfileLoader()) {
        std::optional<Engine::Routine> writing = loader->Save(param);
        if (writing) StartRoutine(std::move(*writing));
    }
    writeFailureShown = false;
}

// Updates param without storing it. A MultiScene component with key "items" in scene "town" fills
// "items" and "items_town"; without a scene key just "items" is written. If Serialize throws, the
// earlier text of the section stays in param.
bool Player::SaveComponentSections(PlayerStoredBase& component, const std::string* sceneKey) {
    if (!component.CanSave()) return false;
    try {
        const std::string key = component.GetNameShort();
        WriteSection(key, component.Serialize());
        if (sceneKey && component.GetSerializationSystem() == PlayerStoredBase::SerializationSystem::MultiScene)
            WriteSection(key + "_" + *sceneKey, component.SerializeScene());
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Error("Attention! Serialization error in " + component.GetNameFull() + " " + e.what() + "\n");
        return false;
    }
}

// An absent section blanks a key that exists, which loading treats as no data, and adds nothing
// for a key that does not.
void Player::WriteSection(const std::string& key, const std::optional<JsonObject>& section) {
    if (section)
        param.Set(key, section->ToJson());
    else if (param.Has(key))
        param.Set(key, std::string());
}

void Player::SaveComponent(PlayerStoredBase& component) {
    // Before a successful load the save holds nothing of this run, and a visited player has no loader: writing
    // then would replace the stored progress with an empty or half-loaded one.
    if (!IsCurrent() || LoadingPhase != LoadPhase::Success) return;
    // Refreshes this component's sections alone, yet StoreProfile writes all of param, so the
    // other sections go out as they last stood there. The CanSave vetoes are not asked.
    if (!SaveComponentSections(component, SceneData::GetKey())) return;
    StoreProfile();
    param.Set("last", SaveTime::Encode(Clocks::DateTimeNow()));
    LastSaveUpdated = Clocks::DateTimeNow();
}

// Asks the same handlers as Save, last in the list first, and collects their texts; canSave is
// ignored here, so a refusal without a reason is not listed. Reasons "Battle" then "Trade" give
// "Save Blockers: ", "Trade" and "Battle" on three lines.
std::string Player::GetSaveBlockerList() const {
    std::string result;
    for (auto it = CanSave.handlers.rbegin(); it != CanSave.handlers.rend(); ++it) {
        bool canSave = true;
        if (!it->second) continue;
        std::optional<std::string> reason = it->second(canSave);
        if (!reason || reason->empty()) continue;
        if (result.empty()) result = "Save Blockers: ";
        result += "\n" + *reason;
    }
    return result;
}

void Player::Unload() {
    if (LoadingPhase == LoadPhase::NotLoaded) return;
    for (const auto& ref : std::vector(components)) {
        if (ref) Engine::Guard("stored component unload", [&] { ref->Unload(); });
    }
    // Set before the event, so a save attempted by an OnUnload handler returns without writing,
    // and a second Unload does nothing.
    LoadingPhase = LoadPhase::NotLoaded;
    OnUnload.Raise(this);
}

void Player::Delete() {
    if (PlayerProfile* loader = CurrentProfileLoader()) {
        std::optional<Engine::Routine> deleting = loader->Delete();
        if (deleting) StartRoutine(std::move(*deleting));
    }
}

void Player::DeleteFull() { PlayerProfileLocal::DeleteAllPreferences(); }

void Player::ResetQuitFlag() {
    isQuitting = false;
    param.Clear();
    loadingParams = nullptr;
    loadingOwner = nullptr;
}

void Player::AutosaveBegin() {
    if (!IsCurrent() || !IsActiveAndEnabled()) return;
    // Without this, a repeated call would leave two autosave loops running.
    StopRoutine(autosave);
    autosave = StartRoutine(Autosave());
}

void Player::AutosaveStop() {
    if (IsCurrent()) StopRoutine(autosave);
}

// The interval is read anew on each turn, so a changed AutosaveInterval applies from the next
// wait. TrySave keeps a failed write from ending the loop.
Engine::Routine Player::Autosave() {
    {
        Engine::NextFrame frame;
        co_await frame;
    }
    for (;;) {
        Engine::Seconds interval(AutosaveInterval);
        co_await interval;
        TrySave(false);
    }
}

void Player::OnPaused(bool paused) {
    TrySave(false);
    if (!IsCurrent()) return;
    if (paused) {
        pauseTime = Clocks::UnixTime();
        AutosaveStop();
        return;
    }
    AutosaveBegin();
    // Paused at 1000, a return at 1180 continues the session and one at 1181 starts a new one. The
    // save above has already run, so the new number reaches param with the next Save.
    if (pauseTime > 0 && LoadingPhase == LoadPhase::Success && Clocks::UnixTime() - pauseTime > 180) {
        pauseTime = Clocks::UnixTime();
        ++sessionNumber;
        OnNewSession.Raise(this);
    }
}

// Save first: Unload resets LoadingPhase, after which Save would return without writing. The save
// is not forced, so a veto still holds here.
void Player::OnQuit() {
    isQuitting = true;
    TrySave(false);
    Unload();
}

}  // namespace Dravik
