// The stored form of a save: Base64 text of a password-protected archive. The first byte picks what the rest is:
//   0: stored text, read as the local profile store reads it (Base64, then the archive with the save's password);
//   1: archive bytes as they are;
//   2: entries ("name\tvalue" lines) that are written, encoded and read back, which must give them again.
// Reading damage answers false or ZipError, never more.
#include <algorithm>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "core/tools/StringUtils.h"
#include "platform/ZipArchive.h"
#include "player/storage/ZipFile.h"

using FuzzTesting::Require;

namespace {

const std::string kPassword = "fuzz-password";

std::vector<Engine::ZipArchive::Entry> Lines(std::string_view text) {
    std::vector<Engine::ZipArchive::Entry> entries;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0) continue;
        std::string name(line.substr(0, tab));
        // Names as the save writes them: printable, unique, not a folder, without the ".txt" the reader removes.
        if (name.back() == '/' || name.find(".txt") != std::string::npos ||
            std::any_of(name.begin(), name.end(), [](char c) { return c < ' ' || c > '~'; }))
            continue;
        bool known = false;
        for (const auto& entry : entries) known = known || entry.first == name;
        if (!known) entries.emplace_back(std::move(name), std::string(line.substr(tab + 1)));
    }
    return entries;
}

}  // namespace

MENDWICK_FUZZ_TARGET(archive) {
    if (input.empty()) return;
    const uint8_t mode = input[0] % 3;
    const FuzzTesting::Input rest = input.subspan(1);
    if (mode == 0) {
        const std::vector<uint8_t> bytes = Dravik::StringUtils::Decode(FuzzTesting::Text(rest));
        Dravik::ZipFile profile;
        if (profile.Load(&bytes, kPassword)) {
            const std::vector<uint8_t> written = Dravik::ZipFile::Save(profile, kPassword);
            Dravik::ZipFile again;
            Require(again.Load(&written, kPassword) && again == profile, "a save that reads is written whole");
        }
    } else if (mode == 1) {
        std::vector<Engine::ZipArchive::Entry> entries;
        try {
            Engine::ZipArchive::Read({rest.begin(), rest.end()}, kPassword, entries);
        } catch (const Engine::ZipError&) {
        }
    } else {
        const std::vector<Engine::ZipArchive::Entry> entries = Lines(FuzzTesting::Text(rest));
        if (entries.empty()) return;
        const std::string text = Dravik::StringUtils::Encode(Engine::ZipArchive::Write(entries, kPassword));
        std::vector<Engine::ZipArchive::Entry> read;
        Engine::ZipArchive::Read(Dravik::StringUtils::Decode(text), kPassword, read);
        Require(read == entries, "written entries read back the same");
        const std::vector<uint8_t> raw(rest.begin(), rest.end());
        Require(Dravik::StringUtils::Decode(Dravik::StringUtils::Encode(raw)) == raw, "Base64 reads back its bytes");
    }
}
