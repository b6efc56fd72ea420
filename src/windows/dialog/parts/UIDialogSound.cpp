#include "windows/dialog/parts/UIDialogSound.h"

#include "base/Describe.h"
#include "effects/sound/SoundManager.h"

namespace Dravik {

DESCRIBE(UIDialogSound)

void UIDialogSound::Describe(Engine::Type<UIDialogSound>&) {}

void UIDialogSound::Init(UIDialog&, const Record& data, DialogParts::Callback&) {
    info = As<DialogParts::Sound>(data);
    // A view reused by a dialog that replaces another is already enabled when it gets its record.
    if (GetNode().ActiveInHierarchy()) Apply();
}

void UIDialogSound::OnEnable() { Apply(); }

void UIDialogSound::Apply() {
    if (!info) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->ChangeMusic(info->SoundId);
}

void UIDialogSound::OnDisable() {
    // Forgotten, so that the next enabling cannot bring back the music of a dialog that is gone.
    info.reset();
    if (SoundManager* sounds = SoundManager::Instance()) sounds->ChangeMusic();
}

}  // namespace Dravik
