#include "app/playtest/ScreenObjects.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace Dravik {
namespace {

bool PathEndsWith(const std::string& path, const std::string& tail) {
    if (tail.empty()) return false;
    if (path == tail) return true;
    return path.size() > tail.size() && path.ends_with(tail) && path[path.size() - tail.size() - 1] == '/';
}

void Visit(const Engine::Node& node, std::vector<ScreenObject>& out) {
    if (!node.ActiveInHierarchy() || node.IsDestroying()) return;
    out.push_back({node.Path(), {}, std::nullopt, false});
    for (const auto& child : node.Children()) Visit(*child, out);
}

}  // namespace

std::optional<Engine::Vec2> ScreenObject::Centre() const {
    if (!rect) return std::nullopt;
    return Engine::Vec2{rect->x + rect->width / 2, rect->y + rect->height / 2};
}

ScreenObjects ScreenObjects::Collect(Engine::IVec2 screenPixels) {
    ScreenObjects result;
    result.screen = screenPixels;
    for (const auto& scene : Engine::World::Main().Scenes()) {
        for (const auto& root : scene->Roots()) Visit(*root, result.objects);
    }
    return result;
}

std::vector<const ScreenObject*> ScreenObjects::Matching(const PlayTarget& target) const {
    std::vector<const ScreenObject*> found;
    for (const auto& object : objects) {
        const bool match = target.kind == PlayTarget::Kind::Path   ? PathEndsWith(object.path, target.value)
                           : target.kind == PlayTarget::Kind::Text ? !object.text.empty() && object.text == target.value
                                                                   : false;
        if (match) found.push_back(&object);
    }
    std::stable_partition(found.begin(), found.end(), [](const ScreenObject* o) { return o->tappable; });
    return found;
}

bool ScreenObjects::Shows(const PlayTarget& target) const {
    if (target.kind == PlayTarget::Kind::Pixel) return target.position.x < screen.x && target.position.y < screen.y;
    return !Matching(target).empty();
}

std::string ScreenObjects::Describe() const {
    std::string lines;
    for (const auto& object : objects) {
        lines += object.path;
        if (!object.text.empty()) lines += fmt::format(" \"{}\"", object.text);
        if (object.rect)
            lines +=
                fmt::format(" [{} {} {}x{}]", object.rect->x, object.rect->y, object.rect->width, object.rect->height);
        lines += object.tappable ? " tappable\n" : "\n";
    }
    return lines;
}

}  // namespace Dravik
