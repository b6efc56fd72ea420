#pragma once
// The packed 16-bit id of an entity.
#include <cstdint>
#include <string>

#include "entities/PackedLayoutPosition.h"

namespace Dravik {

/// An entity id: bit 0 marks a default placed in advance, bits 1 to 14 hold the local id, bit 15 marks a global
/// default. Packing a local id above MaxLocalID throws std::out_of_range; every 16-bit value unpacks.
class EntityID {
public:
    static constexpr uint16_t Max = 65535;
    static constexpr uint16_t MaxLocalID = 16383;
    static inline const PackedLayoutPosition_USHORT idMask{14, 1};
    static inline const PackedLayoutPosition_USHORT defaultMask{1, 0};
    static inline const PackedLayoutPosition_USHORT globalMask{1, 15};

    EntityID() = default;
    EntityID(uint16_t localId, bool isDefault, bool isGlobal) : ID(localId), IsDefault(isDefault), IsGlobal(isGlobal) {}
    explicit EntityID(uint16_t packed)
        : ID(GetID(packed)), IsDefault(GetDefault(packed)), IsGlobal(GetGlobal(packed)) {}

    uint16_t GetValue() const { return GetValue(ID, IsDefault, IsGlobal); }
    std::string ToString() const { return AsText(GetValue()); }

    static uint16_t GetID(uint16_t packed) { return idMask.Get(packed); }
    static bool GetDefault(uint16_t packed) { return defaultMask.Get(packed) != 0; }
    static bool GetGlobal(uint16_t packed) { return globalMask.Get(packed) != 0; }
    static uint16_t SetID(uint16_t packed, uint16_t localId) { return idMask.Set(packed, localId); }
    static uint16_t SetDefault(uint16_t packed, bool flag) { return defaultMask.Set(packed, flag); }
    static uint16_t SetGlobal(uint16_t packed, bool flag) { return globalMask.Set(packed, flag); }
    static uint16_t GetValue(uint16_t localId, bool isDefault, bool isGlobal) {
        return SetGlobal(SetDefault(SetID(0, localId), isDefault), isGlobal);
    }
    static bool IsSameID(uint16_t a, uint16_t b) { return idMask.Compare(a, b); }
    static bool IsSameDefault(uint16_t a, uint16_t b) { return defaultMask.Compare(a, b); }
    static bool IsSameGlobal(uint16_t a, uint16_t b) { return globalMask.Compare(a, b); }
    /// "Packed ID: 20. ID: 10. IsDefault: false. IsGlobal: false".
    static std::string AsText(uint16_t packed);
    /// Binary digits, most significant first, without leading zeros.
    static std::string AsBinary(uint16_t packed);

    uint16_t ID = 0;
    bool IsDefault = false;
    bool IsGlobal = false;
};

}  // namespace Dravik
