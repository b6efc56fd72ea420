/*
 * Fills an item chip with an icon and a count, remembers the item's id for its hint, and plays a
 * short scale pulse. The Init overloads here draw differently, but each stores the id in myId,
 * which ShowHint reads later. OnCreate configures the pulse, MaximazeIcon starts it and PulseEnded
 * sends it back.
 */
#include "windows/items/ClickableItemPrefab.h"

#include "base/Describe.h"
#include "gui/GUIManager.h"
#include "items/definitions/ItemData.h"
#include "windows/hints/UIItemHint.h"

namespace Dravik {

DESCRIBE(ClickableItemPrefab)

void ClickableItemPrefab::Describe(Engine::Type<ClickableItemPrefab>& type) {
    type.Field("iconScaleTweener", &ClickableItemPrefab::iconScaleTweener);
    type.Method("MaximazeIcon", &ClickableItemPrefab::MaximazeIcon);
    type.Method("MinIcon", &ClickableItemPrefab::MinIcon);
}

// Only the pulse: this kind skips the icon views' own set-up.
void ClickableItemPrefab::OnCreate() {
    Engine::TweenScale* pulse = iconScaleTweener.Get();
    if (!pulse) return;
    pulse->curve = Engine::AnimationCurve(Engine::Ease::QuadInOut);
    // Growing from 1 to 1.2 takes 0.15 seconds and the way back as long again, so a full pulse
    // lasts about 0.3 seconds.
    pulse->from = Engine::Vec3(1);
    pulse->to = Engine::Vec3(1.2f);
    pulse->duration = 0.15f;
    pulse->onFinished.Add(this, &ClickableItemPrefab::PulseEnded);
}

// Only the end of a forward run is answered, so the pulse goes out and back once and the end of
// the way back starts nothing.
void ClickableItemPrefab::PulseEnded() {
    Engine::TweenScale* pulse = iconScaleTweener.Get();
    if (pulse && pulse->IsForward()) pulse->PlayReverse();
}

void ClickableItemPrefab::MaximazeIcon() {
    if (Engine::TweenScale* pulse = iconScaleTweener.Get()) {
        // Rewinding first makes a call in the middle of a pulse start a full new one.
        pulse->ResetToBeginning();
        pulse->PlayForward();
    }
}

void ClickableItemPrefab::MinIcon() {
    if (Engine::Ui::Image* image = Image.Get()) image->GetNode().SetLocalScale(Engine::Vec3(1));
}

void ClickableItemPrefab::Init(int id, int count, int need) {
    Unfollow();
    myId = id;
    showHint = true;
    const ItemData* item = Item::Get(id);
    SetImage(item ? item->Icon() : Engine::SpriteHandle());
    if (Engine::Text* label = Text.Get()) {
        label->SetText(std::to_string(count) + "/" + std::to_string(need));
        // Equal amounts count as enough: 3/5 takes the bad colour, 5/5 the good one.
        label->SetColor(count < need ? BadColor() : GoodColor());
    }
}

void ClickableItemPrefab::Init(ItemData* itemData, const Engine::Color& color, const std::string& text) {
    std::string shown = text;
    if (!mask.empty()) {
        shown = mask;
        // The search goes on behind the inserted text, so a text that itself contains {0} is not
        // expanded again and the loop ends. The mask "x{0}" with the text "5" gives "x5".
        for (size_t at = shown.find("{0}"); at != std::string::npos; at = shown.find("{0}", at + text.size()))
            shown.replace(at, 3, text);
    }
    Unfollow();
    // -1 marks that there is no item, the same value the field starts with.
    myId = itemData ? itemData->ID() : -1;
    IconPrefab::Init(itemData ? itemData->Icon() : Engine::SpriteHandle(), shown, false);
    if (Engine::Text* label = Text.Get()) label->SetColor(color);
}

void ClickableItemPrefab::Init(int id, const std::string& count, bool flag) {
    myId = id;
    ItemPrefab::Init(id, count, flag);
}

void ClickableItemPrefab::Init(DatabaseEntry* shown, const std::string& count, bool isActive,
                               bool useFontColorSettings) {
    myId = shown ? shown->ID() : -1;
    ItemPrefab::Init(shown, StandartColor(), count, isActive, useFontColorSettings);
}

void ClickableItemPrefab::ShowHint() {
    // The count/need Init turns showHint on. Without it, the manager or the hint window, nothing
    // opens.
    if (!showHint) return;
    GUIManager* manager = GUIManager::Instance();
    auto* hint = manager ? manager->GetWindow<UIItemHint>() : nullptr;
    if (!hint) return;
    const Item item(myId, 0);
    hint->Init(&item, &GetNode());
}

}  // namespace Dravik
