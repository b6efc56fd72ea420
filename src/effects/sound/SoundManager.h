#pragma once
// The scene's sound and music service: the player's two switches, the music and the game-wide event sounds.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "base/Routine.h"
#include "core/types/TypeSerialized.h"
#include "engine/scene/Component.h"
#include "items/ItemEnums.h"

namespace Engine {
class Node;
class Object;
class Preferences;
}  // namespace Engine

namespace Dravik {

class Player;
class Sound;
class SoundObject;
class Storage;
class WindowBase;

/// One per scene: keeps the sound-effect and music switches in the preferences store, maps them onto the volumes
/// of two sound categories, plays the default music and cross-fades to a window's own, and plays the sounds of
/// item changes and storage upgrades. The static operations need a live manager; a store that cannot be written
/// is logged and the switch still applies for this run.
class SoundManager : public Engine::Component {
    DESCRIBED(SoundManager, Engine::Component)

public:
    struct ItemSound {
        DESCRIBED_STRUCT(ItemSound)

    public:
        int32_t id = 0;
        std::string soundID;
    };
    struct EntitySound {
        DESCRIBED_STRUCT(EntitySound)

    public:
        /// The integer id of the entity's definition.
        int32_t id = 0;
        std::string soundID;
    };
    struct WindowMusic {
        DESCRIBED_STRUCT(WindowMusic)

    public:
        TypeSerialized WindowType;
        std::string soundID;
    };

    /// Where the switches are kept; without a store they start on and are not remembered.
    static void UsePreferences(Engine::Preferences* store) { preferences = store; }

    static SoundManager* Instance() { return instance.Get(); }
    static bool sfx() { return sfxOn; }
    static bool music() { return musicOn; }

    static void ToggleSound(bool value);
    static void ToggleMusic(bool value);
    /// Stops any other music, restores the music category and plays the default music.
    static void PlayMusic();
    /// Fades the default music out; a second later the whole music category falls silent.
    static void StopMusic();
    static void MuffleMusic(float value);
    /// Silences the sound effects, or gives them back the player's setting; nothing without a manager.
    static void ForceMute(bool value);
    /// The playing, not paused objects of the music category.
    static std::vector<SoundObject*> GetCurrentMusic();
    static Sound* SoundCongrats();
    static Sound* SoundPurchase();

    /// Cross-fades over 0.5 s to the music of a sound id; an empty id means the default music.
    void ChangeMusic(std::string_view soundId = {});
    /// Plays every record of the table with the definition id at the entity's view, attached to it.
    static void PlayEntitySounds(const std::vector<EntitySound>& table, int32_t definitionId, Engine::Node* view);

    std::string sfxCategory = "SFX";
    std::string musicCategory = "Music";
    std::string congrats;
    std::string purchase;
    Engine::Ref<Sound> defaultMusicData;
    std::vector<ItemSound> soundsOnGet;
    std::vector<ItemSound> soundsOnSpend;
    std::vector<WindowMusic> windowsMusic;
    std::vector<EntitySound> soundsOnSelect;
    std::vector<EntitySound> soundsOnStart;
    std::vector<EntitySound> soundsOnEnd;
    std::vector<EntitySound> soundsOnCollect;
    std::vector<EntitySound> soundsOnMaxDrop;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    static void Save(std::string_view key, bool value);
    static Engine::Routine Silence();
    void OnItemUpdated(Player* player, int32_t itemId, double count, Engine::Node* source, DisplayType display,
                       bool last);
    void OnStorageUpdate(Storage* storage, Engine::Object* sender);
    void OnWindowOpened(WindowBase* window);
    void OnWindowClosed(WindowBase* window);
    const WindowMusic* MusicOf(const WindowBase& window) const;

    Engine::RoutineHandle silencing;

    static inline Engine::Ref<SoundManager> instance;
    static inline Engine::Preferences* preferences = nullptr;
    static inline bool sfxOn = true;
    static inline bool musicOn = true;
};

}  // namespace Dravik
