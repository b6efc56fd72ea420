#pragma once
// Bit fields inside a packed unsigned value.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace Dravik {

/// One bit field of a packed TPack: its width and place. Set throws std::out_of_range ("Maximum value is N")
/// for a value the field cannot hold, so a caller never writes into a neighbouring field.
template <typename TPack>
class PackedLayoutPosition {
public:
    constexpr PackedLayoutPosition(uint8_t bitSize, uint8_t offset)
        : maxValue(static_cast<int32_t>((uint64_t{1} << bitSize) - 1)),
          bitOffset(offset),
          maskSelect(static_cast<TPack>(static_cast<uint64_t>(maxValue) << offset)) {}

    TPack Set(TPack pack, TPack value) const {
        if (static_cast<uint64_t>(value) > static_cast<uint64_t>(maxValue))
            throw std::out_of_range("Maximum value is " + std::to_string(maxValue));
        return static_cast<TPack>((pack & static_cast<TPack>(~maskSelect)) | static_cast<TPack>(value << bitOffset));
    }
    TPack Set(TPack pack, bool flag) const { return Set(pack, static_cast<TPack>(flag ? 1 : 0)); }
    TPack Get(TPack pack) const { return static_cast<TPack>((pack & maskSelect) >> bitOffset); }
    bool Compare(TPack pack1, TPack pack2) const { return Get(pack1) == Get(pack2); }

    const int32_t maxValue;
    const uint8_t bitOffset;
    const TPack maskSelect;
};

using PackedLayoutPosition_USHORT = PackedLayoutPosition<uint16_t>;
using PackedLayoutPosition_UINT = PackedLayoutPosition<uint32_t>;

}  // namespace Dravik
