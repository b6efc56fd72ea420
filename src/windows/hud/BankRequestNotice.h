#pragma once
// What the game says while it has no bank to open.
#include <cstdint>

#include "engine/scene/Component.h"

namespace Dravik {

/// Answers a request for the bank, made when a price cannot be paid in a currency, with a short message that names
/// the missing currency. An item without an entry is named by its id.
class BankRequestNotice : public Engine::Component {
    DESCRIBED(BankRequestNotice, Engine::Component)

public:
    void Requested(int32_t itemId);

    /// Seconds the message stays.
    float duration = 2.5f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Dravik
