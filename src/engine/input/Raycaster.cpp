/*
 * Keeps one shared list of ray casters: enabling appends to it, disabling erases from it, and
 * Enabled returns a reference to the list itself.
 */
#include "engine/input/Raycaster.h"

#include <algorithm>

namespace Engine {

DESCRIBE(Raycaster)

void Raycaster::Describe(Type<Raycaster>&) {}

namespace {
std::vector<Raycaster*>& EnabledList() {
    static std::vector<Raycaster*> raycasters;
    return raycasters;
}
}  // namespace

const std::vector<Raycaster*>& Raycaster::Enabled() { return EnabledList(); }

void Raycaster::OnEnable() { EnabledList().push_back(this); }

void Raycaster::OnDisable() { std::erase(EnabledList(), this); }

}  // namespace Engine
