#pragma once
// The heads-up display's button of an active offer, with its countdown.
#include <cstdint>
#include <functional>

#include "base/Ref.h"
#include "core_ext/localization/LanguageCode.h"
#include "economy/offers/LimitedOfferFilter.h"
#include "engine/scene/Component.h"

namespace Engine {
class Node;
class ParticleSystem;
class Text;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Dravik {

class ILimitedOffer;
class ModeSwitcher;

/// Shows the active offer that ends first among those it accepts, with the time left: in whole minutes while
/// `lastSecondsLength` seconds or more are left, then every second with a burst of particles. When that offer ends
/// the next one takes its place; without one the button hides (its `body`, or itself without one).
class LimitedOfferButton : public Engine::Component {
    DESCRIBED(LimitedOfferButton, Engine::Component)

public:
    ILimitedOffer* Offer() const { return offer.Get(); }
    /// Shows the accepted offer that ends first; false when there is none.
    virtual bool TryGetAndInit(const std::function<bool(ILimitedOffer*)>& predicate);
    /// Shows the offer unless the one shown ends earlier; false when it is kept or the offer is null.
    virtual bool TryInit(ILimitedOffer* candidate);
    virtual void Deinit();
    /// Seconds until the shown offer ends.
    virtual int64_t GetTime() const;
    virtual void OnClockTick();

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// Whether the offer is of the kind this button shows.
    virtual bool Accepts(ILimitedOffer* candidate) const { return candidate != nullptr; }
    virtual void OnTick(int64_t timeLeft);
    virtual void OnLastSeconds(int64_t timeLeft);
    void StartTimer();
    void StopTimer();
    void SetVisible(bool visible);

    Engine::Ref<Engine::Ui::Image> icon;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> timer;
    int32_t lastSecondsLength = 600;
    Engine::Ref<Engine::ParticleSystem> lastSecondsEffect;
    int32_t lastSecondsEmit = 3;
    Engine::Ref<ModeSwitcher> offerSwitcher;
    Engine::Ref<Engine::Node> body;
    Engine::Ref<ILimitedOffer> offer;
    int64_t lastMinute = -1;

private:
    void Activated(ILimitedOffer* started);
    void Deactivated(ILimitedOffer* ended);
    void ManagerDeinitialized() { Deinit(); }
    void LanguageChanged(LanguageCode code);

    bool ticking = false;
};

/// The button of any offer its filter matches; its `stateSwitcher` shows `LastSeconds` while the countdown still
/// reads whole minutes and `Default` in the last seconds.
class UILimitedOfferButton : public LimitedOfferButton {
    DESCRIBED(UILimitedOfferButton, LimitedOfferButton)

public:
    enum class ButtonState : uint8_t { Default = 0, LastSeconds = 1 };

    bool TryGetAndInit(const std::function<bool(ILimitedOffer*)>& predicate) override;
    bool TryInit(ILimitedOffer* candidate) override;
    void Deinit() override;
    void OnClockTick() override;
    ButtonState State() const { return state; }

protected:
    void OnCreate() override;
    bool Accepts(ILimitedOffer* candidate) const override { return filter.IsMatch(candidate); }
    void OnTick(int64_t timeLeft) override;
    void OnLastSeconds(int64_t timeLeft) override;

private:
    void SetState(ButtonState value);

    LimitedOfferFilter filter;
    Engine::Ref<ModeSwitcher> stateSwitcher;
    ButtonState state = ButtonState::Default;
};

}  // namespace Dravik
