#include "windows/dialog/presets/ProgressPreset.h"

#include "base/Describe.h"
#include "core_ext/localization/ExLocalization.h"

namespace Dravik {

DESCRIBE(ProgressPreset)

void ProgressPreset::Describe(Engine::Type<ProgressPreset>& type) {
    type.Field("messageText", &ProgressPreset::messageText);
    type.Field("icon", &ProgressPreset::icon);
}

void ProgressPreset::Init(UIDialogPresets&) {
    GUIController::CallProgressFull.Add(this, &ProgressPreset::ShowProgress);
}

void ProgressPreset::ShowProgress(const std::any&, int64_t finishTime, int32_t length, const std::string& name,
                                  GUIController::Callback speedUp, std::function<double()>, std::function<int64_t()>) {
    auto list = std::make_shared<DialogList>();
    if (!messageText.empty()) list->push_back(GUIController::AddTextLabel(ExLocalization::Localize(messageText)));
    // The time up closes the dialog: what follows (a final step) is the building's, on its next tap.
    list->push_back(GUIController::AddTimerProgressbar(
        finishTime, length, [] { GUIController::ShowDialog(std::string(), nullptr); }, std::move(speedUp), icon));
    GUIController::ShowDialog(name, list);
}

}  // namespace Dravik
