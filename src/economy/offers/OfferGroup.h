#pragma once
// The offers of one folder of the offers table.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "base/Json.h"
#include "base/Object.h"

namespace Dravik {

class ILimitedOffer;
class OfferData;
class OfferHandler;
class OfferSettings;

/// Keeps the offers of one folder: it activates one of its unlocked entries at random whenever it holds fewer than
/// its minimum and its cooldown has passed, or one entry on request, ends them, and remembers the recently ended
/// ones so that they do not come straight back. Requests for entries of other groups are refused.
class OfferGroup : public Engine::Object {
public:
    OfferGroup(OfferSettings* settings, const std::vector<OfferData*>& entries);
    ~OfferGroup() override;
    OfferGroup(const OfferGroup&) = delete;
    OfferGroup& operator=(const OfferGroup&) = delete;

    /// After the save was read: unlock states, the restored offers started again, one random activation.
    void Init();
    /// Ends every offer and forgets the active list and the sequence; the next offer time stays.
    void Deinit();
    bool TryActivate(OfferData* data, bool force);
    bool TryDeactivate(OfferData* data);
    bool TryActivateRandomOffer();

    /// The active offers in activation order that pass the test (all without one).
    std::vector<ILimitedOffer*> GetOffers(const std::function<bool(ILimitedOffer*)>& predicate) const;
    /// The offer object the entry's handler holds, active or ended; null when it made none.
    ILimitedOffer* GetOffer(const OfferData* data) const;

    Engine::JsonObject Serialize() const;
    void Deserialize(const Engine::JsonObject& data);

    OfferSettings* Settings() const { return settings; }
    int64_t NextOfferTime() const { return nextOfferTime; }
    const std::deque<int32_t>& UniqueSequence() const { return uniqueSequence; }

    static inline Engine::Event<ILimitedOffer*> OnOfferActivated;
    static inline Engine::Event<ILimitedOffer*> OnOfferReactivated;
    static inline Engine::Event<ILimitedOffer*> OnOfferDeactivated;

private:
    OfferHandler* Find(const OfferData* data) const;
    bool IsActive(const OfferHandler* handler) const;
    bool InSequence(int32_t id) const;
    bool TryCreateOffer(OfferHandler& handler);
    bool TryDequeueOffer(const OfferHandler& candidate);
    void EnqueueUniqueSequence(const OfferHandler& handler);
    void SetNextOfferTime(int64_t endTime);
    bool TryActivateOfferFromList(std::vector<OfferHandler*>& list);
    void OnHandlerUnlocked(OfferHandler* handler);

    OfferSettings* settings = nullptr;
    /// In entry order: higher priority first, then the lower id.
    std::vector<std::unique_ptr<OfferHandler>> handlers;
    std::vector<OfferHandler*> activeOffers;
    std::deque<int32_t> uniqueSequence;
    int64_t nextOfferTime = 0;
};

}  // namespace Dravik
