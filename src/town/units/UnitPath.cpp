/*
 * Turns a list of transitions into a graph of waypoint nodes and picks where a walker goes next.
 * Init has to run before the lookups, as they read the node list and connection map it fills. The
 * records point into WalkPath, so changing that vector calls for another Init. A choice goes from
 * GetConnections through GetLeastUsers to a random draw, and the Users counts that steer it are
 * only read here.
 */
#include "town/units/UnitPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "town/units/Unit.h"

namespace Dravik {

DESCRIBE_NESTED(UnitPath, UnitPath)
DESCRIBE_NESTED(UnitPath::Transition, UnitPathTransition)
DESCRIBE_ENUM(UnitTransitionType, {"Normal", 0}, {"MoveAlong", 1}, {"OneWay", 2})
DESCRIBE(UnitPathPosition)
DESCRIBE(UnitPathMono)

void UnitPath::Describe(Engine::Type<UnitPath>& type) { type.Field("WalkPath", &UnitPath::WalkPath); }

void UnitPath::Transition::Describe(Engine::Type<Transition>& type) {
    type.Field("Type", &Transition::Type);
    type.Field("Start", &Transition::Start);
    type.Field("End", &Transition::End);
}

void UnitPathPosition::Describe(Engine::Type<UnitPathPosition>& type) {
    type.Field("Size", &UnitPathPosition::Size);
    type.Field("Wait", &UnitPathPosition::Wait);
    type.Field("StateChance", &UnitPathPosition::StateChance);
    type.Field("States", &UnitPathPosition::States);
}

void UnitPathMono::Describe(Engine::Type<UnitPathMono>& type) { type.Field("Path", &UnitPathMono::Path); }

Engine::Vec3 UnitPathPosition::GetRandomPoint(bool local, const Engine::Node* target) const {
    Engine::Random& random = Unit::Strolls();
    // x is drawn before z in separate statements, so the order of draws is fixed. A draw of 0.75
    // with Size.x 4 gives x = 1.
    const float x = (random.Value() - 0.5f) * Size.x;
    const float z = (random.Value() - 0.5f) * Size.y;
    return GetPoint(Engine::Vec3(x, 0, z), local, target);
}

Engine::Vec3 UnitPathPosition::GetPoint(Engine::Vec3 point, bool local, const Engine::Node* target) const {
    // Without a target the point stays in this node's own coordinates.
    if (local && !target) return point;
    const Engine::Vec3 world = GetNode().TransformPoint(point);
    return local ? target->InverseTransformPoint(world) : world;
}

void UnitPath::Init() {
    Nodes.clear();
    Nodes.reserve(WalkPath.size() * 2);
    Connections.clear();
    for (const Transition& transition : WalkPath) {
        for (UnitPathPosition* node : {transition.Start.Get(), transition.End.Get()}) {
            if (node && std::find(Nodes.begin(), Nodes.end(), node) == Nodes.end()) Nodes.push_back(node);
        }
    }
    // Owners are set before the second pass because Add tells neighbours from the node itself by
    // comparing with Owner.
    for (UnitPathPosition* node : Nodes) Connections[node].Owner = node;
    for (const Transition& transition : WalkPath) {
        // A transition with one end missing still puts its other node into Nodes, but joins
        // nothing.
        if (!transition.Start || !transition.End) continue;
        switch (transition.Type) {
            case TransitionType::Normal:
            case TransitionType::MoveAlong:
                Add(Connections[transition.Start.Get()], transition);
                Add(Connections[transition.End.Get()], transition);
                break;
            case TransitionType::OneWay: Add(Connections[transition.Start.Get()], transition); break;
        }
    }
}

void UnitPath::Add(NodeInfo& info, const Transition& transition) {
    // A loop that is not OneWay arrives here twice, once for each end, yet its transition is
    // recorded once.
    if (std::find(info.Transitions.begin(), info.Transitions.end(), &transition) == info.Transitions.end())
        info.Transitions.push_back(&transition);
    if (transition.Type == TransitionType::MoveAlong) info.IsDynamic = true;
    UnitPathPosition* start = transition.Start.Get();
    UnitPathPosition* end = transition.End.Get();
    if (start == end) {
        info.Connections.push_back(info.Owner);
        return;
    }
    if (start != info.Owner) info.Connections.push_back(start);
    if (end != info.Owner) info.Connections.push_back(end);
}

const std::vector<UnitPathPosition*>& UnitPath::GetConnections(UnitPathPosition* current, UnitPathPosition* previous) {
    static const std::vector<UnitPathPosition*> none;
    const auto found = Connections.find(current);
    if (found == Connections.end()) return none;
    const NodeInfo& info = found->second;
    if (!info.IsDynamic) return info.Connections;
    // The buffer is shared, so the returned reference keeps its content only until the next call
    // for a dynamic node. Duplicates are dropped here, unlike in the ready-made list, so parallel
    // transitions do not raise a neighbour's chance.
    dynamicAnswer.clear();
    const auto add = [this](UnitPathPosition* node) {
        if (node && std::find(dynamicAnswer.begin(), dynamicAnswer.end(), node) == dynamicAnswer.end())
            dynamicAnswer.push_back(node);
    };
    for (const Transition* transition : info.Transitions) {
        UnitPathPosition* start = transition->Start.Get();
        UnitPathPosition* end = transition->End.Get();
        UnitPathPosition* other = current == start ? end : start;
        switch (transition->Type) {
            case TransitionType::Normal: add(other); break;
            case TransitionType::MoveAlong:
                // With only A-B and B-C, both MoveAlong, a unit at B that came from A gets just C;
                // at C, coming from B, it gets nothing, and GetNext returns null.
                if (other != previous) add(other);
                break;
            case TransitionType::OneWay:
                if (current == start) add(end);
                break;
        }
    }
    return dynamicAnswer;
}

UnitPathPosition* UnitPath::GetNext(UnitPathPosition* current, UnitPathPosition* previous) {
    if (!current) return WalkPath.empty() ? previous : WalkPath.front().Start.Get();
    const std::vector<UnitPathPosition*> least = GetLeastUsers(GetConnections(current, previous));
    if (least.empty()) return nullptr;
    // The draw relies on Range leaving out its upper bound. A neighbour listed twice has two
    // chances.
    return least[static_cast<size_t>(Unit::Strolls().Range(0, static_cast<int>(least.size())))];
}

std::vector<UnitPathPosition*> UnitPath::GetLeastUsers(const std::vector<UnitPathPosition*>& list) {
    int32_t fewest = std::numeric_limits<int32_t>::max();
    for (const UnitPathPosition* node : list) {
        if (node) fewest = std::min(fewest, node->Users);
    }
    std::vector<UnitPathPosition*> result;
    for (UnitPathPosition* node : list) {
        // Ties all stay, duplicates included: users of 2, 0 and 0 leave the last two nodes.
        if (node && node->Users == fewest) result.push_back(node);
    }
    return result;
}

UnitPathPosition* UnitPath::GetNearest(Engine::Vec3 position) const {
    UnitPathPosition* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (UnitPathPosition* node : Nodes) {
        // Distance is measured to the centres, height included, not to the rectangles; on a tie
        // the earlier node stays.
        const float distance = glm::distance(node->Center(), position);
        if (distance < best) {
            best = distance;
            nearest = node;
        }
    }
    return nearest;
}

UnitPathPosition* UnitPath::GetOverlapping(Engine::Vec3 position) const {
    for (UnitPathPosition* node : Nodes) {
        // Where rectangles overlap, the node that Init met first wins.
        if (IsInside(*node, position)) return node;
    }
    return nullptr;
}

bool UnitPath::IsInside(const UnitPathPosition& node, Engine::Vec3 position) {
    const Engine::Vec3 local = node.GetNode().InverseTransformPoint(position);
    // Height is ignored and the edges count as inside: Size (2, 1) reaches 1 along local x and 0.5
    // along local z.
    return std::abs(local.x) <= node.Size.x / 2 && std::abs(local.z) <= node.Size.y / 2;
}

}  // namespace Dravik
