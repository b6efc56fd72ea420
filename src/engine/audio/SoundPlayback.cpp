/*
 * Runs one sound on a node of its own: it starts the sources, works out fades from the audio clock
 * and gives the node up when the sound is over. PlayScheduled resets the fade and puts the object
 * in the live list. While it is live, Update has to be called regularly, since it applies the
 * volume, finishes fades, keeps to the clip range and notices that the sources have fallen silent.
 * A stop and a natural end both go through Release, which leaves the list and then recycles or
 * destroys the node.
 */
#include "engine/audio/SoundPlayback.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/pools/SpawnPool.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// Never destroyed: a playback object that outlives it at exit still leaves it.
std::vector<SoundPlayback*>& LiveList() {
    static auto* live = new std::vector<SoundPlayback*>;
    return *live;
}

}  // namespace

DESCRIBE(SoundPlayback)
void SoundPlayback::Describe(Type<SoundPlayback>& type) {
    type.Field("volume", &SoundPlayback::volume);
    type.Field("equalPowerFades", &SoundPlayback::equalPowerFades);
}

SoundPlayback::~SoundPlayback() { Leave(); }

const std::vector<SoundPlayback*>& SoundPlayback::Live() { return LiveList(); }

SoundPlayback& SoundPlayback::Make(const Node& original, SoundLifetime lifetime, Vec3 position, Node* parent) {
    const Quat upright(1, 0, 0, 0);
    World& world = World::Main();
    Node* node = nullptr;
    switch (lifetime) {
        case SoundLifetime::Pooled: node = SpawnPool::Named("Sounds").Spawn(original, position, upright, parent); break;
        case SoundLifetime::Scene: node = world.InstantiateAt(original, parent, position, upright, true); break;
        case SoundLifetime::Persistent:
            node = world.InstantiateAt(original, nullptr, position, upright, true);
            world.KeepAcrossScenes(*node);
            if (parent) node->SetParent(parent, true);
            break;
    }
    auto* playback = node->GetComponent<SoundPlayback>();
    if (!playback) {
        // The new node is given up before the throw, so that none is left in the scene. It is
        // destroyed when Recycle does not take it.
        if (!SpawnPool::Recycle(*node)) node->Destroy();
        throw std::invalid_argument(fmt::format("the sound template {} has no SoundPlayback", original.Name()));
    }
    return *playback;
}

void SoundPlayback::OnCreate() {
    std::vector<SoundSource*> sources;
    GetNode().GetComponents(sources);
    // A source is added when the template has none, since Primary dereferences this without a
    // check. Sources after the second are not used.
    primary = Ref<SoundSource>(sources.empty() ? GetNode().AddComponent<SoundSource>() : sources[0]);
    if (sources.size() > 1) secondary = Ref<SoundSource>(sources[1]);
}

SoundSource& SoundPlayback::Primary() { return *primary; }

SoundSource& SoundPlayback::Secondary() {
    if (!secondary) secondary = Ref<SoundSource>(GetNode().AddComponent<SoundSource>());
    return *secondary;
}

void SoundPlayback::SwapSources() {
    // Makes sure there is a second source, or the swap would leave primary empty.
    Secondary();
    std::swap(primary, secondary);
}

void SoundPlayback::SetClipRange(float start, float stop) {
    // Negative and non-finite bounds become 0; a stop of 0 means the clip's own end.
    clipStart = std::max(0.0f, FiniteOr(start, 0.0f));
    clipStop = std::max(0.0f, FiniteOr(stop, 0.0f));
}

double SoundPlayback::ClipPlayLength() const {
    const AudioClip* clip = primary ? primary->Clip() : nullptr;
    // For an 8 second clip, the range 2 to 5 gives 3 seconds and the range 2 to 0 gives 6. With
    // neither a stop nor a clip the result is 0.
    const double end = clipStop > 0 ? clipStop : (clip ? clip->Length() : 0);
    return std::max(0.0, end - clipStart);
}

double SoundPlayback::CurrentTime() { return std::max(0.0, Primary().Time() - clipStart); }

void SoundPlayback::Play(double delay) {
    delay = std::isfinite(delay) ? std::max(0.0, delay) : 0;
    PlayScheduled(Audio::Now() + delay);
}

void SoundPlayback::PlayScheduled(double audioTime) {
    const double now = Audio::Now();
    startedAt = now;
    // A time that has passed or is not finite becomes now, and the sound then starts at once.
    soundStart = std::max(now, FiniteOr(audioTime, now));
    SoundSource& source = Primary();
    // Only moves forward: a source already past the start of the range keeps its place.
    if (source.Time() < clipStart) source.Seek(clipStart);
    fadeFrom = fadeTo = 1;
    fadeLength = 0;
    afterFade = AfterFade::Nothing;
    paused = false;
    releasing = false;
    // Playing again while live must not put the object in the list twice.
    if (!live) {
        live = true;
        LiveList().push_back(this);
    }
    ApplyVolume();
    if (soundStart > now) {
        source.PlayScheduled(soundStart);
    } else {
        source.Play();
    }
}

void SoundPlayback::FadeIn(double seconds) {
    fadeFrom = 0;
    fadeTo = 1;
    // Has to follow Play or PlayScheduled, which sets soundStart and clears any fade. With a sound
    // scheduled at 12 and a fade of 2 seconds asked for at 10, it is silent until 12 and full at
    // 14.
    fadeBegin = std::max(Audio::Now(), soundStart);
    fadeLength = std::isfinite(seconds) ? std::max(0.0, seconds) : 0;
    afterFade = AfterFade::Nothing;
    ApplyVolume();
}

void SoundPlayback::BeginFade(float to, double seconds, AfterFade then) {
    fadeFrom = Fade();
    fadeTo = to;
    fadeBegin = Audio::Now();
    fadeLength = seconds;
    afterFade = then;
}

void SoundPlayback::Stop(double fadeSeconds) {
    if (!live) return;
    if (!std::isfinite(fadeSeconds)) fadeSeconds = 0;
    // A negative time asks for the default fade; if that is 0 too, the sound stops at once.
    if (fadeSeconds < 0) fadeSeconds = defaultFadeOut;
    if (fadeSeconds > 0 && IsPlaying()) {
        BeginFade(0, fadeSeconds, AfterFade::Stop);
    } else {
        Release(false);
    }
}

void SoundPlayback::Pause(double fadeSeconds) {
    if (!live || paused) return;
    if (fadeSeconds > 0) {
        // The paused flag stays false until FinishFade sets it, so the sound still counts as
        // playing during the fade.
        BeginFade(0, fadeSeconds, AfterFade::Pause);
        return;
    }
    paused = true;
    afterFade = AfterFade::Nothing;
    Primary().Pause();
    if (secondary) secondary->Pause();
}

void SoundPlayback::Unpause(double fadeSeconds) {
    if (!live) return;
    // A paused sound resumes from silence, or at full level without a fade. One still fading
    // towards its pause is turned back up. Anything else, such as a fade to a stop, is left alone.
    if (paused) {
        paused = false;
        Primary().UnPause();
        if (secondary) secondary->UnPause();
        fadeFrom = fadeSeconds > 0 ? 0.0f : 1.0f;
    } else if (afterFade != AfterFade::Pause) {
        return;
    } else {
        fadeFrom = Fade();
    }
    fadeTo = 1;
    fadeBegin = Audio::Now();
    fadeLength = std::max(0.0, fadeSeconds);
    afterFade = AfterFade::Nothing;
    ApplyVolume();
}

bool SoundPlayback::SourcesBusy() { return Primary().IsPlaying() || (secondary && secondary->IsPlaying()); }

bool SoundPlayback::IsPlaying() { return live && !paused && SourcesBusy(); }

bool SoundPlayback::IsFadingOut() const {
    // The second test also covers fades to a pause and the fade at a sound's natural end, but only
    // until their time is up.
    return live && (afterFade == AfterFade::Stop || (fadeTo < fadeFrom && Audio::Now() < fadeBegin + fadeLength));
}

float SoundPlayback::Fade() const {
    float linear = fadeTo;
    if (fadeLength > 0) {
        // One second into a fade from 1 to 0 over 4 seconds, progress is 0.25 and the level 0.75;
        // equal power makes that about 0.92. A length of 0 skips the division and gives fadeTo.
        const double progress = std::clamp((Audio::Now() - fadeBegin) / fadeLength, 0.0, 1.0);
        linear = fadeFrom + (fadeTo - fadeFrom) * static_cast<float>(progress);
    }
    return equalPowerFades ? std::sin(linear * std::numbers::pi_v<float> / 2) : linear;
}

void SoundPlayback::SetVolume(float value) {
    volume = std::max(0.0f, FiniteOr(value, 1.0f));
    ApplyVolume();
}

void SoundPlayback::ApplyVolume() {
    const float level = VolumeFor(Fade());
    Primary().SetVolume(level);
    if (secondary) secondary->SetVolume(level);
}

void SoundPlayback::FinishFade() {
    // The fade is cleared before its action runs. Release may give the node up, so nothing here is
    // touched after it.
    const AfterFade then = afterFade;
    afterFade = AfterFade::Nothing;
    fadeFrom = fadeTo;
    fadeLength = 0;
    if (then == AfterFade::Stop) {
        Release(false);
    } else if (then == AfterFade::Pause) {
        paused = true;
        Primary().Pause();
        if (secondary) secondary->Pause();
    }
}

void SoundPlayback::Update() {
    if (!live) return;
    const double now = Audio::Now();
    if (fadeLength > 0 || afterFade != AfterFade::Nothing) {
        ApplyVolume();
        if (now >= fadeBegin + fadeLength) FinishFade();
        // FinishFade may have released the object, and its node with it.
        if (!live) return;
    }
    if (paused) return;
    SoundSource& source = Primary();
    // A source still waiting for its scheduled time is not sounding, so the range and the closing
    // fade are left until it starts.
    const bool sounding = source.IsPlaying() && !source.IsScheduled();
    if (sounding && !source.Loop()) {
        if (clipStop > 0 && source.Time() >= clipStop) {
            // The source is now idle, so the check at the end releases the sound as one that ended
            // by itself.
            source.Stop();
        } else if (defaultFadeOut > 0 && afterFade == AfterFade::Nothing && fadeTo > 0) {
            // A sound that does not loop fades out over its last seconds and then ends by itself.
            const double left = ClipPlayLength() - CurrentTime();
            // With a 10 second clip and a default of 2, this fade begins at 8. The small minimum
            // keeps the length above zero. The fade leaves fadeTo at 0, which keeps the test above
            // from starting it again.
            if (left <= defaultFadeOut) BeginFade(0, std::max(left, 1e-3), AfterFade::Nothing);
        }
    }
    // A source paused directly is not playing but has not ended either, so it must not cause a
    // release.
    const bool held = source.IsPaused() || (secondary && secondary->IsPaused());
    if (!SourcesBusy() && !held) Release(true);
}

void SoundPlayback::Release(bool ended) {
    if (releasing) return;
    // Stays set until the next PlayScheduled, so a second Release for the same sound does nothing.
    releasing = true;
    // Comes before the event, so that a listener's Play enters the list afresh and the test of
    // live below can tell that it happened.
    Leave();
    if (ended) {
        OnCompletelyPlayed.Raise(*this);
        // A listener may have played it again.
        if (live) return;
    }
    Primary().Stop();
    if (secondary) secondary->Stop();
    paused = false;
    afterFade = AfterFade::Nothing;
    fadeFrom = fadeTo = 1;
    fadeLength = 0;
    // The next sound on this object starts from the template's settings.
    clipStart = clipStop = 0;
    defaultFadeOut = 0;
    // Comes last, as the node, and this object with it, may be reused or destroyed.
    if (!SpawnPool::Recycle(GetNode())) GetNode().Destroy();
}

void SoundPlayback::Leave() {
    // Release, OnDisable, OnDestroy and the destructor may all come here for one sound; this lets
    // only the first count it.
    if (!live) return;
    live = false;
    ++releases;
    std::erase(LiveList(), this);
}

void SoundPlayback::OnDisable() { Leave(); }

void SoundPlayback::OnDestroy() { Leave(); }

}  // namespace Engine
