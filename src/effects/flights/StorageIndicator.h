#pragma once
// The counter of one item storage: its load as a bar, shown while items arrive.
#include <cstdint>
#include <string>

#include "base/Event.h"
#include "base/Routine.h"
#include "gui/indicators/ResourceIndicator.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

class Player;
class Storage;

/// A counter bound to one of the current player's storages (by name; the first one for an empty or unknown name).
/// Items flying to it make it climb to the storage's load, whatever their own count; its icon and bar show from an
/// arrival until 2.5 s after it, or for as long as the storage is full with `isEnableIfFull`. Until a player is
/// loaded it is bound to nothing and ignores values.
class StorageIndicator : public ResourceIndicator {
    DESCRIBED(StorageIndicator, ResourceIndicator)

public:
    enum class StorageMode : uint8_t { Normal = 0, Unlimited = 1 };

    /// Raised by the boosters when one becomes active or lapses (its kind, and whether it is active now), since
    /// boosters may change a storage's size.
    static inline Engine::Event<int32_t, bool> OnVIPBoosterActiveChanged;

    void Init(const std::string& tag);
    bool IsFull();
    StorageMode mode() const;
    void mode(StorageMode value);
    Storage* TargetStorage() const { return targetStorage; }

    using ResourceIndicator::SetValue;
    void SetValue(double value) override;
    void AnimationStart(Engine::Key key, double targetValue, int stepCount) override;
    void FinalPulse(float seconds) override;
    void IconEnable(bool enable) override;

    bool isEnableIfFull = false;
    std::string StorageTag;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnAnimationStart() override;
    void OnAnimationEnd() override;
    void Pulse() override;
    void ColorTweenerOnFinished() override;

private:
    void Load(Dravik::Player* player, bool firstLoad);
    void OnStorageUpdate(Storage* storage, Engine::Object* source);
    void BoosterChanged(int32_t booster, bool active);
    void Refresh(Storage& storage);
    bool VisibleAtRest() { return isEnableIfFull && IsFull(); }

    Storage* targetStorage = nullptr;
    Engine::Ref<ModeSwitcher> _modeSwitcher;
    Engine::Ref<ModeSwitcher> textModeSwitcher;
    Engine::RoutineHandle closeTimeoutRoutine;
};

}  // namespace Dravik
