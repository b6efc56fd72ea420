#pragma once
// One offer entry inside its group.
#include <memory>

#include "base/Event.h"
#include "base/Object.h"

namespace Dravik {

class ILimitedOffer;
class IUnlockCondition;
class OfferData;

/// Stands for one offer entry in its group: it follows its own copy of the entry's unlock condition and makes the
/// entry's offer object, at most one between an `Init` and the next `Deinit`. An id the table lacks, or an entry
/// whose options name no offer class, makes no offer.
class OfferHandler : public Engine::Object {
public:
    explicit OfferHandler(OfferData* entry);
    ~OfferHandler() override;
    OfferHandler(const OfferHandler&) = delete;
    OfferHandler& operator=(const OfferHandler&) = delete;

    /// Starts following the unlock condition; an entry without one is unlocked at once.
    void Init();
    /// Ends and drops the offer object and stops following the condition.
    void Deinit();
    /// Makes the offer object; false for an inactive entry or while one is held.
    bool TryCreateOffer();
    /// A new offer object for the entry of that id, initialised with it; null when there is none.
    static std::shared_ptr<ILimitedOffer> CreateOffer(int32_t id);

    OfferData* Data() const { return offerData; }
    ILimitedOffer* Offer() const { return offer.get(); }
    bool IsUnlocked() const { return isUnlocked; }

    /// A handler of any group whose condition has just come true.
    static inline Engine::Event<OfferHandler*> OnOfferUnlocked;

private:
    void OnUnlocked();

    OfferData* offerData = nullptr;
    std::shared_ptr<IUnlockCondition> unlockCondition;
    std::shared_ptr<ILimitedOffer> offer;
    bool isUnlocked = false;
};

}  // namespace Dravik
