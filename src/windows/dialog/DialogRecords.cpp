/*
 * Gives each dialog record class its type description and builds the two records with constructors
 * of their own, the running timer and the video offer. `UIDialog::Pull` matches a record's exact
 * class against the class named in a window link, so even a kind that adds no field is described
 * separately.
 */
#include "windows/dialog/DialogRecords.h"

#include "base/Describe.h"
#include "core/clock/Clocks.h"

namespace Dravik::DialogParts {

// Records are made by code, never by content: their descriptions only name the classes for the window's links.
DESCRIBE(Data)
void Data::Describe(Engine::Type<Data>&) {}
DESCRIBE(BackgroundData)
void BackgroundData::Describe(Engine::Type<BackgroundData>&) {}
DESCRIBE(BackgroundDefault)
void BackgroundDefault::Describe(Engine::Type<BackgroundDefault>&) {}
DESCRIBE(BackgroundAlt)
void BackgroundAlt::Describe(Engine::Type<BackgroundAlt>&) {}
DESCRIBE(ButtonData)
void ButtonData::Describe(Engine::Type<ButtonData>&) {}
DESCRIBE(ButtonDefault)
void ButtonDefault::Describe(Engine::Type<ButtonDefault>&) {}
DESCRIBE(ButtonBlue)
void ButtonBlue::Describe(Engine::Type<ButtonBlue>&) {}
DESCRIBE(ButtonRed)
void ButtonRed::Describe(Engine::Type<ButtonRed>&) {}
DESCRIBE(ButtonConfirm)
void ButtonConfirm::Describe(Engine::Type<ButtonConfirm>&) {}
DESCRIBE(EntitiesList)
void EntitiesList::Describe(Engine::Type<EntitiesList>&) {}
DESCRIBE(TextInput)
void TextInput::Describe(Engine::Type<TextInput>&) {}
DESCRIBE(ItemList)
void ItemList::Describe(Engine::Type<ItemList>&) {}
DESCRIBE(ItemListBuy)
void ItemListBuy::Describe(Engine::Type<ItemListBuy>&) {}
DESCRIBE(Mob)
void Mob::Describe(Engine::Type<Mob>&) {}
DESCRIBE(MobButton)
void MobButton::Describe(Engine::Type<MobButton>&) {}
DESCRIBE(Progressbar)
void Progressbar::Describe(Engine::Type<Progressbar>&) {}
DESCRIBE(StorageProgressbar)
void StorageProgressbar::Describe(Engine::Type<StorageProgressbar>&) {}
DESCRIBE(TimerProgressbar)
void TimerProgressbar::Describe(Engine::Type<TimerProgressbar>&) {}
DESCRIBE(Sound)
void Sound::Describe(Engine::Type<Sound>&) {}
DESCRIBE(Label)
void Label::Describe(Engine::Type<Label>&) {}
DESCRIBE(Title)
void Title::Describe(Engine::Type<Title>&) {}
DESCRIBE(VideoButton)
void VideoButton::Describe(Engine::Type<VideoButton>&) {}

TimerProgressbar::TimerProgressbar(int64_t targetTime, double length, Callback onTimerReached, Callback onSpeedup,
                                   Engine::SpriteHandle icon)
    : OnSpeedup(std::move(onSpeedup)), OnTimerReached(std::move(onTimerReached)), TargetTime(targetTime) {
    // `Icon`, `Max` and `Current` belong to the base class, so they are assigned here and cannot
    // stand in the initializer list.
    Icon = std::move(icon);
    Max = length;
    // The timer started at `targetTime - length`, so this is the time since then. With target
    // 1000, length 60 and clock 970 it gives 970 + 60 - 1000 = 30. The value is not clamped: at
    // clock 1010 it is 70, above `Max`.
    Current = static_cast<double>(Clocks::time()) + length - static_cast<double>(targetTime);
}

VideoButton::VideoButton(Engine::SpriteHandle icon, std::string text, std::string actionID, Callback onWatched)
    : OnWatched(std::move(onWatched)), ActionID(std::move(actionID)), Icon(std::move(icon)), Text(std::move(text)) {}

// `Icon` and `Text` stay empty in this form, while the other constructor leaves `RecievedItem`
// empty; a view can tell the two forms apart by that.
VideoButton::VideoButton(Dravik::Item received, std::string actionID, Callback onWatched)
    : RecievedItem(std::move(received)), OnWatched(std::move(onWatched)), ActionID(std::move(actionID)) {}

}  // namespace Dravik::DialogParts
