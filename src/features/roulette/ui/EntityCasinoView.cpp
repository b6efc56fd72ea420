/*
 * Keeps one bubble over the roulette building in step with what the player could spin with now.
 * Init ties the view to its roulette and subscribes to item changes, ready videos and repairs.
 * Those events, like the showing of the bubble group itself, all end in CheckFreeChips, which
 * works the icon out afresh from the current state, so the order in which they arrive does not
 * matter.
 */
#include "features/roulette/ui/EntityCasinoView.h"

#include "base/Describe.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "features/repair/ComponentRepairable.h"
#include "features/roulette/EntityCasino.h"
#include "items/PlayerItems.h"
#include "services/ads/AdsDravik.h"
#include "town/bubbles/BubbleGroup.h"
#include "town/bubbles/BubbleKinds.h"
#include "town/bubbles/BubbleNode.h"
#include "town/bubbles/BubbleType.h"

namespace Dravik {

DESCRIBE(EntityCasinoView)

void EntityCasinoView::Describe(Engine::Type<EntityCasinoView>& type) { type.Field("anim", &EntityCasinoView::anim); }

void EntityCasinoView::OnCreate() {
    if (anim) anim->SetBool("on", true);
}

void EntityCasinoView::Init(EntityBase& entity, EntityData& /*definition*/) {
    auto* roulette = dynamic_cast<EntityCasino*>(&entity);
    // For another kind of entity owner stays empty, and CheckFreeChips then returns at once.
    if (!roulette) return;
    owner = Engine::Ref<EntityCasino>(roulette);
    PlayerItems::OnGlobalItemsUpdate.Add(this, &EntityCasinoView::ItemsChanged);
    AdsDravik::OnVideoReady.Add(this, &EntityCasinoView::CheckFreeChips);
    ComponentRepairable::OnRepaired.Add(this, &EntityCasinoView::Repaired);
    // Chips held before this point raise no event here, so the first look is taken by hand.
    CheckFreeChips();
}

void EntityCasinoView::OnDestroy() {
    PlayerItems::OnGlobalItemsUpdate.Remove(this, &EntityCasinoView::ItemsChanged);
    AdsDravik::OnVideoReady.Remove(this, &EntityCasinoView::CheckFreeChips);
    ComponentRepairable::OnRepaired.Remove(this, &EntityCasinoView::Repaired);
    if (group) group->OnShow.Remove(this, &EntityCasinoView::GroupShown);
}

void EntityCasinoView::ItemsChanged(int32_t /*id*/, double /*count*/, Engine::Node* /*source*/) { CheckFreeChips(); }
void EntityCasinoView::GroupShown(BubbleGroup* /*shown*/) { CheckFreeChips(); }
void EntityCasinoView::Repaired(EntityBase* entity) {
    // The event tells of other entities' repairs too.
    if (entity == owner.Get()) CheckFreeChips();
}

void EntityCasinoView::CheckFreeChips() {
    EntityCasino* roulette = owner.Get();
    if (!roulette) return;
    const auto* repair = roulette->GetData<ComponentRepairableData>();
    // A roulette without repair data, or one that is not repairable, counts as usable.
    const bool usable = !(repair && repair->IsRepairable() && !repair->IsRepaired());
    auto* node = dynamic_cast<BubbleNode*>(roulette->BubbleNode());
    if (!node) return;
    PlayerItems* items = PlayerItems::Current();
    // Left empty when neither chips nor a video can be offered, which is the signal below to take
    // the bubble away.
    Engine::SpriteHandle shown;
    if (usable && items && items->ItemCount(roulette->ChipId()) != 0)
        shown = roulette->ChipIcon();
    else if (usable && AdsDravik::RewardVideoReady(roulette->AdTag()))
        shown = roulette->AdsIcon();
    if (shown.Empty()) {
        // Only this bubble goes: the anchor also carries the bubbles of errands about the building.
        if (group) node->GroupRemove(group.Get());
        group = {};
        bubble = {};
        return;
    }
    // The group can be removed from elsewhere; a new one then needs its own OnShow subscription.
    if (!group || group->IsRemoved) {
        group = Engine::Ref<BubbleGroup>(node->GroupAdd(Engine::Key("FreeChip"), 0, true));
        bubble = group ? Engine::Ref<BubbleIcon>(dynamic_cast<BubbleIcon*>(group->AddPrefab(BubbleType::Drop)))
                       : Engine::Ref<BubbleIcon>();
        if (group) group->OnShow.Add(this, &EntityCasinoView::GroupShown);
    }
    if (bubble && bubble->GetSprite() != shown) bubble->Set(shown, SpriteMode::Normal);
}

}  // namespace Dravik
