#include "windows/dialog/presets/ProgressPreset.h"

#include "base/Describe.h"
#include "core_ext/localization/ExLocalization.h"
#include "engine/scene/Node.h"
#include "entities/views/EntityView.h"
#include "gui/GUIManager.h"
#include "windows/dialog/UIDialog.h"

namespace Dravik {

DESCRIBE(ProgressPreset)

void ProgressPreset::Describe(Engine::Type<ProgressPreset>& type) {
    type.Field("messageText", &ProgressPreset::messageText);
    type.Field("icon", &ProgressPreset::icon);
}

void ProgressPreset::Init(UIDialogPresets&) {
    GUIController::CallProgressFull.Add(this, &ProgressPreset::ShowProgress);
}

void ProgressPreset::ShowProgress(const std::any& entity, int64_t finishTime, int32_t length, const std::string& name,
                                  GUIController::Callback speedUp, std::function<double()>, std::function<int64_t()>) {
    auto list = std::make_shared<DialogList>();
    if (!messageText.empty()) list->push_back(GUIController::AddTextLabel(ExLocalization::Localize(messageText)));
    // The time up closes the dialog: what follows (a final step) is the building's, on its next tap.
    list->push_back(GUIController::AddTimerProgressbar(
        finishTime, length, [] { GUIController::ShowDialog(std::string(), nullptr); }, std::move(speedUp), icon));
    GUIController::ShowDialog(name, list);
    // The dialog is about the building whose view asked: a speed-up button in it answers for that building.
    const auto* view = std::any_cast<Engine::Node*>(&entity);
    const EntityView* link = view && *view ? (*view)->GetComponent<EntityView>() : nullptr;
    GUIManager* gui = GUIManager::Instance();
    UIDialog* dialog = gui ? gui->GetWindow<UIDialog>() : nullptr;
    if (dialog && dialog->IsOpened() && link && link->Entity()) dialog->SetTargets({link->Entity()});
}

}  // namespace Dravik
