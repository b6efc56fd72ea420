#pragma once
// The names of the game's analytics events. Any other text is accepted as an event name as well.
#include <string>
#include <string_view>

namespace Dravik {

/// An event name constant; it converts to its text and compares with texts. Destinations and the wire see the
/// text, which differs from the member's name for DirectDeepLink, DeferredDeepLink and PRELOAD.
class StatEvent {
public:
    constexpr explicit StatEvent(std::string_view text) : text(text) {}
    constexpr operator std::string_view() const { return text; }
    std::string Text() const { return std::string(text); }
    friend constexpr bool operator==(StatEvent a, std::string_view b) { return a.text == b; }

    static const StatEvent POST, PAYMENT, ROOM_PICK, ROOM_UNLOCK, ROOM_OPEN_FIRST, ROOM_GIFT_1, ROOM_GIFT_2,
        ROOM_GIFT_3, GEM, BANNER_SHOW, BANNER_STORE, BANNER_INSTALL, BANNER_GAME, ICON_SHOW, ICON_STORE, ICON_INSTALL,
        ICON_GAME, GAME_LOAD_MANUAL, GAME_LOAD_AUTO, FIRST, LOGIN, AD, AD_TRACK, AD_NO_TRACK, REVENUE, DirectDeepLink,
        DeferredDeepLink, EVENT, LEVEL, PRELOAD, PRELOAD_COMPLETED;

private:
    std::string_view text;
};

inline constexpr StatEvent StatEvent::POST{"POST"}, StatEvent::PAYMENT{"PAYMENT"}, StatEvent::ROOM_PICK{"ROOM_PICK"},
    StatEvent::ROOM_UNLOCK{"ROOM_UNLOCK"}, StatEvent::ROOM_OPEN_FIRST{"ROOM_OPEN_FIRST"},
    StatEvent::ROOM_GIFT_1{"ROOM_GIFT_1"}, StatEvent::ROOM_GIFT_2{"ROOM_GIFT_2"}, StatEvent::ROOM_GIFT_3{"ROOM_GIFT_3"},
    StatEvent::GEM{"GEM"}, StatEvent::BANNER_SHOW{"BANNER_SHOW"}, StatEvent::BANNER_STORE{"BANNER_STORE"},
    StatEvent::BANNER_INSTALL{"BANNER_INSTALL"}, StatEvent::BANNER_GAME{"BANNER_GAME"},
    StatEvent::ICON_SHOW{"ICON_SHOW"}, StatEvent::ICON_STORE{"ICON_STORE"}, StatEvent::ICON_INSTALL{"ICON_INSTALL"},
    StatEvent::ICON_GAME{"ICON_GAME"}, StatEvent::GAME_LOAD_MANUAL{"GAME_LOAD_MANUAL"},
    StatEvent::GAME_LOAD_AUTO{"GAME_LOAD_AUTO"}, StatEvent::FIRST{"FIRST"}, StatEvent::LOGIN{"LOGIN"},
    StatEvent::AD{"AD"}, StatEvent::AD_TRACK{"AD_TRACK"}, StatEvent::AD_NO_TRACK{"AD_NO_TRACK"},
    StatEvent::REVENUE{"REVENUE"}, StatEvent::DirectDeepLink{"DIRECT_DEEP_LINK"},
    StatEvent::DeferredDeepLink{"DEFERRED_DEEP_LINK"}, StatEvent::EVENT{"EVENT"}, StatEvent::LEVEL{"LEVEL"},
    StatEvent::PRELOAD{"PRELOAD_STARTED"}, StatEvent::PRELOAD_COMPLETED{"PRELOAD_COMPLETED"};

/// The payment event names: a completed in-app purchase, and a rewarded ad counted as a payment.
class StatPurchaseEvent {
public:
    constexpr explicit StatPurchaseEvent(std::string_view text) : text(text) {}
    constexpr operator std::string_view() const { return text; }
    friend constexpr bool operator==(StatPurchaseEvent a, std::string_view b) { return a.text == b; }

    static const StatPurchaseEvent inapp_valid, ad_reward;

private:
    std::string_view text;
};

inline constexpr StatPurchaseEvent StatPurchaseEvent::inapp_valid{"inapp_valid"},
    StatPurchaseEvent::ad_reward{"ad_reward"};

}  // namespace Dravik
