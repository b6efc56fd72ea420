/*
 * Enabled listeners stand in one list in the order they were enabled, and the last is the current
 * one. Disabling removes a listener wherever it stands: with A then B enabled, disabling B makes A
 * current again, while disabling A changes nothing.
 */
#include "engine/audio/SoundListener.h"

#include <algorithm>
#include <vector>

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

}  // namespace Engine
