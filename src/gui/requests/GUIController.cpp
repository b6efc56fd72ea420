/*
 * Builds the records a dialog is made of and runs a task behind a waiting screen when something
 * offers one. The Add functions only fill a fresh record and return it: nothing is shown or kept
 * here, and the caller gathers the records in a DialogList, whose order is the order of the parts.
 * What kind of part it is lies in the record's dynamic type, not in a field. ShowAwaitUI stands
 * apart from them, handing its task to the listeners of CallAwait or, without any, running it
 * itself.
 */
#include "gui/requests/GUIController.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Math.h"
#include "core/clock/Clocks.h"
#include "items/values/ItemCodec.h"

namespace Dravik {

DESCRIBE(ButtonData)

void ButtonData::Describe(Engine::Type<ButtonData>& type) {
    type.Field("text", &ButtonData::text);
    type.Field("link", &ButtonData::link);
    type.Field("color", &ButtonData::color);
}

DESCRIBE(HintData)

DESCRIBE_ENUM(HintFlags, {"WideX2", 0}, {"WideX3", 1}, {"Bonus", 2}, {"Alternate", 3}, {"CleanDescription", 4},
              {"TimerStopped", 5})
DESCRIBE_ENUM(HintDispalyOption, {"None", 0}, {"Horizontal", 1}, {"Vertical", 2})

void HintData::Describe(Engine::Type<HintData>& type) {
    type.Field("title", &HintData::title);
    type.Field("description", &HintData::description);
    type.Field("icon", &HintData::icon);
    type.Field("buttons", &HintData::buttons);
    type.Field("flags", &HintData::flags);
    type.Field("timerDescription", &HintData::timerDescription);
    type.Field("forceViewType", &HintData::forceViewType);
    type.Field("items", &HintData::items);
}

// The flags are a list and not a bit mask, as their values count up from 0. An empty list has
// none, and a repeated flag does no harm.
bool HintData::Has(HintFlags flag) const { return std::find(flags.begin(), flags.end(), flag) != flags.end(); }

// With a listener on CallAwait this ends at once, before the task is done, and leaves the task and
// both callbacks to the listener. Otherwise the task is awaited here and only callbackComplete can
// be called. The parameters are taken by value so that they live in the coroutine's frame: a
// reference could dangle once it is suspended.
Engine::Task<void> GUIController::ShowAwaitUI(AwaitedTask activeTask, Callback callbackComplete,
                                              Callback callbackCancel) {
    if (!CallAwait.Empty()) {
        CallAwait.Raise(activeTask, callbackComplete, callbackCancel);
        co_return;
    }
    // No task counts as one already done, so completion is reported straight away.
    if (activeTask) {
        Engine::Task<void> task = activeTask();
        co_await task;
    }
    if (callbackComplete) callbackComplete();
}

namespace {
// T must be ButtonDefault or derive from it. The record is made as a T and returned by its base,
// which keeps the kind. An empty action is stored as it is, and calling an empty std::function
// throws, so test it before running it.
template <typename T>
std::shared_ptr<DialogElement> Button(std::string text, GUIController::Callback action, bool callOnClose) {
    auto button = std::make_shared<T>();
    button->Text = std::move(text);
    button->Action = std::move(action);
    button->CallOnClose = callOnClose;
    return button;
}
}  // namespace

std::shared_ptr<DialogElement> GUIController::AddBackgroundDefault() { return std::make_shared<BackgroundDefault>(); }
// The alternate background derives from the default one, so a dynamic cast to BackgroundDefault
// matches both: test for the derived kind first. The same holds for the coloured buttons under
// ButtonDefault and for the special bars under Progressbar.
std::shared_ptr<DialogElement> GUIController::AddBackgroundAlt() { return std::make_shared<BackgroundAlt>(); }

std::shared_ptr<DialogElement> GUIController::AddButtonDefault(std::string text, Callback action, bool callOnClose,
                                                               std::optional<Item> item) {
    auto button = Button<ButtonDefault>(std::move(text), std::move(action), callOnClose);
    // The cast needs no check, as the record was made as a ButtonDefault one line above.
    static_cast<ButtonDefault&>(*button).Item = std::move(item);
    return button;
}
std::shared_ptr<DialogElement> GUIController::AddButtonBlue(std::string text, Callback action, bool callOnClose) {
    return Button<ButtonBlue>(std::move(text), std::move(action), callOnClose);
}
std::shared_ptr<DialogElement> GUIController::AddButtonRed(std::string text, Callback action, bool callOnClose) {
    return Button<ButtonRed>(std::move(text), std::move(action), callOnClose);
}
std::shared_ptr<DialogElement> GUIController::AddButtonConfirm(Callback action, bool callOnClose) {
    return Button<ButtonConfirm>("", std::move(action), callOnClose);
}

// This form always sets Description, even to an empty text, and leaves Item unset; the form taking
// an item does the reverse. Neither sets CallOnClose, so the action is not asked for when the
// dialog is closed another way.
std::shared_ptr<DialogElement> GUIController::AddVideoButton(Engine::SpriteHandle icon, std::string description,
                                                             std::string actionID, Callback action) {
    auto button = std::make_shared<ButtonVideo>();
    button->Icon = std::move(icon);
    button->Description = std::move(description);
    button->Text = std::move(actionID);
    button->Action = std::move(action);
    return button;
}

std::shared_ptr<DialogElement> GUIController::AddItemsList(std::string title, std::vector<Item> items) {
    auto list = std::make_shared<ItemList>();
    list->Title = std::move(title);
    list->Items = std::move(items);
    return list;
}

std::shared_ptr<DialogElement> GUIController::AddItemsListBuy(std::string title, std::vector<Item> items,
                                                              PaymentTag paymentTag) {
    auto list = std::make_shared<ItemList>();
    list->Title = std::move(title);
    list->Items = std::move(items);
    list->IsBuyable = true;
    // One tag serves the whole list, whichever item is bought.
    list->PaymentTag = std::move(paymentTag);
    return list;
}

std::shared_ptr<DialogElement> GUIController::AddVideoButton(std::string actionID, Item item, Callback action) {
    auto button = std::make_shared<ButtonVideo>();
    button->Text = std::move(actionID);
    button->Item = std::move(item);
    button->Action = std::move(action);
    return button;
}

std::shared_ptr<DialogElement> GUIController::AddEntitiesList(std::string title, std::vector<uint16_t> entitiesIDs) {
    auto list = std::make_shared<EntitiesList>();
    list->Title = std::move(title);
    list->EntitiesIDs = std::move(entitiesIDs);
    return list;
}

std::shared_ptr<DialogElement> GUIController::AddMob(std::string bubbleText) {
    return AddMob(-1, "", std::move(bubbleText));
}

std::shared_ptr<DialogElement> GUIController::AddMob(int32_t id, std::string animation, std::string bubbleText) {
    auto mob = std::make_shared<Mob>();
    mob->id = id;
    mob->animation = std::move(animation);
    mob->bubbleText = std::move(bubbleText);
    return mob;
}

std::shared_ptr<DialogElement> GUIController::AddMobWithButton(std::string bubbleText, std::string buttonText,
                                                               Callback buttonAction) {
    return AddMobWithButton(-1, "", std::move(bubbleText), std::move(buttonText), std::move(buttonAction));
}

std::shared_ptr<DialogElement> GUIController::AddMobWithButton(int32_t id, std::string animation,
                                                               std::string bubbleText, std::string buttonText,
                                                               Callback buttonAction) {
    // MobButton does not derive from Mob, so code looking for Mob records will not find this one.
    auto mob = std::make_shared<MobButton>();
    mob->id = id;
    mob->animation = std::move(animation);
    mob->bubbleText = std::move(bubbleText);
    mob->buttonText = std::move(buttonText);
    mob->buttonAction = std::move(buttonAction);
    return mob;
}

std::shared_ptr<DialogElement> GUIController::AddProgressbar(double current, double max, Engine::SpriteHandle icon) {
    auto bar = std::make_shared<Progressbar>();
    bar->Current = current;
    bar->Max = max;
    bar->Icon = std::move(icon);
    return bar;
}

// `next` is the amount after the addition, not the capacity: 300 and 500 give a bar with Max 500
// and Addition 200. A `next` below `current` makes Addition negative.
std::shared_ptr<DialogElement> GUIController::AddStorageProgressbar(double current, double next,
                                                                    Engine::SpriteHandle icon) {
    auto bar = std::make_shared<StorageProgressbar>();
    bar->Current = current;
    bar->Max = next;
    bar->Addition = next - current;
    bar->Icon = std::move(icon);
    return bar;
}

// Current is the time already elapsed, as of this call: at 1000, with the target at 1060 and a
// length of 100, 60 are left and Current is 40. Once the target is passed it exceeds Max, 110 at
// 1070. TargetTime is kept alongside, so the bar can be worked out again later.
std::shared_ptr<DialogElement> GUIController::AddTimerProgressbar(int64_t targetTime, int32_t length,
                                                                  Callback onTimerReached, Callback onSpeedup,
                                                                  Engine::SpriteHandle icon) {
    auto bar = std::make_shared<TimerProgressbar>();
    bar->TargetTime = targetTime;
    bar->Max = length;
    // In 32 bits, saturating: a target far off gives the most negative elapsed part instead of wrapping.
    const int32_t left = Engine::SaturatingCast<int32_t>(static_cast<double>(targetTime - Clocks::time()));
    // Subtracted as doubles because 32 bits may not hold the result: a length of 100 with
    // -2147483648 left makes 2147483748, which the cast caps at 2147483647.
    bar->Current = Engine::SaturatingCast<int32_t>(static_cast<double>(length) - left);
    // Both callbacks have the same type, so swapping them at a call still compiles; the one for
    // the timer's end comes first.
    bar->OnTimerReached = std::move(onTimerReached);
    bar->OnSpeedup = std::move(onSpeedup);
    bar->Icon = std::move(icon);
    return bar;
}

std::shared_ptr<DialogElement> GUIController::AddSocialCheckBoxes(std::string title, bool fbState, bool instState) {
    auto boxes = std::make_shared<SocialCheckBoxes>();
    boxes->Title = std::move(title);
    // The states are copies, so a later change at the caller does not reach the record.
    boxes->FbState = fbState;
    boxes->InstState = instState;
    return boxes;
}

std::shared_ptr<DialogElement> GUIController::AddSound(std::string soundId) {
    auto sound = std::make_shared<SoundPart>();
    sound->SoundId(std::move(soundId));
    return sound;
}

std::shared_ptr<DialogElement> GUIController::AddTextInput(std::string text,
                                                           std::function<void(const std::string&)> onChange) {
    auto input = std::make_shared<TextInput>();
    input->Text = std::move(text);
    input->OnChange = std::move(onChange);
    return input;
}

std::shared_ptr<DialogElement> GUIController::AddTextLabel(std::string text) {
    auto label = std::make_shared<TextLabel>();
    label->Text = std::move(text);
    return label;
}

std::shared_ptr<DialogElement> GUIController::AddTitle(std::string text) {
    auto title = std::make_shared<TitleWindow>();
    title->Text = std::move(text);
    return title;
}

}  // namespace Dravik
