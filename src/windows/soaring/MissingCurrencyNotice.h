#pragma once
// What a request for the bank shows while the game has no bank.
#include <cstdint>

#include "engine/scene/Component.h"

namespace Dravik {

/// While enabled, answers every request for the bank with a floating message that names the currency the player
/// is short of, so that a purchase the player cannot afford never passes in silence. An id without a table entry
/// is named by its id.
class MissingCurrencyNotice : public Engine::Component {
    DESCRIBED(MissingCurrencyNotice, Engine::Component)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BankRequested(int32_t itemId);
};

}  // namespace Dravik
