#pragma once
// Flat figures and cars that face the side they move to.
#include "town/units/UnitAppearance.h"

namespace Dravik {

/// A flat figure mirrored toward the side it walks to: at once on the first move after a stop, afterwards only
/// when the smoothed sideways direction is clearly left or right.
class UnitAppearance2D : public UnitAppearance {
    DESCRIBED(UnitAppearance2D, UnitAppearance)

public:
    bool Reverted() const override;
    void Reverted(bool value) override;
    void TurnToward(Engine::Vec3 target) override;
    void OnMove(Engine::Vec3 position, float speed) override;
    void OnStop() override;

protected:
    void OnCreate() override;

    /// The main camera's right direction, taken when the object comes alive.
    Engine::Vec3 Right{1, 0, 0};

private:
    float dirSaved = 0;
};

/// A flat car with four fixed states: moving or standing, toward the bottom or the top of the screen.
class UnitAppearance2DCar : public UnitAppearance2D {
    DESCRIBED(UnitAppearance2DCar, UnitAppearance2D)

public:
    void TurnToward(Engine::Vec3 target) override;
    void TriggerState(uint32_t hash, bool forced) override;
    void TriggerState(const std::string& name) override;
    void OnMove(Engine::Vec3 position, float speed) override;
    void OnStop() override;

    StringHashed AnimFwdMove{"edet_levo"};
    StringHashed AnimBackMove{"edet_pravo"};
    StringHashed AnimFwdIdle{"stoit_levo"};
    StringHashed AnimBackIdle{"stoit_pravo"};
    /// The car faces the bottom of the screen.
    bool IsDown = true;

protected:
    void OnCreate() override;

private:
    Engine::Vec3 Up{0, 1, 0};
};

}  // namespace Dravik
