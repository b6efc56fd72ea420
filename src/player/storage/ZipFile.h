#pragma once
// The save dictionary packed as a password-protected ZIP archive.
#include <cstdint>
#include <string>
#include <vector>

#include "player/SaveDictionary.h"

namespace Dravik {

/// A save dictionary that fills itself from archive bytes. One entry per key; ".txt" is removed from entry names
/// on reading, as the server copy names them so. Any damage, a cut entry included, logs "Error reading zip file:"
/// and answers false, keeping what was read before it.
class ZipFile : public SaveDictionary {
public:
    static std::vector<uint8_t> Save(const SaveDictionary& entries, const std::string& password);
    static bool Load(const std::vector<uint8_t>* bytes, SaveDictionary& target, const std::string& password);
    bool Load(const std::vector<uint8_t>* bytes, const std::string& password) { return Load(bytes, *this, password); }
};

}  // namespace Dravik
