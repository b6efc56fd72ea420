#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprites/SpriteHandle.h"
#include "items/payment/PaymentTag.h"
#include "items/values/Item.h"

namespace Dravik {

/// One part of a dialog, by kind; the dialog window turns each record into a part of its own, in list order. The
/// kinds carry their meaning by their type: a ButtonBlue differs from a ButtonDefault only in how it is shown.
struct DialogElement {
    virtual ~DialogElement() = default;
};
using DialogCallback = std::function<void()>;
using DialogList = std::vector<std::shared_ptr<DialogElement>>;

struct BackgroundDefault : DialogElement {};
struct BackgroundAlt : BackgroundDefault {};

struct ButtonDefault : DialogElement {
    std::string Text;
    DialogCallback Action;
    /// Run the action also when the dialog is closed another way.
    bool CallOnClose = false;
    /// A price or reward shown on the button; for a video button, what a watched video grants.
    std::optional<Dravik::Item> Item;
};
struct ButtonBlue : ButtonDefault {};
struct ButtonRed : ButtonDefault {};
struct ButtonConfirm : ButtonDefault {};
/// `Text` holds the id of the rewarded-video action.
struct ButtonVideo : ButtonDefault {
    Engine::SpriteHandle Icon;
    std::optional<std::string> Description;
};

/// Items to show, or with `IsBuyable` to buy one by one under the payment tag.
struct ItemList : DialogElement {
    std::vector<Item> Items;
    std::string Title;
    bool IsBuyable = false;
    Dravik::PaymentTag PaymentTag;
};

struct EntitiesList : DialogElement {
    std::vector<uint16_t> EntitiesIDs;
    std::string Title;
};

/// A character with a line; id -1 is the default character.
struct Mob : DialogElement {
    std::string bubbleText;
    int32_t id = -1;
    std::string animation;
};
struct MobButton : DialogElement {
    std::string bubbleText;
    std::string buttonText;
    DialogCallback buttonAction;
    int32_t id = -1;
    std::string animation;
};

struct Progressbar : DialogElement {
    Engine::SpriteHandle Icon;
    double Current = 0;
    double Max = 0;
};
struct StorageProgressbar : Progressbar {
    double Addition = 0;
};
struct TimerProgressbar : Progressbar {
    DialogCallback OnSpeedup;
    DialogCallback OnTimerReached;
    /// Game-clock seconds.
    int64_t TargetTime = 0;
};

struct SocialCheckBoxes : DialogElement {
    std::string Title;
    bool FbState = false;
    bool InstState = false;
};

struct SoundPart : DialogElement {
    const std::string& SoundId() const { return soundId; }
    void SoundId(std::string value) { soundId = std::move(value); }

private:
    std::string soundId;
};

struct TextInput : DialogElement {
    std::string Text;
    std::function<void(const std::string&)> OnChange;
};
struct TextLabel : DialogElement {
    std::string Text;
};
struct TitleWindow : DialogElement {
    std::string Text;
};

}  // namespace Dravik
