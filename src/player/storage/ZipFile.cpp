/*
 * Writes a dictionary straight to archive bytes, and reads one back through a temporary list, so
 * that entries gathered before an exception still reach the target.
 */
#include "player/storage/ZipFile.h"

#include "base/Log.h"
#include "platform/ZipArchive.h"

namespace Dravik {

std::vector<uint8_t> ZipFile::Save(const SaveDictionary& entries, const std::string& password) {
    return Engine::ZipArchive::Write({entries.begin(), entries.end()}, password);
}

namespace {
std::string KeyOf(std::string name) {
    // The search resumes at the cut itself, so "a.txt.txt" becomes "a.txt" and then "a".
    for (size_t at = name.find(".txt"); at != std::string::npos; at = name.find(".txt", at)) name.erase(at, 4);
    return name;
}
}  // namespace

bool ZipFile::Load(const std::vector<uint8_t>* bytes, SaveDictionary& target, const std::string& password) {
    // Clearing comes before the null check, so null bytes also leave the target empty.
    target.Clear();
    if (!bytes) return false;
    std::vector<Engine::ZipArchive::Entry> entries;
    bool whole = true;
    try {
        Engine::ZipArchive::Read(*bytes, password, entries);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Error reading zip file:\n") + e.what());
        whole = false;
    }
    for (auto& [name, value] : entries) target.Set(KeyOf(name), std::move(value));
    return whole;
}

}  // namespace Dravik
