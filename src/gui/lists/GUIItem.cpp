#include "gui/lists/GUIItem.h"

#include "base/Describe.h"
#include "core/requests/AudioController.h"

namespace Dravik {

DESCRIBE(GUIItem)

void GUIItem::Describe(Engine::Type<GUIItem>& type) { type.Field("SoundOnAppear", &GUIItem::SoundOnAppear); }

void GUIItem::Init() {
    if (!isInitialized && !SoundOnAppear.empty()) AudioController::Play(SoundOnAppear, 1);
    isInitialized = true;
    OnInit.Raise(*this);
}

void GUIItem::Deinit() {
    isInitialized = false;
    OnDeInit.Raise(*this);
}

}  // namespace Dravik
