#pragma once
// What every kind of limited offer shares.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "base/Json.h"
#include "base/LoadContext.h"
#include "base/Object.h"
#include "base/Type.h"

namespace Dravik {

class OfferData;

/// The kind-specific options of an offer entry; each kind of options makes one class of offer.
class LimitedOfferOptions : public Engine::Object {
    DESCRIBED(LimitedOfferOptions, Engine::Object)

public:
    /// The class of offer an entry with these options makes; it derives from `ILimitedOffer`.
    virtual const Engine::TypeInfo& OfferType() const = 0;
    /// Records in the context what the options name that the other tables lack; runs once every table is in.
    virtual void CheckReferences(Engine::LoadContext& /*context*/) const {}

protected:
    /// Whether the store's table has a bundle of that tag or shop tag; it is read without the bundles being started.
    static bool NamesBundle(const std::string& tag);
};

/// One offer made from an offer entry: created inactive, started by its group with `OnActivated`, ended with
/// `OnDeactivated` and let go with `Deinit`. It asks to end only through `Deactivate`; its state goes into the
/// group's save through `Serialize` and `Deserialize`.
class ILimitedOffer : public Engine::Object {
    DESCRIBED(ILimitedOffer, Engine::Object)

public:
    virtual OfferData* Data() const = 0;
    /// Game-clock seconds at which it ends; 0 while it has no end yet.
    virtual int64_t EndTime() const = 0;
    /// Whether it may be activated now.
    virtual bool IsAvailable() = 0;
    virtual bool IsActivated() const = 0;
    virtual void Init(OfferData* data) = 0;
    virtual void Deinit() = 0;
    virtual void OnActivated() = 0;
    virtual void OnDeactivated() = 0;
    virtual Engine::JsonObject Serialize() const = 0;
    virtual void Deserialize(const Engine::JsonObject& data) = 0;
    /// The entry's id, -1 without an entry.
    virtual int32_t ID() const = 0;
    /// Asks the offer manager to end this offer.
    void Deactivate();
};

/// The base of the offer kinds, whose entries carry options of class T. Options of another class are a content
/// fault: reading them throws `std::logic_error` naming the entry.
template <typename T>
class LimitedOffer : public ILimitedOffer {
public:
    OfferData* Data() const override { return data; }
    bool IsAvailable() override { return true; }
    bool IsActivated() const override { return isActivated; }
    void Init(OfferData* entry) override { data = entry; }
    void Deinit() override { data = nullptr; }
    void OnActivated() override { isActivated = true; }
    void OnDeactivated() override { isActivated = false; }
    Engine::JsonObject Serialize() const override { return {}; }
    void Deserialize(const Engine::JsonObject&) override {}
    int32_t ID() const override;
    /// The entry's options; null when it has none.
    T* Options() const;

protected:
    bool isActivated = false;
    OfferData* data = nullptr;
};

}  // namespace Dravik
