/*
 * Applies a numbered mode to a widget by running lists of switch items, and converts the older
 * per-kind lists into such items. A change goes from SetMode through ModeIndex to Mode, which
 * stores the index, calls Refresh and then raises the event. Refresh runs the default state's
 * items before those of the mode, so both lists act on the same targets and the mode has the last
 * word. ValidateLegacy has to run before older lists can have an effect, because ApplyData reads
 * nothing but Data.
 */
#include "visuals/switchers/ModeSwitcher.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "visuals/switchers/SwitchKinds.h"

namespace Dravik {

DESCRIBE(ISwitchData)
DESCRIBE_NESTED(ModeSwitcher::ObjectArray, ModeSwitcherObjectArray)
DESCRIBE_NESTED(ModeSwitcher::ObjectArray::LocaleSwap, ModeSwitcherLocaleSwap)
DESCRIBE_NESTED(ModeSwitcher::ObjectArray::SpriteSwap, ModeSwitcherSpriteSwap)
DESCRIBE_NESTED(ModeSwitcher::ObjectArray::ColorSwap, ModeSwitcherColorSwap)
DESCRIBE(ModeSwitcher)

void ISwitchData::Describe(Engine::Type<ISwitchData>&) {}

void ModeSwitcher::ObjectArray::Describe(Engine::Type<ObjectArray>& type) {
    type.Field("ModeName", &ObjectArray::ModeName);
    type.Field("Data", &ObjectArray::Data);
    type.Field("Objects", &ObjectArray::Objects);
    type.Field("Locale", &ObjectArray::Locale);
    type.Field("Sprites", &ObjectArray::Sprites);
    type.Field("Colors", &ObjectArray::Colors);
}

void ModeSwitcher::ObjectArray::LocaleSwap::Describe(Engine::Type<LocaleSwap>& type) {
    type.Field("Target", &LocaleSwap::Target);
    type.Field("Text", &LocaleSwap::Text);
}

void ModeSwitcher::ObjectArray::SpriteSwap::Describe(Engine::Type<SpriteSwap>& type) {
    type.Field("Target", &SpriteSwap::Target);
    type.Field("Sprite", &SpriteSwap::Sprite);
}

void ModeSwitcher::ObjectArray::ColorSwap::Describe(Engine::Type<ColorSwap>& type) {
    type.Field("Target", &ColorSwap::Target);
    type.Field("Color", &ColorSwap::Color);
}

namespace {

// One item per entry, in order; a null entry leaves a null item and is logged. The list is dropped.
template <typename Entry, typename Convert>
void ConvertLegacy(std::optional<std::vector<std::optional<Entry>>>& list, const char* entryType,
                   ISwitchData::List& data, Convert convert) {
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        if (entry) {
            data.push_back(convert(*entry));
        } else {
            Engine::Log::Error("Item of type {} at index {} is null", entryType, i);
            data.push_back(nullptr);
        }
    }
    // Dropping the list keeps a second ValidateLegacy call from appending the same items again.
    list.reset();
}

}  // namespace

bool ModeSwitcher::ObjectArray::ValidateLegacy() {
    bool converted = false;
    // An empty Objects list is left in place and does not count as converted, while the three
    // lists below count as soon as they are present.
    if (Objects && !Objects->empty()) {
        auto item = std::make_shared<SwitchObjects>();
        item->Objects = *Objects;
        Data.push_back(std::move(item));
        Objects.reset();
        converted = true;
    }
    if (Locale) {
        ConvertLegacy(Locale, "LocaleSwap", Data, [](const LocaleSwap& entry) {
            auto item = std::make_shared<SwitchLocale>();
            // The names shift here: the old Target is the text component, and the old Text is the
            // locale string that becomes the Tag.
            item->Text = entry.Target;
            item->Tag = entry.Text;
            return item;
        });
        converted = true;
    }
    if (Sprites) {
        ConvertLegacy(Sprites, "SpriteSwap", Data, [](const SpriteSwap& entry) {
            auto item = std::make_shared<SwitchSprite>();
            item->Image = Engine::Ref<Engine::Component>(entry.Target.Get());
            item->Sprite = entry.Sprite;
            return item;
        });
        converted = true;
    }
    if (Colors) {
        ConvertLegacy(Colors, "ColorSwap", Data, [](const ColorSwap& entry) {
            auto item = std::make_shared<SwitchColor>();
            item->Graphic = Engine::Ref<Engine::Component>(entry.Target.Get());
            item->Color = entry.Color;
            return item;
        });
        converted = true;
    }
    return converted;
}

void ModeSwitcher::Describe(Engine::Type<ModeSwitcher>& type) {
    type.Field("ModeObjects", &ModeSwitcher::ModeObjects);
    type.Field("DefaultState", &ModeSwitcher::DefaultState);
    // Mode is both a getter and a setter, so the cast selects the overload that takes an index.
    type.Method("Mode", static_cast<void (ModeSwitcher::*)(int)>(&ModeSwitcher::Mode));
    type.Method("SetMode", &ModeSwitcher::SetMode);
    type.Method("Refresh", &ModeSwitcher::Refresh);
}

void ModeSwitcher::ObjectArray::ApplyData(bool isSoft, bool isDefault) const {
    // Items A, B, C run as C, B, A, so where two of them change the same property of one target,
    // the earlier one in the list wins.
    for (auto it = Data.rbegin(); it != Data.rend(); ++it) {
        // An item may change the switcher that owns this list; the shared copy keeps it alive.
        std::shared_ptr<ISwitchData> item = *it;
        if (!item) continue;
        if (isSoft && !item->AlwaysUpdate()) continue;
        item->Apply(isDefault);
    }
}

void ModeSwitcher::Mode(int value) {
    // The comparison must come before the assignment, or every call would look like a repeat. The
    // index starts at 0, so Mode(0) on a new switcher is soft unless ResetMode was called first.
    const bool isSoft = value == mode;
    mode = value;
    Refresh(isSoft);
    // Listeners run after the look has been applied. An index outside the modes is still stored
    // and still raised, although Refresh applied nothing for it.
    OnSetMode.Raise(value);
}

bool ModeSwitcher::SetMode(const std::string& modeName) {
    const int index = ModeIndex(modeName);
    if (index == -1) return false;
    Mode(index);
    return true;
}

// The first match wins, so a later mode with a duplicate name can be reached by index but not by
// name.
int ModeSwitcher::ModeIndex(const std::string& modeName) const {
    for (size_t i = 0; i < ModeObjects.size(); ++i)
        if (ModeObjects[i].ModeName == modeName) return static_cast<int>(i);
    return -1;
}

void ModeSwitcher::Refresh(bool isSoft) {
    // With three modes the indices 0 to 2 pass; the -1 left by ResetMode also stops here.
    if (mode < 0 || mode >= Count()) {
        Engine::Log::Warning("Mode {} is not specified.", mode);
        return;
    }
    DefaultState.ApplyData(isSoft, true);
    ModeObjects[static_cast<size_t>(mode)].ApplyData(isSoft, false);
}

}  // namespace Dravik
