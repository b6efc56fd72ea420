#pragma once
// Components through which scene content plays sounds: on start, enable and disable, from animation events, and
// one at a time per object.
#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/script/ScriptGraph.h"
#include "visuals/sound/SoundHandle.h"

namespace Engine {
class SoundPlayback;
class SoundSource;
}  // namespace Engine

namespace Dravik {

/// Plays its sound, attached to its object, when the object starts, is enabled or is disabled, and can fade it out
/// when disabled.
class PlaySoundOnStart : public Engine::Component {
    DESCRIBED(PlaySoundOnStart, Engine::Component)

public:
    void Play();

    std::string audioID;
    bool PlayOnStart = false;
    bool PlayOnEnable = false;
    bool PlayOnDisable = false;
    bool StopOnDisable = false;
    /// The play last started.
    SoundHandle sound;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Plays a track in front of the listener when its object starts, past the music switch.
class PlayMusicOnStart : public Engine::Component {
    DESCRIBED(PlayMusicOnStart, Engine::Component)

public:
    std::string audioID;

protected:
    void OnStart() override;
};

/// Receives animation events that play a sound where the object stands.
class PlaySoundMechanim : public Engine::Component {
    DESCRIBED(PlaySoundMechanim, Engine::Component)

public:
    void Play(const std::string& id) { PlaySound(id); }
    void PlaySound(const std::string& id);
};

/// Receives animation events that play a clip, named by its path ("sounds/door"), on the object's own sound
/// source, each to its end over the ones before: a clip that starts while another plays takes a voice beside it.
class PlaySoundMechanimDirect : public Engine::Component {
    DESCRIBED(PlaySoundMechanimDirect, Engine::Component)

public:
    static constexpr size_t MaxVoices = 4;

    void Play(const std::string& clip);

    /// The object's source; found on the object when not given. The extra voices copy its settings.
    Engine::Ref<Engine::SoundSource> source;

private:
    std::vector<Engine::Ref<Engine::SoundSource>> voices;
};

/// Plays one sound at a time for its object; a new one stops the one before unless overlapping is allowed.
class SoundEventHandler : public Engine::Component {
    DESCRIBED(SoundEventHandler, Engine::Component)

public:
    void playSound(const std::string& id);
    /// Stops the held sound with a fade of the seconds, or its own fade for 0 or less.
    void stopSound(float fade);
    void stopPermanent(float fade) { stopSound(fade); }
    void OnSoundEnded(Engine::SoundPlayback& finished);

    SoundHandle player;
    bool preventOverlap = true;
    bool remainOnDestroy = false;

protected:
    void OnDestroy() override;
};

/// A step of a visual script that plays a sound entry where the graph's agent stands; with `Wait` it ends when
/// the sound has ended. An id that names no entry plays nothing and succeeds.
class SoundPlay : public Engine::ScriptTask {
    DESCRIBED(SoundPlay, Engine::ScriptTask)

public:
    Engine::TaskStatus Execute(Engine::ScriptGraph& graph) override;
    Engine::TaskStatus Update(Engine::ScriptGraph& graph) override;
    std::string Info() const override;

    int32_t Sound = 0;
    bool Wait = false;
    /// The play started, empty once it has ended.
    SoundHandle audioPlaying;
};

}  // namespace Dravik
