#include "visuals/switchers/ModeSwitcher.h"

#include "base/Describe.h"
#include "base/Log.h"

namespace Dravik {

DESCRIBE(ISwitchData)
DESCRIBE_NESTED(ModeSwitcher::ObjectArray, ModeSwitcherObjectArray)
DESCRIBE(ModeSwitcher)

void ISwitchData::Describe(Engine::Type<ISwitchData>&) {}

void ModeSwitcher::ObjectArray::Describe(Engine::Type<ObjectArray>& type) {
    type.Field("ModeName", &ObjectArray::ModeName);
    type.Field("Data", &ObjectArray::Data);
}

void ModeSwitcher::Describe(Engine::Type<ModeSwitcher>& type) {
    type.Field("ModeObjects", &ModeSwitcher::ModeObjects);
    type.Field("DefaultState", &ModeSwitcher::DefaultState);
    type.Method("Mode", static_cast<void (ModeSwitcher::*)(int)>(&ModeSwitcher::Mode));
    type.Method("SetMode", &ModeSwitcher::SetMode);
    type.Method("Refresh", &ModeSwitcher::Refresh);
}

void ModeSwitcher::ObjectArray::ApplyData(bool isSoft, bool isDefault) const {
    for (auto it = Data.rbegin(); it != Data.rend(); ++it) {
        // An item may change the switcher that owns this list; the shared copy keeps it alive.
        std::shared_ptr<ISwitchData> item = *it;
        if (!item) continue;
        if (isSoft && !item->AlwaysUpdate()) continue;
        item->Apply(isDefault);
    }
}

void ModeSwitcher::Mode(int value) {
    const bool isSoft = value == mode;
    mode = value;
    Refresh(isSoft);
    OnSetMode.Raise(value);
}

bool ModeSwitcher::SetMode(const std::string& modeName) {
    const int index = ModeIndex(modeName);
    if (index == -1) return false;
    Mode(index);
    return true;
}

int ModeSwitcher::ModeIndex(const std::string& modeName) const {
    for (size_t i = 0; i < ModeObjects.size(); ++i)
        if (ModeObjects[i].ModeName == modeName) return static_cast<int>(i);
    return -1;
}

void ModeSwitcher::Refresh(bool isSoft) {
    if (mode < 0 || mode >= Count()) {
        Engine::Log::Warning("Mode {} is not specified.", mode);
        return;
    }
    DefaultState.ApplyData(isSoft, true);
    ModeObjects[static_cast<size_t>(mode)].ApplyData(isSoft, false);
}

}  // namespace Dravik
