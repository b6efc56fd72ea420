#include "engine/audio/SoundListener.h"

#include <algorithm>
#include <vector>

#include "engine/audio/Audio.h"

namespace Engine {
namespace {

std::vector<SoundListener*>& Listeners() {
    static std::vector<SoundListener*> listeners;
    return listeners;
}

}  // namespace

DESCRIBE(SoundListener)
void SoundListener::Describe(Type<SoundListener>&) {}

SoundListener* SoundListener::Current() { return Listeners().empty() ? nullptr : Listeners().back(); }

Vec3 SoundListener::Forward() const { return GetNode().WorldRotation() * Vec3(0, 0, 1); }

Vec3 SoundListener::Right() const { return GetNode().WorldRotation() * Vec3(1, 0, 0); }

void SoundListener::OnEnable() { Listeners().push_back(this); }

void SoundListener::OnDisable() { std::erase(Listeners(), this); }

void SoundListener::LateUpdate() {
    if (Current() == this && Audio::IsOpen()) {
        Audio::Device().SetListener(Position(), Forward(), GetNode().WorldRotation() * Vec3(0, 1, 0));
    }
}

}  // namespace Engine
