/*
 * Fills the parts of the tutorial panel from typed data entries. `PreOpen` has to reach a part
 * before `Open` does, because a part that gets no fitting entry keeps showing what `PreOpen` left.
 * The text, icon and character parts cast the entry to their own data type and ignore other types,
 * while the switcher looks at the key alone. For a character the entry's key travels one step
 * further, to the view on the character taken from the pool, where it names an animation trigger.
 */
#include "windows/tutorial/UITutorialParts.h"

#include "base/Describe.h"
#include "core_ext/localization/StringLocale.h"
#include "effects/portraits/MobPrefabPool.h"
#include "entities/EntityDataCodec.h"
#include "gui/requests/GUIController.h"

namespace Dravik {

DESCRIBE(UITutorialText)
void UITutorialText::Describe(Engine::Type<UITutorialText>& type) {
    type.Field("text", &UITutorialText::text).Required();
}

DESCRIBE_NESTED(UITutorialText::UIData, UITutorialTextData)
void UITutorialText::UIData::Describe(Engine::Type<UITutorialText::UIData>& type) {
    type.Field("text", &UITutorialText::UIData::text);
}

void UITutorialText::PreOpen() { text->SetText(""); }

// An entry of another data type leaves the text empty, as `PreOpen` set it. An entry whose line is
// not assigned also gives an empty text.
void UITutorialText::Open(const UITutorialData& data) {
    if (const auto* line = dynamic_cast<const UIData*>(&data))
        text->SetText(StringLocale::IsAssigned(&line->text) ? line->text.Text() : std::string());
}

DESCRIBE(UITutorialEntityIcon)
void UITutorialEntityIcon::Describe(Engine::Type<UITutorialEntityIcon>& type) {
    type.Field("icon", &UITutorialEntityIcon::icon).Required();
}

DESCRIBE_NESTED(UITutorialEntityIcon::UIData, UITutorialEntityIconData)
void UITutorialEntityIcon::UIData::Describe(Engine::Type<UITutorialEntityIcon::UIData>& type) {
    type.Field("entity", &UITutorialEntityIcon::UIData::entity);
}

void UITutorialEntityIcon::PreOpen() { icon->SetSprite(Engine::SpriteHandle()); }

// A fitting entry without an entity sets the empty sprite again, so it also clears an icon that an
// earlier entry of the same showing has set.
void UITutorialEntityIcon::Open(const UITutorialData& data) {
    if (const auto* shown = dynamic_cast<const UIData*>(&data))
        icon->SetSprite(shown->entity ? shown->entity->IconGUI : Engine::SpriteHandle());
}

DESCRIBE(UITutorialEntityPrefab)
void UITutorialEntityPrefab::Describe(Engine::Type<UITutorialEntityPrefab>& type) {
    // A key that starts with "_" is a designer's note, so content names the pool without it.
    type.Field("pool", &UITutorialEntityPrefab::_pool).Required();
}

DESCRIBE_NESTED(UITutorialEntityPrefab::UIData, UITutorialEntityPrefabData)
void UITutorialEntityPrefab::UIData::Describe(Engine::Type<UITutorialEntityPrefab::UIData>& type) {
    type.Field("entity", &UITutorialEntityPrefab::UIData::entity);
}

void UITutorialEntityPrefab::PreOpen() { _pool->Deinit(); }

void UITutorialEntityPrefab::Open(const UITutorialData& data) {
    const auto* shown = dynamic_cast<const UIData*>(&data);
    if (!shown || !shown->entity) return;
    // The pool may give no character, for instance for an entity without a template; the key then
    // has no view to go to.
    Engine::Node* character = _pool->Init(shown->entity->prefab, "", true);
    if (!character) return;
    if (auto* view = character->GetComponentInChildren<UITutorialEntityView>(true)) view->Init(data.key);
}

DESCRIBE(UITutorialSwitcher)
void UITutorialSwitcher::Describe(Engine::Type<UITutorialSwitcher>&) {}

// This switches off the part's own object. The part stays registered until it is destroyed, so
// `Open` can still reach it and switch the object on again.
void UITutorialSwitcher::PreOpen() { GetNode().SetActive(false); }

void UITutorialSwitcher::Open(const UITutorialData& data) {
    if (data.key == key) GetNode().SetActive(true);
}

DESCRIBE(UITutorialInstantComplete)
void UITutorialInstantComplete::Describe(Engine::Type<UITutorialInstantComplete>&) {}

DESCRIBE_NESTED(UITutorialInstantComplete::UIData, UITutorialInstantCompleteData)
void UITutorialInstantComplete::UIData::Describe(Engine::Type<UITutorialInstantComplete::UIData>&) {}

// Both tests must pass: a text entry under the same key does not move the tutorial on, only this
// part's own data type does.
void UITutorialInstantComplete::Open(const UITutorialData& data) {
    if (data.key == key && dynamic_cast<const UIData*>(&data)) GUIController::UITutorialNext();
}

DESCRIBE(UITutorialEntityView)
void UITutorialEntityView::Describe(Engine::Type<UITutorialEntityView>& type) {
    type.Field("animators", &UITutorialEntityView::animators);
}

// One key does two jobs: an entry with the key "wave" goes to the parts registered under "wave"
// and then sets the trigger "wave" here. Animators without such a parameter are passed over, so
// the list may mix animators that know different gestures.
void UITutorialEntityView::Init(const std::string& key) {
    for (const auto& animator : animators)
        if (animator && animator->HasParameter(key)) animator->SetTrigger(key);
}

}  // namespace Dravik
