#pragma once
// Which limited offers are active, kept over launches.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/Event.h"
#include "base/Json.h"
#include "engine/scene/Component.h"

namespace Dravik {

class ILimitedOffer;
class OfferData;
class OfferGroup;
class Player;

/// Runs one offer group per folder of the offers table: the groups start when the current player has loaded and
/// stop at every unload, and their active offers, cooldowns and recent offers are kept in the save section
/// "limOffers". Requests for entries no group holds are ignored; save elements that do not fit are skipped one by
/// one. The manager that came alive last is `Instance`.
class OfferManager : public Engine::Component {
    DESCRIBED(OfferManager, Engine::Component)

public:
    static constexpr const char* SaveKey = "limOffers";

    static OfferManager* Instance() { return instance.Get(); }

    static void ActivateOffer(OfferData* data);
    static void ActivateOffer(ILimitedOffer* offer);
    static void DeactivateOffer(OfferData* data);
    static void DeactivateOffer(ILimitedOffer* offer);

    /// Over every group in folder order, the active offers in activation order that pass the test.
    std::vector<ILimitedOffer*> GetOffers(const std::function<bool(ILimitedOffer*)>& predicate = nullptr) const;
    template <typename T>
    std::vector<T*> GetOffers(const std::function<bool(T*)>& predicate = nullptr) const {
        std::vector<T*> found;
        for (ILimitedOffer* offer : GetOffers())
            if (auto* typed = dynamic_cast<T*>(offer); typed && (!predicate || predicate(typed)))
                found.push_back(typed);
        return found;
    }
    template <typename T>
    T* GetOffer(const std::function<bool(T*)>& predicate = nullptr) const {
        const std::vector<T*> found = GetOffers<T>(predicate);
        return found.empty() ? nullptr : found.front();
    }
    /// The offer object the entry's handler holds, active or ended; null when it made none.
    ILimitedOffer* GetOffer(const OfferData* data) const;
    /// The group of a folder, null when the table has none.
    OfferGroup* Group(int32_t folderId) const;

    void Init();
    void Deinit();

    static inline Engine::Event<> OnInitialized;
    static inline Engine::Event<> OnDeinitialized;
    static inline Engine::Event<ILimitedOffer*> OnOfferActivated;
    static inline Engine::Event<ILimitedOffer*> OnOfferReactivated;
    static inline Engine::Event<ILimitedOffer*> OnOfferDeactivated;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    OfferGroup* GroupOf(const OfferData* data) const;
    void AfterLoaded(Player* player, bool firstLoad);
    void Unloaded(Player* player);
    void Activated(ILimitedOffer* offer) { OnOfferActivated.Raise(offer); }
    void Reactivated(ILimitedOffer* offer) { OnOfferReactivated.Raise(offer); }
    void Deactivated(ILimitedOffer* offer) { OnOfferDeactivated.Raise(offer); }
    static std::optional<Engine::JsonValue> Serialize(Player& player);
    static void Deserialize(Player& player, const Engine::JsonValue* data);

    std::map<int32_t, std::unique_ptr<OfferGroup>> offerGroups;

    static inline Engine::Ref<OfferManager> instance;
};

}  // namespace Dravik
