/*
 * Links one table entry to its unlock condition and its live offer object. Init reads the
 * condition and listens only while it is locked; when it comes true, the handler marks itself
 * unlocked and tells the groups through a static event. The group decides when the object is made,
 * and it stays here, even after the offer ends, until Deinit.
 */
#include "economy/offers/OfferHandler.h"

#include "base/CompositeCodecs.h"
#include "base/LoadContext.h"
#include "base/Log.h"
#include "core/conditions/UnlockCondition.h"
#include "economy/offers/OfferDatabase.h"
#include "economy/offers/OfferManager.h"
#include "player/Player.h"

namespace Dravik {

OfferHandler::OfferHandler(OfferData* entry) : offerData(entry) {
    // Each handler follows its own copy, so that two groups or two loads never share a condition's state.
    if (entry && entry->UnlockCondition()) {
        Engine::CloneContext cloning;
        Engine::Codec<std::shared_ptr<IUnlockCondition>>::Copy(unlockCondition, entry->UnlockCondition(), cloning);
    }
}

OfferHandler::~OfferHandler() { Deinit(); }

void OfferHandler::Init() {
    isUnlocked = true;
    if (!unlockCondition) return;
    unlockCondition->Init(Player::Current());
    isUnlocked = unlockCondition->IsUnlocked(false);
    if (!isUnlocked) unlockCondition->OnUnlocked.Add(this, &OfferHandler::OnUnlocked);
}

// The flag is set before ActivateOffer, since the group refuses a locked handler. Unsubscribing
// first keeps a repeated signal from activating twice.
void OfferHandler::OnUnlocked() {
    if (unlockCondition) unlockCondition->OnUnlocked.RemoveAll(this);
    isUnlocked = true;
    if (offerData && offerData->AutoStart()) OfferManager::ActivateOffer(offerData);
    OnOfferUnlocked.Raise(this);
}

// The exchange empties `offer` before the callbacks run, while `held` keeps the object alive
// through them. A second call, such as the destructor's after the group's Deinit, finds no offer
// to end.
void OfferHandler::Deinit() {
    if (const std::shared_ptr<ILimitedOffer> held = std::exchange(offer, nullptr)) {
        if (held->IsActivated()) held->OnDeactivated();
        held->Deinit();
    }
    isUnlocked = false;
    if (unlockCondition) {
        unlockCondition->OnUnlocked.RemoveAll(this);
        unlockCondition->Unsubscribe();
    }
}

bool OfferHandler::TryCreateOffer() {
    if (!offerData || !offerData->IsActive() || offer) return false;
    offer = CreateOffer(offerData->ID());
    return offer != nullptr;
}

std::shared_ptr<ILimitedOffer> OfferHandler::CreateOffer(int32_t id) {
    OfferDatabase* table = OfferDatabase::Instance();
    OfferData* entry = table ? (*table)[id] : nullptr;
    if (!entry) return nullptr;
    LimitedOfferOptions* options = entry->Options();
    if (!options) {
        Engine::Log::Error("The offer {} has no options to make an offer from", entry->ToString());
        return nullptr;
    }
    // An abstract class cannot be instantiated, so it takes the same error path as a class that is
    // no offer.
    const Engine::TypeInfo& kind = options->OfferType();
    std::unique_ptr<Engine::Object> made = kind.IsAbstract() ? nullptr : kind.Create();
    auto* typed = dynamic_cast<ILimitedOffer*>(made.get());
    if (!typed) {
        Engine::Log::Error("The offer {} names {}, which is no offer", entry->ToString(), kind.Name());
        return nullptr;
    }
    // Ownership moves only after the cast has succeeded; on failure `made` still destroys the
    // object.
    made.release();
    std::shared_ptr<ILimitedOffer> created(typed);
    created->Init(entry);
    return created;
}

}  // namespace Dravik
