#pragma once
// Name hashes: CRC-32 (IEEE), the hash of names in content and saves. The empty text hashes to 0.
#include <cstdint>
#include <string_view>

namespace Engine {

uint32_t Crc32(std::string_view text);
/// Continues a CRC-32 over more bytes; start with 0.
uint32_t Crc32(uint32_t crc, const void* data, size_t size);

}  // namespace Engine
