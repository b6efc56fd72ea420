#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Math.h"
#include "core_ext/localization/StringLocale.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "items/values/Item.h"

namespace Dravik {

enum class HintFlags : uint8_t {
    WideX2 = 0,
    WideX3 = 1,
    Bonus = 2,
    Alternate = 3,
    CleanDescription = 4,
    TimerStopped = 5
};
enum class HintDispalyOption : int32_t { None = 0, Horizontal = 1, Vertical = 2 };

/// A button of a hint.
struct ButtonData {
    DESCRIBED_STRUCT(ButtonData)

public:
    std::string text;
    std::function<void()> action;
    std::string link;
    Engine::Color color{1, 1, 1, 1};
};

/// What a hint shows. `flags` lists each option at most once.
struct HintData {
    DESCRIBED_STRUCT(HintData)

public:
    StringLocale title;
    StringLocale description;
    Engine::SpriteHandle icon;
    std::vector<ButtonData> buttons;
    std::vector<HintFlags> flags;
    /// The end time of a running timer, in game-clock seconds; with TimerStopped its value is a duration.
    std::function<int64_t()> timer;
    std::string timerDescription;
    /// What can be bought from the hint, shown as icons beside its buy button; empty: no buy button.
    std::vector<Item> purchasePrice;
    std::function<void()> purchaseAction;
    /// Listed under the text: components, contents or rewards.
    std::vector<Item> items;
    /// The item the hint is about, when it is about one.
    ItemData* targetItem = nullptr;
    HintDispalyOption forceViewType = HintDispalyOption::None;

    bool Has(HintFlags flag) const;
};

}  // namespace Dravik
