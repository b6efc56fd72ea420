#include "visuals/sorting/DynamicTarget.h"

#include <algorithm>

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(DynamicTarget)

void DynamicTarget::Describe(Engine::Type<DynamicTarget>& type) { type.Field("Name", &DynamicTarget::Name); }

const std::vector<DynamicTarget*>* DynamicTarget::Find(const std::string& name) {
    auto it = links.find(name);
    return it == links.end() ? nullptr : &it->second;
}

void DynamicTarget::OnEnable() {
    // The name at enabling is the one to leave on disabling, even if it was renamed in between.
    registeredName = Name.ToString();
    existing.push_back(this);
    links[registeredName].push_back(this);
    OnEnabled.Raise(this);
    OnThisEnabled.Raise(this);
}

void DynamicTarget::OnDisable() {
    std::erase(existing, this);
    std::erase(links[registeredName], this);
    OnDisabled.Raise(this);
    OnThisDisabled.Raise(this);
}

}  // namespace Dravik
