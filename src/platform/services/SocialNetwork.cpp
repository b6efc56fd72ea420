/*
 * Keeps the installed networks in one map, which shares their ownership. Find returns a plain
 * pointer, valid only while the map or another owner still holds that network.
 */
#include "platform/services/SocialNetwork.h"

#include <map>

namespace Engine {

namespace {
// std::less<> lets Find search by string_view without building a string.
std::map<std::string, std::shared_ptr<SocialNetwork>, std::less<>>& InstalledNetworks() {
    static std::map<std::string, std::shared_ptr<SocialNetwork>, std::less<>> installed;
    return installed;
}
}  // namespace

SocialNetwork* SocialNetwork::Find(std::string_view key) {
    auto& installed = InstalledNetworks();
    auto found = installed.find(key);
    return found == installed.end() ? nullptr : found->second.get();
}

void SocialNetwork::Use(const std::string& key, std::shared_ptr<SocialNetwork> network) {
    if (network)
        InstalledNetworks()[key] = std::move(network);
    else
        InstalledNetworks().erase(key);
}

}  // namespace Engine
