/*
 * Turns item, storage and window events into sounds and keeps the effects and music switches in
 * step with the stored preferences. `OnStart` sets `instance`, applies both switches and
 * subscribes to the events; toggling and music control go through `instance`, so it must run
 * before them. A default track plays while music is on, `ChangeMusic` cross-fades to a window's
 * own track, and closing that window fades back. Switching music off stops the default track first
 * and mutes the whole category afterwards.
 */
#include "effects/sound/SoundManager.h"

#include <algorithm>
#include <exception>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/scene/Node.h"
#include "gui/windows/WindowBase.h"
#include "items/PlayerItems.h"
#include "items/storage/Storage.h"
#include "platform/Preferences.h"
#include "player/Player.h"
#include "visuals/sound/Sound.h"
#include "visuals/sound/SoundObject.h"

namespace Dravik {

DESCRIBE(SoundManager)
DESCRIBE_NESTED(SoundManager::ItemSound, SoundManagerItemSound)
DESCRIBE_NESTED(SoundManager::EntitySound, SoundManagerEntitySound)
DESCRIBE_NESTED(SoundManager::WindowMusic, SoundManagerWindowMusic)

void SoundManager::ItemSound::Describe(Engine::Type<ItemSound>& type) {
    type.Field("id", &ItemSound::id);
    type.Field("soundID", &ItemSound::soundID);
}

void SoundManager::EntitySound::Describe(Engine::Type<EntitySound>& type) {
    type.Field("id", &EntitySound::id);
    type.Field("soundID", &EntitySound::soundID);
}

void SoundManager::WindowMusic::Describe(Engine::Type<WindowMusic>& type) {
    type.Field("WindowType", &WindowMusic::WindowType);
    type.Field("soundID", &WindowMusic::soundID);
}

void SoundManager::Describe(Engine::Type<SoundManager>& type) {
    type.Field("sfxCategory", &SoundManager::sfxCategory);
    type.Field("musicCategory", &SoundManager::musicCategory);
    type.Field("congrats", &SoundManager::congrats);
    type.Field("purchase", &SoundManager::purchase);
    type.Field("soundsOnGet", &SoundManager::soundsOnGet);
    type.Field("soundsOnSpend", &SoundManager::soundsOnSpend);
    type.Field("windowsMusic", &SoundManager::windowsMusic);
    type.Field("soundsOnSelect", &SoundManager::soundsOnSelect);
    type.Field("soundsOnStart", &SoundManager::soundsOnStart);
    type.Field("soundsOnEnd", &SoundManager::soundsOnEnd);
    type.Field("soundsOnCollect", &SoundManager::soundsOnCollect);
    type.Field("soundsOnMaxDrop", &SoundManager::soundsOnMaxDrop);
}

namespace {
constexpr float kCrossFade = 0.5f;
constexpr double kSilenceDelay = 1;

// The first entry whose settings carry the name decides the result: if it is not a `Sound`, the
// cast gives null and later entries are not tried.
Sound* FirstOfCategory(const std::string& name) {
    SoundDatabase* table = SoundDatabase::Instance();
    if (!table) return nullptr;
    for (DatabaseEntry* entry : table->Entries()) {
        const DatabaseSettings* group = table->GetSettings(entry);
        if (group && group->Name == name) return dynamic_cast<Sound*>(entry);
    }
    return nullptr;
}
}  // namespace

void SoundManager::OnStart() {
    // Set first, because `ToggleSound` and `ToggleMusic` below read it.
    instance = this;
    if (!defaultMusicData) defaultMusicData = FirstOfCategory(musicCategory);
    if (preferences) {
        // A missing switch is stored as 1, so both start out on. When read back, only exactly 1
        // means on, and without preferences both count as on.
        for (const std::string* key : {&sfxCategory, &musicCategory})
            if (!preferences->Has(*key)) preferences->SetInt(*key, 1);
    }
    const bool sfxValue = !preferences || preferences->GetInt(sfxCategory, 1) == 1;
    const bool musicValue = !preferences || preferences->GetInt(musicCategory, 1) == 1;
    ToggleSound(sfxValue);
    ToggleMusic(musicValue);
    PlayerItems::ItemUpdatedEventEndGlobal.Add(this, &SoundManager::OnItemUpdated);
    Storage::OnStorageUpdate.Add(this, &SoundManager::OnStorageUpdate);
    WindowBase::OnOpened.Add(this, &SoundManager::OnWindowOpened);
    WindowBase::OnClosed.Add(this, &SoundManager::OnWindowClosed);
}

void SoundManager::OnDestroy() {
    PlayerItems::ItemUpdatedEventEndGlobal.RemoveAll(this);
    Storage::OnStorageUpdate.RemoveAll(this);
    WindowBase::OnOpened.RemoveAll(this);
    WindowBase::OnClosed.RemoveAll(this);
    // Cleared only by its owner, so a manager destroyed after another has started does not unset
    // the newer one.
    if (instance.Get() == this) instance = nullptr;
}

void SoundManager::Save(std::string_view key, bool value) {
    if (!preferences) return;
    preferences->SetInt(key, value ? 1 : 0);
    // A failed write is logged and goes no further; the switch still holds for the running
    // session.
    try {
        preferences->Flush();
    } catch (const std::exception& e) {
        Engine::Log::Error("The sound switches could not be saved: {}", e.what());
    }
}

void SoundManager::ToggleSound(bool value) {
    sfxOn = value;
    Sound::SetCategoryVolume(instance->sfxCategory, value ? 1.0f : 0.0f);
    Save(instance->sfxCategory, value);
}

void SoundManager::ToggleMusic(bool value) {
    musicOn = value;
    if (value)
        PlayMusic();
    else
        StopMusic();
    Save(instance->musicCategory, value);
}

void SoundManager::PlayMusic() {
    SoundManager& manager = *instance;
    // A `Silence` still waiting from a recent `StopMusic` would mute the music that is being
    // started here.
    manager.StopRoutine(manager.silencing);
    // A window's track left over from before the music was switched off would otherwise play along.
    for (SoundObject* object : Sound::GetPlayingSoundObjectsInCategory(manager.musicCategory))
        if (object->sound.Get() != manager.defaultMusicData.Get()) object->Stop(-1);
    Sound::SetCategoryVolume(manager.musicCategory, 1);
    if (manager.defaultMusicData) manager.defaultMusicData->PlayInFront(1);
}

void SoundManager::StopMusic() {
    SoundManager& manager = *instance;
    if (manager.defaultMusicData) manager.defaultMusicData->Stop(-1);
    manager.StopRoutine(manager.silencing);
    // The routine runs on this node, so when the node is inactive the category is muted at once
    // instead of after the delay.
    if (!manager.GetNode().ActiveInHierarchy()) {
        Sound::SetCategoryVolume(manager.musicCategory, 0);
        return;
    }
    manager.silencing = manager.StartRoutine(Silence());
}

Engine::Routine SoundManager::Silence() {
    co_await Engine::Seconds(kSilenceDelay);
    // The manager may have been destroyed during the wait, so `instance` is tested again.
    if (instance) Sound::SetCategoryVolume(instance->musicCategory, 0);
}

void SoundManager::MuffleMusic(float value) {
    // Only the upper end is limited: 1.5 becomes 1, while 0.4 passes unchanged.
    Sound::SetCategoryVolume(instance->musicCategory, std::min(value, 1.0f));
}

void SoundManager::ForceMute(bool value) {
    if (!instance) return;
    // Lifting the mute restores full volume only if the player's switch is on: `false` with
    // `sfxOn` false still gives 0. Neither the switch nor its saved value is touched.
    Sound::SetCategoryVolume(instance->sfxCategory, value || !sfxOn ? 0.0f : 1.0f);
}

std::vector<SoundObject*> SoundManager::GetCurrentMusic() {
    return Sound::GetPlayingSoundObjectsInCategory(instance->musicCategory);
}

Sound* SoundManager::SoundCongrats() { return Sound::GetAudioItem(instance->congrats); }

Sound* SoundManager::SoundPurchase() { return Sound::GetAudioItem(instance->purchase); }

void SoundManager::ChangeMusic(std::string_view soundId) {
    // A request made while music is off is dropped, not remembered; switching music on starts the
    // default track.
    if (!musicOn) return;
    std::string id(soundId);
    // An empty id asks for the default track, and without one the current music is left alone.
    if (id.empty()) {
        if (!defaultMusicData) return;
        id = defaultMusicData->Name();
    }
    Sound* entry = Sound::GetAudioItem(id);
    if (!entry) return;
    // A track that is already sounding is reused, so asking for it twice does not lay a second
    // copy over the first.
    const std::vector<SoundObject*> playing = entry->GetPlayingSoundObjects();
    SoundObject* target = playing.empty() ? Sound::Play(id, 1, 0, 0) : playing.front();
    if (!target) return;
    // Fading in also clears a pending stop, so a track on its way out keeps playing.
    target->FadeIn(kCrossFade);
    // The others fade out over the same 0.5 s. They are compared by sound, not by object, so the
    // chosen track is spared.
    for (SoundObject* other : GetCurrentMusic())
        if (other->sound.Get() != target->sound.Get()) other->Stop(kCrossFade);
}

void SoundManager::PlayEntitySounds(const std::vector<EntitySound>& table, int32_t definitionId, Engine::Node* view) {
    if (!view) return;
    // Each matching record plays, so two records for one id sound together, placed at the view.
    for (const EntitySound& record : table)
        if (record.id == definitionId) Sound::Play(record.soundID, view->WorldPosition(), view, 1);
}

void SoundManager::OnItemUpdated(Player* player, int32_t itemId, double count, Engine::Node*, DisplayType display,
                                 bool) {
    // Changes to other players, or before a successful load, make no sound, so filling in a
    // player's items while loading stays silent.
    if (!sfxOn || !player || player != Player::Current() || !player->IsLoadedSuccessfully()) return;
    if (display == DisplayType::Hidden || count == 0) return;
    // The sign picks the table: a count of 5 searches `soundsOnGet`, a count of -3 searches
    // `soundsOnSpend`.
    for (const ItemSound& record : count > 0 ? soundsOnGet : soundsOnSpend)
        if (record.id == itemId) Sound::Play(record.soundID);
}

void SoundManager::OnStorageUpdate(Storage*, Engine::Object*) { Sound::Play(congrats); }

const SoundManager::WindowMusic* SoundManager::MusicOf(const WindowBase& window) const {
    // Types must match exactly, so a window derived from a listed type has no music of its own.
    // The first matching record wins.
    for (const WindowMusic& record : windowsMusic)
        if (record.WindowType.Type() == &window.GetType()) return &record;
    return nullptr;
}

void SoundManager::OnWindowOpened(WindowBase* window) {
    if (const WindowMusic* record = window ? MusicOf(*window) : nullptr) ChangeMusic(record->soundID);
}

void SoundManager::OnWindowClosed(WindowBase* window) {
    // Windows without a track of their own leave the music as it is when they close.
    if (window && MusicOf(*window)) ChangeMusic();
}

}  // namespace Dravik
