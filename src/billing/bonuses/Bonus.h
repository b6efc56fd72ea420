#pragma once
// An advantage that a bundle grants.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Type.h"
#include "core/config/PlatformType.h"
#include "core/json/ISerializable.h"
#include "core_ext/localization/StringLocale.h"
#include "engine/render/sprites/SpriteHandle.h"

namespace Dravik {

/// A lasting or one-shot advantage of the bonus registry; its kind decides what activating it does. Features look
/// a bonus up by id and test `IsActive`. Ids in `calcBonusList` that name no bonus are skipped.
class Bonus : public Engine::Object {
    DESCRIBED(Bonus, Engine::Object)

public:
    enum class BonusTimeType : int32_t { Consumable = 0, Timed = 1, Permanent = 2 };

    /// The activation count with `activationAsLevel`, else the own level (with `calcSelfLevel`) and the levels of
    /// the bonuses of `calcBonusList`.
    int32_t Level() const;
    int32_t ActivationCount() const;
    const Engine::SpriteHandle& Icon() const { return icon; }
    std::string Title() const { return title.Text(); }
    std::string Description() const { return infoText.Text(); }

    /// The bonus exists on the build's platform.
    virtual bool isAvailable() const;
    virtual bool IsActive() const { return isAvailable() && Level() > 0; }
    virtual bool CanUse() const { return IsActive(); }
    virtual void Activate(int32_t n);
    virtual void DeActivate(int32_t n) { level -= n; }
    virtual JsonObject Serialize() const;
    virtual void Deserialize(const JsonObject& data);
    /// Clears the state as at launch, then lets the kind hook what it needs.
    void Init();
    /// The state as at launch: no level, activations, uses or timers. Subscribes nothing.
    virtual void Reset();
    virtual void AfterInit() {}
    /// Counts one activation of a profile saved before bonuses had their own section.
    virtual void Load() { activationCount += 1; }
    /// Activates the bonus of a bundle found running in the save: the kind's work, without counting an activation
    /// that the save already counted.
    virtual void ActivateRestored();

    /// The level of the shown player for the kinds' formulas ("L"), 1 without one.
    static double ActivePlayerLevel();
    /// How many of the item the current player holds, as a whole number ("C"); 0 without a player.
    static double HeldByCurrent(int32_t item);

    std::string id;
    Engine::SpriteHandle icon;
    StringLocale title;
    StringLocale infoText;
    int32_t activationCount = 0;
    /// Never saved: rebuilt from the running bundles at every load.
    int32_t level = 0;
    bool activationAsLevel = false;
    bool calcSelfLevel = true;
    BonusTimeType bonusTimeType = BonusTimeType::Consumable;
    std::vector<std::string> calcBonusList;
    double wasUse = 0;
    std::vector<PlatformType> disableOnPlatforms;
};

}  // namespace Dravik
