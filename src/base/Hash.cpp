/*
 * Computes CRC-32 one byte at a time through a 256-entry table built at compile time.
 */
#include "base/Hash.h"

#include <array>

namespace Engine {
namespace {

constexpr std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr auto kTable = MakeTable();

}  // namespace

uint32_t Crc32(uint32_t crc, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Undoes the final inversion of an earlier call, so sums chain. Starting from 0 sets all bits,
    // and zero bytes of input return the given crc unchanged.
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = kTable[(crc ^ bytes[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

uint32_t Crc32(std::string_view text) { return Crc32(0, text.data(), text.size()); }

}  // namespace Engine
