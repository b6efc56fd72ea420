#pragma once
// The records a dialog window is made of, one kind for each kind of line it can show.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Type.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "items/payment/PaymentTag.h"
#include "items/values/Item.h"

namespace Dravik::DialogParts {

using Callback = std::function<void()>;

/// One line of a dialog. The window finds the template for a record by the record's exact class, so a kind that
/// adds no field of its own still gets a look of its own.
class Data : public Engine::Object {
    DESCRIBED(Data, Engine::Object)
};

class BackgroundData : public Data {
    DESCRIBED(BackgroundData, Data)
};
class BackgroundDefault : public BackgroundData {
    DESCRIBED(BackgroundDefault, BackgroundData)
};
class BackgroundAlt : public BackgroundData {
    DESCRIBED(BackgroundAlt, BackgroundData)
};

/// A button of the button row; `Item` is a price or reward drawn on it.
class ButtonData : public Data {
    DESCRIBED(ButtonData, Data)

public:
    std::string Text;
    Callback OnPressed;
    /// The action also runs when the dialog is closed another way.
    bool CallOnClose = false;
    std::optional<Dravik::Item> Item;
};
class ButtonDefault : public ButtonData {
    DESCRIBED(ButtonDefault, ButtonData)
};
class ButtonBlue : public ButtonData {
    DESCRIBED(ButtonBlue, ButtonData)
};
class ButtonRed : public ButtonData {
    DESCRIBED(ButtonRed, ButtonData)
};
/// A button without text or item: a tick.
class ButtonConfirm : public ButtonData {
    DESCRIBED(ButtonConfirm, ButtonData)
};

class EntitiesList : public Data {
    DESCRIBED(EntitiesList, Data)

public:
    std::string Message;
    std::vector<uint16_t> EntitiesIDs;
};

class TextInput : public Data {
    DESCRIBED(TextInput, Data)

public:
    /// The hint shown while the field is empty.
    std::string backgroundText;
    std::function<void(const std::string&)> onChange;
};

class ItemList : public Data {
    DESCRIBED(ItemList, Data)

public:
    std::string Message;
    std::vector<Dravik::Item> Items;
};
/// Each entry can be bought on its own, under the payment tag.
class ItemListBuy : public ItemList {
    DESCRIBED(ItemListBuy, ItemList)

public:
    Dravik::PaymentTag PaymentTag;
};

/// A character with a speech bubble; id -1 is the default character, a blank animation its first one.
class Mob : public Data {
    DESCRIBED(Mob, Data)

public:
    std::string bubbleText;
    int32_t id = -1;
    std::string animation;
};
/// A character whose bubble holds a button; the button does not close the dialog.
class MobButton : public Data {
    DESCRIBED(MobButton, Data)

public:
    std::string bubbleText;
    std::string buttonText;
    Callback buttonAction;
    int32_t id = -1;
    std::string animation;
};

class Progressbar : public Data {
    DESCRIBED(Progressbar, Data)

public:
    Engine::SpriteHandle Icon;
    double Current = 0;
    double Max = 0;
};
/// A storage's size now (`Current`), after the upgrade (`Max`) and the step between them.
class StorageProgressbar : public Progressbar {
    DESCRIBED(StorageProgressbar, Progressbar)

public:
    double Addition = 0;
};
/// A running timer of `Max` seconds that ends at `TargetTime` on the game clock.
class TimerProgressbar : public Progressbar {
    DESCRIBED(TimerProgressbar, Progressbar)

public:
    TimerProgressbar() = default;
    /// `Current` becomes the part already elapsed.
    TimerProgressbar(int64_t targetTime, double length, Callback onTimerReached, Callback onSpeedup,
                     Engine::SpriteHandle icon);

    Callback OnSpeedup;
    Callback OnTimerReached;
    int64_t TargetTime = 0;
};

/// The music that plays while the dialog shows.
class Sound : public Data {
    DESCRIBED(Sound, Data)

public:
    std::string SoundId;
};

class Label : public Data {
    DESCRIBED(Label, Data)

public:
    std::string Text;
};

class Title : public Data {
    DESCRIBED(Title, Data)

public:
    std::string Text;
};

/// An offer to watch a rewarded video under the placement `ActionID`: drawn with its own icon and text, or with
/// the item a watched video grants.
class VideoButton : public Data {
    DESCRIBED(VideoButton, Data)

public:
    VideoButton() = default;
    VideoButton(Engine::SpriteHandle icon, std::string text, std::string actionID, Callback onWatched);
    VideoButton(Dravik::Item received, std::string actionID, Callback onWatched);

    std::optional<Dravik::Item> RecievedItem;
    Callback OnWatched;
    std::string ActionID;
    Engine::SpriteHandle Icon;
    std::optional<std::string> Text;
};

}  // namespace Dravik::DialogParts
