/*
 * Turns a physical prize wheel either by a spin or by the player's finger. Run starts the Roll
 * routine, which drives the hinge's motor and then watches the wheel slow down; the drag handlers
 * turn the body by hand, and Update follows it while it coasts. Both paths compare
 * GetCurrentSector with _currentSector and, on a change, move the highlight, raise onChangeReward
 * and tick. The flag rolling keeps the paths apart, and only a spin ends in onFinish, with the
 * prize that GetReward last stored.
 */
#include "features/roulette/ui/RouletteBarbViewController.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Math.h"
#include "base/Random.h"
#include "core/helpers/ExRoutine.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "visuals/sound/Sound.h"
#include "visuals/sound/SoundObject.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "visuals/transform/LookDown.h"

namespace Dravik {

DESCRIBE(UIRouletteSector)
DESCRIBE(RouletteBarbViewController)

void UIRouletteSector::Describe(Engine::Type<UIRouletteSector>& type) {
    type.Field("icon", &UIRouletteSector::icon);
    type.Field("lookDownLock", &UIRouletteSector::lookDownLock);
    type.Field("text", &UIRouletteSector::text);
    type.Field("mode", &UIRouletteSector::mode);
}

void RouletteBarbViewController::Describe(Engine::Type<RouletteBarbViewController>& type) {
    type.Field("sectors", &RouletteBarbViewController::sectors);
    type.Field("rouletteBody", &RouletteBarbViewController::rouletteBody);
    type.Field("rouletteJoint", &RouletteBarbViewController::rouletteJoint);
    type.Field("rouletteDetector", &RouletteBarbViewController::rouletteDetector);
    type.Field("pointerFlap", &RouletteBarbViewController::pointerFlap);
    type.Field("soundTick", &RouletteBarbViewController::soundTick);
    type.Field("flickSpeed", &RouletteBarbViewController::flickSpeed);
}

namespace {
/// The angle of a vector in degrees, in [0, 360).
float RouletteAngleOf(Engine::Vec2 v) {
    float degrees = std::atan2(v.y, v.x) * 180.0f / 3.14159265f;
    if (degrees < 0) degrees += 360;
    return degrees;
}

/// The node's turn about the view axis in degrees.
float RouletteTurnOf(const Engine::Node& node) { return Engine::ToEulerDegrees(node.WorldRotation()).z; }

// The motor's time is counted down in fixed steps. Under kSlowSpeed the speed is cut to 0.9 of
// itself at each check, so a wheel at 5 needs about 44 checks to fall to kStopSpeed, drag aside.
constexpr float kMotorSeconds = 1;
constexpr float kSlowSpeed = 5;
constexpr float kStopSpeed = 0.05f;
/// A running spin slower than this may be started again.
constexpr float kRestartSpeed = 100;
}  // namespace

void UIRouletteSector::Init(const Item& prize) {
    if (!mode) mode = Engine::Ref<ModeSwitcher>(GetNode().GetComponent<ModeSwitcher>());
    myItem = prize;
    if (icon) icon->SetSprite(prize.Icon());
    if (text) text->SetText(prize.Label());
}

// The turn is left out on purpose: GetCurrentSector adds it separately, and a centre that already
// moved with the wheel would count it twice.
Engine::Vec3 UIRouletteSector::Center() const {
    const Engine::Vec3 position = GetNode().WorldPosition();
    const auto* rect = GetNode().GetComponent<Engine::RectTransform>();
    if (!rect) return position;
    const Engine::Vec2 middle = rect->LocalRect().Center();
    return position + Engine::Vec3(middle, 0);
}

// Sets a world rotation, so the wheel's turn is cancelled for the locked node only until the wheel
// moves again; it has to be called after each move.
void UIRouletteSector::UpdateLook() {
    if (lookDownLock) lookDownLock->GetNode().SetWorldRotation(Engine::Quat(1, 0, 0, 0));
}

// Null dims the previous sector and lights none. The selection is shared by all wheels, so
// lighting a sector on one dims the sector lit on another.
void UIRouletteSector::CurrentlySelected(UIRouletteSector* sector) {
    if (currentlySelected.Get() == sector) return;
    if (UIRouletteSector* previous = currentlySelected.Get())
        if (previous->mode) previous->mode->Mode(static_cast<int>(Modes::Off));
    currentlySelected = Engine::Ref<UIRouletteSector>(sector);
    if (sector && sector->mode) sector->mode->Mode(static_cast<int>(Modes::On));
}

// The first call that finds sectors fixes the size, 45 degrees for 8 of them, and later calls
// return the kept value. Without sectors it stays 0 and the next call tries again.
float RouletteBarbViewController::SectorSize() {
    if (sectorSize <= 0 && !sectors.empty()) sectorSize = 360.0f / static_cast<float>(sectors.size());
    return sectorSize;
}

// Speeds up to 500 give 0.9, 700 gives 1.1, and 900 or more give 1.3; the direction of the turn
// does not matter.
float RouletteBarbViewController::TickPitch(float angularSpeed) {
    return std::clamp((std::abs(angularSpeed) + 400.0f) / 1000.0f, 0.9f, 1.3f);
}

void RouletteBarbViewController::SetRewards(const std::vector<Item>& given) {
    // An empty list blanks the prizes but leaves the sectors' pictures as they were.
    if (given.empty()) {
        rewards.assign(sectors.size(), Item());
        return;
    }
    rewards = given;
    for (size_t i = 0; i < sectors.size() && i < rewards.size(); ++i)
        if (sectors[i]) sectors[i]->Init(rewards[i]);
}

// The wrap is to the nearest end and not a remainder: with 8 sectors both 8 and 9 become 0, and
// any negative index other than the current value becomes 7.
void RouletteBarbViewController::currentSector(int32_t value) {
    if (value == _currentSector) return;
    const int32_t count = GetPrizesCount();
    if (count == 0) return;
    if (value >= count) value = 0;
    if (value < 0) value = count - 1;
    _currentSector = value;
    UIRouletteSector::CurrentlySelected(sectors[static_cast<size_t>(value)].Get());
}

int32_t RouletteBarbViewController::GetCurrentSector() const {
    if (sectors.empty() || !sectors.front() || !rouletteBody || !rouletteDetector) return 0;
    const float size = 360.0f / static_cast<float>(sectors.size());
    const Engine::Vec3 hub = rouletteBody->GetNode().WorldPosition();
    const Engine::Vec3 pointer = rouletteDetector->GetNode().WorldPosition();
    const UIRouletteSector& first = *sectors.front();
    const float a = RouletteAngleOf(Engine::Vec2(first.Center() - hub));
    const float p = RouletteAngleOf(Engine::Vec2(pointer - hub));
    const float z = RouletteTurnOf(first.GetNode());
    // Measures how far the wheel has turned past the start of sector 0. With 8 sectors, the first
    // centred at 90 and the pointer at 90, an unturned wheel gives 22.5 once brought into range,
    // which is sector 0; a turn of 45 degrees gives 67.5, which is sector 1.
    float c = a + size / 2 - (360 - z) - p;
    while (c < 0) c += 360;
    while (c > 360) c -= 360;
    const int32_t sector = static_cast<int32_t>(std::ceil(c / size)) - 1;
    // Exactly 0 gives -1 here and is taken as the last sector, the same answer as for exactly 360.
    return sector < 0 ? static_cast<int32_t>(sectors.size()) - 1 : std::min(sector, GetPrizesCount() - 1);
}

// Stores the measured sector without moving the highlight. A caller that wants the highlight to
// follow must call currentSector first, because afterwards the value is unchanged and
// currentSector returns early. The prize is kept for StopRolling; an index past the prizes gives a
// blank item.
Item RouletteBarbViewController::GetReward() {
    _currentSector = GetCurrentSector();
    const size_t index = static_cast<size_t>(std::max(_currentSector, 0));
    currentReward = index < rewards.size() ? rewards[index] : Item();
    return currentReward;
}

void RouletteBarbViewController::SetPosition(int32_t sector) {
    if (!rouletteBody || sectors.empty()) return;
    const int32_t count = GetPrizesCount();
    // The remainder of a negative number is negative in C++, hence the second step: of 8 sectors,
    // -1 becomes 7 and 10 becomes 2.
    sector = ((sector % count) + count) % count;
    // Sector i is laid off i sectors clockwise from the top, so turning the wheel that far back brings it under a
    // pointer at the top; the pointer's own place is measured, not assumed.
    const Engine::Vec3 hub = rouletteBody->GetNode().WorldPosition();
    const float p =
        rouletteDetector ? RouletteAngleOf(Engine::Vec2(rouletteDetector->GetNode().WorldPosition() - hub)) : 90;
    // Sector 2 of 8 under a pointer at 90 degrees needs a turn of 90; with the pointer at 80 it
    // needs 80.
    rouletteBody->MoveRotation(static_cast<float>(sector) * SectorSize() + p - 90);
    for (const auto& each : sectors)
        if (each) each->UpdateLook();
    // The highlight goes to the sector measured after the turn, by the same measure that spins
    // use, and not to the argument.
    currentSector(GetCurrentSector());
}

void RouletteBarbViewController::Run() {
    if (rollRoutine && rouletteBody && std::abs(rouletteBody->AngularVelocity()) <= kRestartSpeed) return;
    if (!IsActiveAndEnabled()) return;
    // A spin takes over from a coasting wheel, and the body must be dynamic again after a drag,
    // since a kinematic one does not answer to the motor.
    coasting = false;
    if (rouletteBody) rouletteBody->isKinematic = false;
    ExRoutine::StartRoutine(*this, Roll(), rollRoutine);
}

// Each pass of the loop is one fixed step. The prize is not chosen beforehand: the random motor
// speed decides where the wheel comes to rest, and the prize is read from the sector under the
// pointer.
Engine::Routine RouletteBarbViewController::Roll() {
    onStart.Raise();
    rolling = true;
    if (rouletteJoint) {
        rouletteJoint->motor.motorSpeed = Engine::Random::Shared().Range(600.0f, 1300.0f);
        rouletteJoint->useMotor = true;
    }
    float motorTime = kMotorSeconds;
    while (true) {
        // StopRolling can also be called from outside; the routine then leaves at its next step
        // without raising onFinish again.
        if (!rolling) {
            rollRoutine = {};
            co_return;
        }
        const float speed = rouletteBody ? std::abs(rouletteBody->AngularVelocity()) : 0;
        if (const int32_t sector = GetCurrentSector(); sector != _currentSector) {
            // The highlight moves before GetReward, which would otherwise make the sector look
            // unchanged.
            currentSector(sector);
            onChangeReward.Raise(GetReward());
            Tick(speed);
        }
        if (motorTime > 0) {
            // The lower bound ends the motor phase after about 100 passes even if the fixed step
            // is tiny. The test for standing still comes only after this phase, so a wheel that
            // has not yet gathered speed is not taken for a finished one.
            motorTime -= std::max(static_cast<float>(Engine::Time::FixedStep()), 0.01f);
            if (motorTime <= 0 && rouletteJoint) rouletteJoint->useMotor = false;
        } else if (rouletteBody) {
            // The wheel has coasted on its drag since the motor stopped; the last few degrees die away quickly.
            if (speed < kSlowSpeed) rouletteBody->AngularVelocity(rouletteBody->AngularVelocity() * 0.9f);
            if (speed <= kStopSpeed) {
                StopRolling();
                // Cleared after onFinish, so a handler that calls Run from that event finds this
                // routine still set and the wheel at rest, and no new spin starts.
                rollRoutine = {};
                co_return;
            }
        }
        co_await Engine::FixedStep();
    }
}

void RouletteBarbViewController::Tick(float angularSpeed) {
    // A knock from rest lifts the flap to 14 degrees, and a second one straight after stops at 24,
    // not 28. Update lets it fall by 160 degrees a second, so the full 24 take 0.15 seconds.
    flapAngle = std::clamp(flapAngle + 14.0f, 0.0f, 24.0f);
    if (soundTick.empty()) return;
    if (SoundObject* playing = Sound::Play(soundTick, 1, 0))
        playing->Primary().SetPitch(playing->Primary().Pitch() * TickPitch(angularSpeed));
}

// The wheel is at rest and rolling is cleared before the event, so handlers see a finished spin.
// The prize is the one last stored by GetReward and is not measured again here.
void RouletteBarbViewController::StopRolling() {
    rolling = false;
    if (rouletteBody) rouletteBody->AngularVelocity(0);
    if (rouletteJoint) rouletteJoint->useMotor = false;
    onFinish.Raise(currentReward);
}

void RouletteBarbViewController::OnDisable() {
    ExRoutine::StopRoutine(*this, rollRoutine);
    if (rouletteBody) {
        rouletteBody->AngularVelocity(0);
        // A drag cut short leaves the body kinematic; without this the next spin's physics could
        // not move it. With dragging cleared below, a late OnEndDrag does nothing.
        rouletteBody->isKinematic = false;
    }
    if (rouletteJoint) rouletteJoint->useMotor = false;
    rolling = false;
    dragging = false;
    coasting = false;
}

void RouletteBarbViewController::Update() {
    // The flap swings back to rest after each knock.
    if (flapAngle > 0) flapAngle = std::max(0.0f, flapAngle - static_cast<float>(Engine::Time::Delta()) * 160.0f);
    // The wheel turns anticlockwise, so its pegs push the hanging flap clockwise.
    if (pointerFlap) pointerFlap->GetNode().SetLocalEuler({0, 0, -flapAngle});
    // During a spin Roll watches the sectors itself, once per fixed step. What follows serves the
    // wheel turned by hand, once per frame.
    if (rolling) return;
    if (dragging || coasting) {
        const float speed = rouletteBody ? std::abs(rouletteBody->AngularVelocity()) : 0;
        if (const int32_t sector = GetCurrentSector(); sector != _currentSector) {
            currentSector(sector);
            onChangeReward.Raise(GetReward());
            Tick(speed);
        }
        if (coasting && rouletteBody) {
            if (speed < kSlowSpeed) rouletteBody->AngularVelocity(rouletteBody->AngularVelocity() * 0.9f);
            // A wheel that coasts to rest settles without onFinish, so turning it by hand wins
            // nothing.
            if (speed <= kStopSpeed) Settle();
        }
    }
    for (const auto& each : sectors)
        if (each) each->UpdateLook();
}

// The angle is taken about the wheel's hub, or about this node when there is no body. Without a
// canvas the screen point is used as a world point.
float RouletteBarbViewController::FingerAngle(Engine::Vec2 screen) const {
    const Engine::Canvas* canvas = GetNode().GetComponentInParent<Engine::Canvas>();
    if (canvas) canvas = const_cast<Engine::Canvas*>(canvas)->RootCanvas();
    const Engine::Vec3 world = canvas ? canvas->ScreenToWorld(screen) : Engine::Vec3(screen, 0);
    const Engine::Vec3 hub = rouletteBody ? rouletteBody->GetNode().WorldPosition() : GetNode().WorldPosition();
    return RouletteAngleOf(Engine::Vec2(world - hub));
}

void RouletteBarbViewController::OnBeginDrag(Engine::PointerEventData& data) {
    if (rolling || !rouletteBody) return;
    dragging = true;
    coasting = false;
    // While held, the wheel follows the finger and not the physics.
    rouletteBody->isKinematic = true;
    rouletteBody->AngularVelocity(0);
    // Keeps the wheel from jumping to the finger: with the body at 30 degrees and the finger at
    // 100 the offset is -70, so a finger moved to 110 turns the body to 40.
    grabOffset = rouletteBody->Rotation() - FingerAngle(data.position);
    lastDragTime = Engine::Time::Now();
}

void RouletteBarbViewController::OnDrag(Engine::PointerEventData& data) {
    if (!dragging || !rouletteBody) return;
    const double now = Engine::Time::Now();
    // At least a millisecond, so two events at the same time do not ask for an endless speed.
    const float seconds = static_cast<float>(std::max(now - lastDragTime, 1e-3));
    lastDragTime = now;
    // Read before the move, for the blend below. If two moves in a row measure 300 from rest, the
    // speed becomes 180 and then 252.
    const float before = rouletteBody->AngularVelocity();
    rouletteBody->MoveRotation(FingerAngle(data.position) + grabOffset, seconds);
    // The release speed follows the last moves of the finger, not one jittery event.
    rouletteBody->AngularVelocity(before * 0.4f + rouletteBody->AngularVelocity() * 0.6f);
}

void RouletteBarbViewController::OnEndDrag(Engine::PointerEventData&) {
    if (!dragging || !rouletteBody) return;
    dragging = false;
    rouletteBody->isKinematic = false;
    // A finger held still before it lets go throws nothing.
    if (Engine::Time::Now() - lastDragTime > 0.15) rouletteBody->AngularVelocity(0);
    coasting = true;
    // The sign counts: a backward flick has a negative speed and does not ask for a spin. With
    // coasting already set, a flick that starts no spin simply settles in Update.
    if (rouletteBody->AngularVelocity() >= flickSpeed) OnFlick.Raise();
}

void RouletteBarbViewController::Settle() {
    coasting = false;
    if (rouletteBody) rouletteBody->AngularVelocity(0);
}

}  // namespace Dravik
