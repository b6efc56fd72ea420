/*
 * Runs one folder's offers from activation to end. Entries become handlers sorted by rank, and
 * activeOffers points at some of them in activation order. An activation creates the offer object,
 * makes room under the maximum, then starts and announces it; an end records the id in
 * uniqueSequence and, if the group falls below its minimum, queues a random activation for
 * nextOfferTime. Saved state has to go in through Deserialize first, which only rebuilds the
 * objects, before Init starts them.
 */
#include "economy/offers/OfferGroup.h"

#include <algorithm>

#include "base/Random.h"
#include "core/clock/Clocks.h"
#include "core/queue/Delay.h"
#include "economy/offers/LimitedOffer.h"
#include "economy/offers/OfferDatabase.h"
#include "economy/offers/OfferHandler.h"
#include "economy/offers/OfferManager.h"

namespace Dravik {

// TryActivateRandomOffer finds runs of equal priority by comparing neighbours, so it depends on
// this sort. The unlock event is static and also fires for handlers of other groups, which
// OnHandlerUnlocked filters out.
OfferGroup::OfferGroup(OfferSettings* groupSettings, const std::vector<OfferData*>& entries) : settings(groupSettings) {
    std::vector<OfferData*> sorted = entries;
    std::stable_sort(sorted.begin(), sorted.end(), &OfferData::Before);
    for (OfferData* entry : sorted) handlers.push_back(std::make_unique<OfferHandler>(entry));
    OfferHandler::OnOfferUnlocked.Add(this, &OfferGroup::OnHandlerUnlocked);
}

// The event and the delay queue both hold entries made for this group, so they are cleared before
// its members go.
OfferGroup::~OfferGroup() {
    OfferHandler::OnOfferUnlocked.RemoveAll(this);
    Delay::RemoveQueue(Engine::Key(this));
}

OfferHandler* OfferGroup::Find(const OfferData* data) const {
    if (!data) return nullptr;
    for (const auto& handler : handlers)
        if (handler->Data() == data) return handler.get();
    return nullptr;
}

bool OfferGroup::IsActive(const OfferHandler* handler) const {
    return std::find(activeOffers.begin(), activeOffers.end(), handler) != activeOffers.end();
}

bool OfferGroup::InSequence(int32_t id) const {
    return std::find(uniqueSequence.begin(), uniqueSequence.end(), id) != uniqueSequence.end();
}

// `force` lifts only the check against recently ended ids; unlock state, availability and the
// maximum still apply. Room is made last, so no active offer is ended for a candidate that is
// locked or unavailable.
bool OfferGroup::TryActivate(OfferData* data, bool force) {
    OfferHandler* handler = Find(data);
    if (!handler || IsActive(handler) || (!force && InSequence(data->ID()))) return false;
    if (!TryCreateOffer(*handler)) return false;
    if (!TryDequeueOffer(*handler)) return false;
    ILimitedOffer* offer = handler->Offer();
    offer->OnActivated();
    activeOffers.push_back(handler);
    OnOfferActivated.Raise(offer);
    return true;
}

// A handler makes one offer until its Deinit, so an entry found unavailable is not tried again
// before then. Its id also takes a place in the sequence, as if it had ended.
bool OfferGroup::TryCreateOffer(OfferHandler& handler) {
    if (!handler.IsUnlocked() || !handler.TryCreateOffer()) return false;
    if (!handler.Offer()->IsAvailable()) {
        EnqueueUniqueSequence(handler);
        return false;
    }
    return true;
}

bool OfferGroup::TryDequeueOffer(const OfferHandler& candidate) {
    // The added 1 stands for the candidate: with a maximum of 3, two active offers leave room and
    // three do not.
    if (activeOffers.empty() || settings->MaxOfferCount() >= static_cast<int64_t>(activeOffers.size()) + 1) return true;
    // The lowest priority goes, the earliest activated among equals; only for a candidate that outranks it.
    OfferHandler* lowest = nullptr;
    for (OfferHandler* active : activeOffers)
        if (!lowest || active->Data()->Priority() < lowest->Data()->Priority()) lowest = active;
    if (!lowest || lowest->Data()->Priority() >= candidate.Data()->Priority()) return false;
    OfferManager::DeactivateOffer(lowest->Offer());
    return true;
}

bool OfferGroup::TryDeactivate(OfferData* data) {
    OfferHandler* handler = Find(data);
    if (!handler || !IsActive(handler)) return false;
    ILimitedOffer* offer = handler->Offer();
    const int64_t endTime = offer->EndTime();
    offer->OnDeactivated();
    activeOffers.erase(std::find(activeOffers.begin(), activeOffers.end(), handler));
    EnqueueUniqueSequence(*handler);
    OnOfferDeactivated.Raise(offer);
    if (static_cast<int64_t>(activeOffers.size()) >= settings->MinOfferCount()) return true;
    SetNextOfferTime(endTime);
    const Engine::Key owner(this);
    // A newer end replaces the call still waiting, so activations do not pile up in the queue.
    Delay::RemoveQueue(owner);
    const Engine::Ref<OfferGroup> self(this);
    Delay::CallInQueueLate(
        [self] {
            if (self) self->TryActivateRandomOffer();
        },
        Delay::EntryOwner(this), nextOfferTime, nullptr, Delay::Priority::Normal);
    return true;
}

// The cooldown runs from the offer's own end when that is past, so time spent away counts. With
// now 1000 and a cooldown of 100, an end at 950 gives 1050, and an end of 0 or 1200 gives 1100. A
// next time still ahead is not brought forward: 1080 stays 1080 against 1050.
void OfferGroup::SetNextOfferTime(int64_t endTime) {
    const int64_t now = Clocks::time();
    const int64_t from = endTime >= 1 && endTime < now ? endTime : now;
    const int64_t candidate = from + settings->CooldownTime();
    nextOfferTime = now >= nextOfferTime ? candidate : std::max(nextOfferTime, candidate);
}

// The oldest id leaves first: with a limit of 2, adding 9 to 4, 7 leaves 7, 9.
void OfferGroup::EnqueueUniqueSequence(const OfferHandler& handler) {
    const int32_t limit = settings->UniqueSequenceCount();
    if (limit <= 0) return;
    uniqueSequence.push_back(handler.Data()->ID());
    if (static_cast<int32_t>(uniqueSequence.size()) > limit) uniqueSequence.pop_front();
}

// Adds at most one offer per call. With priority grouping, handlers of priority 9, 9 and 5 are
// tried as the two 9s first, and the 5 only if neither activates; without it all three share one
// draw. The last run is still untried when the loop ends, hence the final call.
bool OfferGroup::TryActivateRandomOffer() {
    if (Clocks::time() < nextOfferTime) return false;
    if (static_cast<int64_t>(activeOffers.size()) >= settings->MinOfferCount()) return false;
    std::vector<OfferHandler*> candidates;
    for (const auto& handler : handlers) {
        if (IsActive(handler.get()) || InSequence(handler->Data()->ID())) continue;
        if (settings->UsePriorityGrouping() && !candidates.empty() &&
            candidates.back()->Data()->Priority() != handler->Data()->Priority()) {
            if (TryActivateOfferFromList(candidates)) return true;
            candidates.clear();
        }
        candidates.push_back(handler.get());
    }
    return TryActivateOfferFromList(candidates);
}

bool OfferGroup::TryActivateOfferFromList(std::vector<OfferHandler*>& list) {
    if (list.empty()) return false;
    if (list.size() == 1) return TryActivate(list.front()->Data(), false);
    Engine::Random& random = Engine::Random::Shared();
    // Shuffles in place by swapping each slot with one from itself to the end; this relies on
    // Range excluding its upper bound. The list may hold locked or unavailable entries, so the
    // next loop goes on until one activates.
    for (size_t i = 0; i < list.size(); ++i)
        std::swap(list[i], list[static_cast<size_t>(random.Range(static_cast<int>(i), static_cast<int>(list.size())))]);
    for (OfferHandler* handler : list)
        if (TryActivate(handler->Data(), false)) return true;
    return false;
}

// An entry that starts by itself has already asked for activation in OfferHandler::OnUnlocked. For
// the others the draw covers the whole group, so a different entry may be the one that appears.
void OfferGroup::OnHandlerUnlocked(OfferHandler* handler) {
    const bool ours =
        std::any_of(handlers.begin(), handlers.end(), [handler](const auto& own) { return own.get() == handler; });
    if (ours && !handler->Data()->AutoStart()) TryActivateRandomOffer();
}

// Walks the handlers instead of activeOffers, because a restored offer can end during OnActivated
// and be erased from that list. Each handler's Init comes first to settle its unlock state.
void OfferGroup::Init() {
    for (const auto& handler : handlers) {
        handler->Init();
        if (!IsActive(handler.get())) continue;
        ILimitedOffer* offer = handler->Offer();
        offer->OnActivated();
        // A restored offer that finds itself expired has ended itself inside OnActivated.
        if (offer->IsActivated() && IsActive(handler.get()))
            OnOfferReactivated.Raise(offer);
        else if (IsActive(handler.get()))
            activeOffers.erase(std::find(activeOffers.begin(), activeOffers.end(), handler.get()));
    }
    if (nextOfferTime <= 0) nextOfferTime = Clocks::time() - 1;
    TryActivateRandomOffer();
}

// The active list is emptied first, so a TryDeactivate reached while the offers end finds nothing
// and queues no new activation. Listeners are told before the handler drops the object they
// receive.
void OfferGroup::Deinit() {
    activeOffers.clear();
    uniqueSequence.clear();
    Delay::RemoveQueue(Engine::Key(this));
    for (const auto& handler : handlers) {
        if (ILimitedOffer* offer = handler->Offer(); offer && offer->IsActivated()) OnOfferDeactivated.Raise(offer);
        handler->Deinit();
    }
}

std::vector<ILimitedOffer*> OfferGroup::GetOffers(const std::function<bool(ILimitedOffer*)>& predicate) const {
    std::vector<ILimitedOffer*> found;
    for (OfferHandler* handler : activeOffers)
        if (ILimitedOffer* offer = handler->Offer(); offer && (!predicate || predicate(offer))) found.push_back(offer);
    return found;
}

ILimitedOffer* OfferGroup::GetOffer(const OfferData* data) const {
    const OfferHandler* handler = Find(data);
    return handler ? handler->Offer() : nullptr;
}

Engine::JsonObject OfferGroup::Serialize() const {
    Engine::JsonArray active;
    // Handlers here hold an offer: they join the list only after one was made, and Deinit empties
    // the list before the offers are dropped.
    for (OfferHandler* handler : activeOffers)
        active.Add(Engine::JsonValue(Engine::JsonObject{{"id", static_cast<int64_t>(handler->Data()->ID())},
                                                        {"data", handler->Offer()->Serialize()}}));
    Engine::JsonArray sequence;
    for (int32_t id : uniqueSequence) sequence.Add(Engine::JsonValue(static_cast<int64_t>(id)));
    return Engine::JsonObject{{"nxt", nextOfferTime}, {"aof", std::move(active)}, {"uns", std::move(sequence)}};
}

// Appends to the lists, so it expects a new group or one after Deinit. Malformed records, ids
// without a handler here and repeated ids are skipped.
void OfferGroup::Deserialize(const Engine::JsonObject& data) {
    const Engine::JsonValue* next = data.Find("nxt");
    nextOfferTime = next && next->IsNumber() ? static_cast<int64_t>(next->AsNumber()) : 0;
    OfferDatabase* table = OfferDatabase::Instance();
    if (const Engine::JsonValue* active = data.Find("aof"); active && active->TryArray() && table) {
        for (const Engine::JsonValue& element : *active->TryArray()) {
            const Engine::JsonObject* object = element.TryObject();
            const Engine::JsonValue* id = object ? object->Find("id") : nullptr;
            const Engine::JsonValue* stored = object ? object->Find("data") : nullptr;
            if (!id || !id->IsNumber() || id->AsNumber() < 0 || !stored || !stored->TryObject()) continue;
            OfferHandler* handler = Find((*table)[static_cast<int32_t>(id->AsNumber())]);
            // This is the handler's own TryCreateOffer, which ignores the unlock state; that is
            // not known until Init.
            if (!handler || IsActive(handler) || !handler->TryCreateOffer()) continue;
            handler->Offer()->Deserialize(*stored->TryObject());
            activeOffers.push_back(handler);
        }
    }
    const Engine::JsonValue* sequence = data.Find("uns");
    if (!sequence || !sequence->TryArray()) return;
    const int32_t limit = settings->UniqueSequenceCount();
    for (const Engine::JsonValue& id : *sequence->TryArray()) {
        if (static_cast<int32_t>(uniqueSequence.size()) >= limit) break;
        uniqueSequence.push_back(id.IsNumber() ? static_cast<int32_t>(id.AsNumber()) : 0);
    }
}

}  // namespace Dravik
