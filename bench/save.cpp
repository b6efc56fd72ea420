// `save_ms`: packing a full save, the median over repeated runs: the archive with its password and its Base64
// text, as every save writes them. The save is shaped like a late game's: a board, a town, quests and the small
// sections.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "base/Json.h"
#include "player/SaveDictionary.h"
#include "player/storage/PlayerProfile.h"

namespace {

std::string Section(int entries, int seed) {
    Engine::JsonArray list;
    for (int i = 0; i < entries; ++i) {
        Engine::JsonObject entry;
        entry.Set("eId", static_cast<int64_t>((i * 7919 + seed) % 600));
        entry.Set("x", static_cast<int64_t>(i % 9));
        entry.Set("y", static_cast<int64_t>(i / 9));
        entry.Set("t", static_cast<int64_t>(1'700'000'000 + i * 37));
        list.Add(Engine::JsonValue(std::move(entry)));
    }
    Engine::JsonObject section;
    section.Set("list", Engine::JsonValue(std::move(list)));
    return section.ToJson();
}

}  // namespace

int main() {
    Dravik::SaveDictionary save;
    save.Set("it", Section(120, 1));
    save.Set("en", Section(400, 2));
    save.Set("en_town", Section(300, 3));
    save.Set("cdt", Section(60, 4));
    save.Set("qm", Section(150, 5));
    save.Set("cq", Section(40, 6));
    save.Set("room", Section(80, 7));
    for (const char* key : {"IT", "tut", "ltv", "CNS"}) save.Set(key, Section(10, 8));
    for (const char* key : {"lvl", "days", "time", "last", "nick", "avatar", "imei", "sno", "ver", "sver", "smeta"})
        save.Set(key, "12345");
    const std::string password = "bench-password";
    std::vector<double> runs;
    size_t bytes = 0;
    for (int i = 0; i < 60; ++i) {
        const auto start = std::chrono::steady_clock::now();
        bytes = Dravik::PlayerProfile::EncodeProfile(save, &password).size();
        runs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
    std::printf("save_ms %.3f ms\n", runs[runs.size() / 2]);
    std::printf("save_bytes %zu bytes\n", bytes);
    return 0;
}
