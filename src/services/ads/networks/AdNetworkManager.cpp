/*
 * Keeps one started network component per type, all on a single persistent node. InitNetwork is
 * the entry point: it returns the existing network or creates the manager on demand, adds the
 * component and starts it.
 */
#include "services/ads/networks/AdNetworkManager.h"

#include "base/Describe.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "player/PlayerData.h"
#include "services/ads/networks/AdNetwork.h"

namespace Dravik {

DESCRIBE(AdNetworkManager)

void AdNetworkManager::Describe(Engine::Type<AdNetworkManager>&) {}

void AdNetworkManager::OnCreate() {
    if (instance && instance.Get() != this) {
        Destroy();
        return;
    }
    instance = this;
}

void AdNetworkManager::OnStart() {
    // A rejected duplicate must not register the save section again.
    if (instance.Get() != this) return;
    PlayerData::SerializationSubscribe(
        "adManager", [](Player&) -> std::optional<JsonValue> { return JsonValue(JsonObject()); },
        [](Player&, const JsonValue*) {}, PlayerData::Pass::Default);
}

AdNetwork* AdNetworkManager::GetNetwork(const Engine::TypeInfo* type) {
    if (!type) return nullptr;
    for (const auto& network : networks) {
        // Matches the exact type; a derived network counts as a different one.
        if (network && &network->GetType() == type) return network.Get();
    }
    return nullptr;
}

AdNetwork* AdNetworkManager::InitNetwork(const Engine::TypeInfo* networkType, const std::string& key) {
    if (!networkType || !networkType->IsA(AdNetwork::StaticType()) || networkType->IsAbstract()) return nullptr;
    // A repeated request returns the running network, and its `key` is ignored.
    if (AdNetwork* existing = GetNetwork(networkType)) return existing;
    Create();
    // Relies on Create having run OnCreate already, since that is what sets `instance`.
    auto* network = dynamic_cast<AdNetwork*>(instance->GetNode().AddComponent(*networkType));
    if (!network) return nullptr;
    // Listed before Init, so a lookup made during the start already finds it.
    networks.emplace_back(network);
    network->Init(key);
    return network;
}

void AdNetworkManager::Create() {
    if (instance) return;
    Engine::Node* node = Engine::World::Main().Persistent().CreateRoot("AdNetworkManager");
    node->AddComponent<AdNetworkManager>();
}

void AdNetworkManager::ResetStatics() {
    instance.Reset();
    // Otherwise InitNetwork could return a network from the previous run instead of starting a new
    // one.
    networks.clear();
}

}  // namespace Dravik
