#pragma once
// A game profile of the user on the server, and one stored save copy of it. Dates are local, "dd.MM.yy H:mm".
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Dravik {

struct SaveInfo {
    SaveInfo(int32_t id, int32_t profileID, std::map<std::string, std::string> data, std::string datetime)
        : id(id), profileID(profileID), datetime(std::move(datetime)), data(std::move(data)) {}
    int32_t id = 0;
    int32_t profileID = 0;
    std::string datetime;
    /// The summary stored with the save: level and item counts, as texts.
    std::map<std::string, std::string> data;
};

struct GameProfileInfo {
    GameProfileInfo(int32_t id, int32_t level, std::string datetime, std::vector<SaveInfo> saves)
        : id(id), level(level), datetime(std::move(datetime)), saves(std::move(saves)) {}
    int32_t id = 0;
    int32_t level = 0;
    std::string datetime;
    std::vector<SaveInfo> saves;
};

}  // namespace Dravik
