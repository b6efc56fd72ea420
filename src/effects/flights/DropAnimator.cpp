/*
 * Turns changes of item counts into flying effects and keeps the counters in step with them. An
 * update reaches OnItemUpdate, which settles the display type and calls Launch; that picks a rule
 * and an indicator, and the PlayParticleEffect taking a rule creates the effect and starts it. A
 * counter fed by a launched effect counts up with it, while the other linked ones are set
 * directly. Hidden changes launch nothing and are gathered in `unsettled` until Settle writes the
 * counts, except for ids in `held`. Effects come back through DespawnParticleEffect, which undoes
 * what their rule's pooling mode did.
 */
#include "effects/flights/DropAnimator.h"

#include <cmath>
#include <limits>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/queue/Delay.h"
#include "core_ext/scene/ExSceneObject.h"
#include "effects/flights/DropItemAnimation.h"
#include "effects/flights/ItemDropInterface.h"
#include "effects/flights/StorageIndicator.h"
#include "engine/pools/SpawnPool.h"
#include "engine/scene/World.h"
#include "gui/GUIManager.h"
#include "gui/indicators/ResourceIndicator.h"
#include "gui/lists/GUIList.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemCategorySettings.h"
#include "items/definitions/ItemDatabase.h"
#include "player/Player.h"
#include "town/GameCamera.h"

namespace Dravik {

DESCRIBE(DropAnimator)
DESCRIBE_NESTED(DropAnimator::IndicatorLink, DropAnimatorIndicatorLink)

void DropAnimator::IndicatorLink::Describe(Engine::Type<IndicatorLink>& type) {
    type.Field("ItemID", &IndicatorLink::ItemID);
    type.Field("Indicator", &IndicatorLink::Indicator);
}

void DropAnimator::Describe(Engine::Type<DropAnimator>& type) {
    type.Field("Links", &DropAnimator::Links);
    type.Field("StorageIndicatorList", &DropAnimator::StorageIndicatorList);
    type.Field("DefaultIndicator", &DropAnimator::DefaultIndicator);
    type.Field("poolName", &DropAnimator::poolName);
    type.Field("rules", &DropAnimator::rules);
}

void DropAnimator::OnCreate() {
    instance = Engine::Ref<DropAnimator>(this);
    const ItemDatabase* table = ItemDatabase::Instance();
    // One slot for each id from 0 to the highest, so an id is its own index: a highest id of 200
    // makes 201 slots. Without a database there are none, and GetIndicator then finds no entry for
    // any id.
    storageIndicators.assign(table ? static_cast<size_t>(std::max(table->MaxID(), -1) + 1) : 0, {});
    // Has to precede the subscriptions below, through which updates start to use the rules.
    CheckRules();
    Player::OnLoadFinished.Add(this, &DropAnimator::RefreshIndicators);
    PlayerItems::ItemUpdatedEventEndGlobal.Add(this, &DropAnimator::ItemUpdatedGlobal);
}

void DropAnimator::OnStart() {
    BuildIndicators();
    // An animator that comes alive after the load finished shows the counts at once.
    if (Player* player = Player::Current(); player && player->IsLoaded()) RefreshIndicators(player, false);
}

void DropAnimator::OnDestroy() {
    Player::OnLoadFinished.Remove(this, &DropAnimator::RefreshIndicators);
    PlayerItems::ItemUpdatedEventEndGlobal.Remove(this, &DropAnimator::ItemUpdatedGlobal);
    // Cleared only while it still points here, so that an animator created later keeps its place.
    if (instance.Get() == this) instance = {};
}

void DropAnimator::CheckRules() {
    // A dropped item bursts into gains of type Normal; a drop rule taking them would drop again for ever.
    for (Settings& rule : rules) {
        const Engine::Node* prefab = rule.Prefab.Get();
        if (!prefab || !prefab->GetComponent<DropItemAnimation>() || !rule.IsTypeValid(DisplayType::Normal)) continue;
        Engine::Log::Error(
            fmt::format("DropAnimator rule \"{}\": a DropItemAnimation rule must not accept the type "
                        "Normal; it is left out for Normal changes",
                        rule.Name));
        // Bit 0 stands for Normal, so a mask of 5 becomes 4. A negative mask is first replaced by
        // all 31 positive bits, because clearing the bit in -1 would give -2, which is still
        // negative.
        rule.Types = (rule.Types < 0 ? std::numeric_limits<int32_t>::max() : rule.Types) & ~1;
    }
}

// Fills the table in rising priority: storage indicators first, then links, which replace them,
// then the default for ids that still have no entry. Ids outside the table are skipped.
void DropAnimator::BuildIndicators() {
    auto inRange = [this](int32_t id) { return id >= 0 && static_cast<size_t>(id) < storageIndicators.size(); };
    PlayerItems* items = PlayerItems::Current();
    if (GUIList* list = StorageIndicatorList.Get()) {
        list->Clear();
        if (items) {
            for (size_t i = 0; i < items->Storages.size(); ++i) {
                Storage& storage = items->Storages[i];
                auto* indicator = list->GetItem<StorageIndicator>(static_cast<int>(i), true);
                if (!indicator) continue;
                indicator->Init(storage.StorageName);
                // Assigns rather than appends, so an item listed by several storages ends up with
                // the indicator of the last one.
                for (int32_t id : storage.FilteredItems)
                    if (inRange(id))
                        storageIndicators[static_cast<size_t>(id)] = {Engine::Ref<ResourceIndicator>(indicator)};
            }
        }
    }
    // All linked ids are emptied before any link is added; clearing inside the next loop would
    // drop the earlier links of an id that has several.
    for (const IndicatorLink& link : Links)
        if (inRange(link.ItemID)) storageIndicators[static_cast<size_t>(link.ItemID)].clear();
    // Walks backwards so that the first link ends up at the back, where GetIndicator looks first:
    // links A and B for one id are stored as B, A.
    for (auto link = Links.rbegin(); link != Links.rend(); ++link)
        if (inRange(link->ItemID)) storageIndicators[static_cast<size_t>(link->ItemID)].push_back(link->Indicator);
    if (DefaultIndicator) {
        for (auto& entry : storageIndicators)
            if (entry.empty()) entry.push_back(DefaultIndicator);
    }
}

ResourceIndicator* DropAnimator::GetIndicator(int32_t id) const {
    ResourceIndicator* chosen = nullptr;
    if (id >= 0 && static_cast<size_t>(id) < storageIndicators.size()) {
        const auto& entry = storageIndicators[static_cast<size_t>(id)];
        if (!entry.empty()) {
            chosen = entry.back().Get();
            // With several candidates the first active one in link order wins; if none is active,
            // the back entry chosen above stands.
            if (entry.size() >= 2) {
                for (auto it = entry.rbegin(); it != entry.rend(); ++it) {
                    if (ExComponent::IsActiveInHierarchyAndEnabled(it->Get())) {
                        chosen = it->Get();
                        break;
                    }
                }
            }
        }
    }
    // Raised for ids without an entry too, with a null choice.
    OverrideIndicator.Raise(id, chosen);
    return chosen;
}

// The first rule that accepts the change wins, so narrow rules have to stand before broad ones.
const DropAnimator::Settings* DropAnimator::GetRule(int32_t id, double count, DisplayType type) const {
    for (const Settings& rule : rules)
        if (rule.Accepts(id, count, type)) return &rule;
    return nullptr;
}

// A null result is a valid answer: for a counter play of AttractedParticles, a null start means
// the pointer and a null target means particles that play out where they are.
Engine::Node* DropAnimator::GetTarget(SpawnPosition position, Engine::Node* source, ResourceIndicator* indicator) {
    switch (position) {
        case SpawnPosition::Cursor: return nullptr;
        case SpawnPosition::Target: return source;
        case SpawnPosition::Indicator: return indicator ? indicator->target() : nullptr;
    }
    return nullptr;
}

IDropAnimation* DropAnimator::PlayParticleEffect(int32_t id, double count, Engine::Node* source, DisplayType type,
                                                 bool allowIndicator) {
    DropAnimator* animator = Instance();
    return animator ? animator->Launch(id, count, source, type, allowIndicator, nullptr) : nullptr;
}

IDropAnimation* DropAnimator::Launch(int32_t id, double count, Engine::Node* source, DisplayType type,
                                     bool allowIndicator, ResourceIndicator** used) {
    const Settings* rule = GetRule(id, count, type);
    if (!rule) return nullptr;
    ResourceIndicator* indicator = allowIndicator ? GetIndicator(id) : nullptr;
    // Reported even if the effect then fails to start, so a caller has to check the returned
    // effect as well before it treats this counter as being fed.
    if (used) *used = indicator;
    return PlayParticleEffect(*rule, id, count, type, GetTarget(rule->From, source, indicator),
                              GetTarget(rule->To, source, indicator), indicator);
}

// The caller's nodes are used as given; the rule's own From and To are not consulted here, unlike
// in Launch.
IDropAnimation* DropAnimator::PlayParticleEffect(int32_t id, double count, Engine::Node* from, Engine::Node* to,
                                                 DisplayType type, bool allowIndicator) {
    DropAnimator* animator = Instance();
    if (!animator) return nullptr;
    const Settings* rule = animator->GetRule(id, count, type);
    if (!rule) return nullptr;
    ResourceIndicator* indicator = allowIndicator ? animator->GetIndicator(id) : nullptr;
    return PlayParticleEffect(*rule, id, count, type, from, to, indicator);
}

IDropAnimation* DropAnimator::PlayParticleEffect(const Settings& rule, int32_t id, double count, DisplayType type,
                                                 Engine::Node* from, Engine::Node* to, ResourceIndicator* indicator) {
    Engine::Node* prefab = rule.Prefab.Get();
    DropAnimator* animator = Instance();
    if (!prefab || !animator) return nullptr;
    // Converted into the prefab's coordinate space, because the source may lie in another one,
    // such as a world object feeding an interface effect.
    const Engine::Vec3 position = GUIManager::PositionConvert(from, GUIManager::GetSpace(prefab));
    Engine::Node* made = nullptr;
    switch (rule.Pooling) {
        case PoolingMode::NotPooled:
            made = Engine::World::Main().InstantiateAt(*prefab, nullptr, position, prefab->WorldRotation(), true);
            break;
        case PoolingMode::Pooled:
            made = Engine::SpawnPool::Named(animator->poolName).Spawn(*prefab, position, prefab->WorldRotation());
            break;
        // The prefab reference is itself the object that plays, so no copy is made and
        // DespawnParticleEffect leaves it in place.
        case PoolingMode::DoNotInstantiate: made = prefab; break;
    }
    if (!made) return nullptr;
    auto* effect = made->GetComponent<IDropAnimation>();
    if (!effect) {
        Engine::Log::Error(
            fmt::format("DropAnimator rule \"{}\": its prefab {} has no item effect", rule.Name, prefab->Name()));
        return nullptr;
    }
    // Set before Play, because DespawnParticleEffect reads the pooling mode from these settings
    // and does nothing without them.
    effect->Settings(rule);
    // The flight counts up to the true count: a hold for it is over.
    if (indicator) animator->held.erase(id);
    effect->Play(Item::Get(id), count, type, from, to, indicator);
    return effect;
}

IDropAnimation* DropAnimator::PlayParticleEffect(int32_t id, double count, Engine::Node* from, Engine::Node* to,
                                                 Action onHit, Action onFinalHit, bool useAlternativeParticles) {
    IDropAnimation* effect = PlayParticleEffect(
        id, count, from, to, useAlternativeParticles ? DisplayType::Fountain : DisplayType::Normal, true);
    DropAnimator* animator = Instance();
    ResourceIndicator* indicator = animator ? animator->GetIndicator(id) : nullptr;
    // The callbacks hang on the counter's batch events, so without an indicator neither of them is
    // ever called.
    if (!indicator || (!onHit && !onFinalHit)) return effect;
    // The counter's batches are keyed by the effect component.
    const Engine::Key batch = effect ? Engine::Key(dynamic_cast<Engine::Object*>(effect)) : Engine::Key();
    // Derived from the batch, so that RemoveAll takes off the handlers of this play and leaves
    // those of others on the same counter.
    const Engine::Key owner(fmt::format("drop callbacks {}", batch.Text()));
    Engine::Ref<ResourceIndicator> counter(indicator);
    if (onHit) {
        indicator->OnAnimationStep.Add(owner, [batch, onHit](Engine::Key step) {
            if (step == batch) onHit();
        });
    }
    // Subscribed even without a final callback, since this handler also removes the step handler
    // once the batch ends.
    indicator->OnAnimationFinish.Add(owner, [batch, onFinalHit, counter, owner](Engine::Key finished) {
        if (finished != batch) return;
        if (onFinalHit) onFinalHit();
        if (counter) {
            counter->OnAnimationStep.RemoveAll(owner);
            counter->OnAnimationFinish.RemoveAll(owner);
        }
    });
    return effect;
}

void DropAnimator::DespawnParticleEffect(IDropAnimation* effect) {
    if (!effect || !effect->Settings()) return;
    Engine::Node& node = effect->SceneObject();
    switch (effect->Settings()->Pooling) {
        case PoolingMode::NotPooled: node.Destroy(); break;
        case PoolingMode::Pooled: {
            DropAnimator* animator = Instance();
            // The pool that owns the node comes first; the configured pool is only a fallback. The
            // IsSpawned check makes a second despawn of the same node do nothing.
            Engine::SpawnPool* pool = Engine::SpawnPool::OwnerOf(node);
            if (!pool && animator) pool = Engine::SpawnPool::Find(animator->poolName);
            if (pool && pool->IsSpawned(node)) pool->Despawn(node);
            break;
        }
        case PoolingMode::DoNotInstantiate: break;
    }
}

// Keeps Settle from writing this item's counters. The hold ends when a flight with an indicator
// starts for the item, at its next change that is not hidden, or when a player's load refreshes
// everything.
void DropAnimator::HoldCounters(int32_t id) {
    if (DropAnimator* animator = Instance()) animator->held.insert(id);
}

void DropAnimator::RefreshIndicators(Dravik::Player* player, bool) {
    if (!player || !player->IsCurrent()) return;
    held.clear();
    // A Settle that is already queued still runs, but finds only the ids added after this point.
    unsettled.clear();
    PlayerItems* items = PlayerItems::Get(player);
    for (const IndicatorLink& link : Links)
        if (ResourceIndicator* counter = link.Indicator.Get()) counter->Init(items ? items->ItemCount(link.ItemID) : 0);
    if (ResourceIndicator* counter = DefaultIndicator.Get()) counter->Init(0);
}

void DropAnimator::ItemUpdatedGlobal(Dravik::Player* player, int32_t id, double count, Engine::Node* source,
                                     DisplayType type, bool isFirst) {
    if (player && player->IsCurrent()) OnItemUpdate(id, count, source, type, isFirst);
}

// Several hidden changes share one delayed call, and the set keeps each id once: five changes of
// one item lead to a single update, with the count read when Settle runs.
void DropAnimator::SettleLater(int32_t id) {
    unsettled.insert(id);
    if (settleQueued) return;
    settleQueued = true;
    Engine::Ref<DropAnimator> self(this);
    // The reference guards against the animator being destroyed before the call comes.
    Delay::Call([self] {
        if (self) self->Settle();
    });
}

void DropAnimator::Settle() {
    settleQueued = false;
    PlayerItems* items = PlayerItems::Current();
    for (int32_t id : unsettled) {
        // A held id is dropped along with the rest at the end, not retried: its counter waits for
        // the flight, or for the next change.
        if (held.contains(id)) continue;
        const double value = items ? items->ItemCount(id) : 0;
        for (const IndicatorLink& link : Links) {
            ResourceIndicator* counter = link.Indicator.Get();
            if (link.ItemID != id || !counter) continue;
            // A flight under way counted toward the count at its launch: it lands on the true one instead.
            if (counter->IsAnimating())
                counter->SetTargetValue(value, 0);
            else
                counter->SetValue(value, true);
        }
    }
    unsettled.clear();
}

void DropAnimator::OnItemUpdate(int32_t id, double count, Engine::Node* source, DisplayType type, bool isFirst) {
    // Changes of 0.01 or less in either direction are ignored; the negated form also rejects NaN.
    if (!(std::abs(count) > 0.01)) return;
    // Settled a frame later, so that a flight launched for the change right after it (the money box's payout)
    // counts it up rather than finding the counter there already.
    if (type == DisplayType::Hidden) {
        SettleLater(id);
        return;
    }
    held.erase(id);
    // Stays null if no rule accepts the change, as Launch then returns before filling it in.
    ResourceIndicator* flying = nullptr;
    IDropAnimation* launched = nullptr;
    if (count >= 0) {
        const ItemData* data = Item::Get(id);
        const ItemCategorySettings* category = data ? data->Settings() : nullptr;
        const bool unique = category && category->IsUnique;
        // The category decides only for gains that arrive as Normal; an explicit type is kept. If
        // its effect is Normal too, a unique item that is not gained for the first time shows
        // nothing.
        if (type == DisplayType::Normal && category) {
            type = category->DropEffect;
            if (type == DisplayType::Normal && unique && !isFirst) type = DisplayType::DoNotShow;
        }
        // Comes after the category's choice, so that a popup from either source is turned into an
        // ordinary flight while clicks are restricted. Unique items keep their popup.
        if ((GameCamera::GetRestrictions() & GameCamera::Restrictions::Clicks) && !unique && type == DisplayType::Popup)
            type = DisplayType::Normal;
        if (type == DisplayType::Popup) {
            if (ItemDropInterface* window = ItemDropInterface::Instance()) window->Show(Item::Get(id), true);
        }
        // Also reached for Popup, so a rule that accepts that type adds a flight to the window.
        if (type != DisplayType::DoNotShow) launched = Launch(id, count, source, type, true, &flying);
    } else if (type != DisplayType::DoNotShow) {
        // Losses keep the type they came with: neither the category nor the click restriction is
        // applied to them.
        launched = Launch(id, count, source, type, true, &flying);
    }
    // The counter that a launched effect feeds counts up with it; every other one shows the true count now.
    PlayerItems* items = PlayerItems::Current();
    const double value = items ? items->ItemCount(id) : 0;
    for (const IndicatorLink& link : Links) {
        ResourceIndicator* counter = link.Indicator.Get();
        // The indicator alone is not enough to skip a counter: if no effect was launched, nothing
        // will count it up, so it is set here like the others.
        if (link.ItemID != id || !counter || (launched && counter == flying)) continue;
        counter->SetValue(value, true);
    }
}

}  // namespace Dravik
