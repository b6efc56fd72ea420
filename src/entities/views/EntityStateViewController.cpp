/*
 * Maps an entity's state to a mode of the same name on a ModeSwitcher. Init subscribes to the
 * entity's state event, OnStateChanged looks the name up and switches, and OnDestroy ends the
 * subscription. The owner reference ties the three together, since it tells which entity to listen
 * to and to leave.
 */
#include "entities/views/EntityStateViewController.h"

#include "base/Describe.h"
#include "entities/EntityBase.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(EntityStateViewController)

void EntityStateViewController::Describe(Engine::Type<EntityStateViewController>& type) {
    type.Field("_modeSwitcher", &EntityStateViewController::_modeSwitcher).Required();
    type.Field("useDefaultMode", &EntityStateViewController::useDefaultMode);
}

// These strings are the lookup keys for the switcher's modes, so renaming one breaks the match
// with its mode. A value outside the listed states falls through to "NONE".
std::string_view EntityStateViewController::StateName(EntityState state) {
    switch (state) {
        case EntityState::NONE: return "NONE";
        case EntityState::BUILD: return "BUILD";
        case EntityState::UPGRADE: return "UPGRADE";
        case EntityState::IDLE: return "IDLE";
        case EntityState::PRODUCE: return "PRODUCE";
        case EntityState::MOVE: return "MOVE";
        case EntityState::ATTACK: return "ATTACK";
        case EntityState::BROKEN: return "BROKEN";
        case EntityState::STATIC: return "STATIC";
        case EntityState::AWAY: return "AWAY";
        case EntityState::QUEST: return "QUEST";
        case EntityState::MOVE_IN: return "MOVE_IN";
        case EntityState::MOVE_OUT: return "MOVE_OUT";
        case EntityState::MOVE_OUT_SAD: return "MOVE_OUT_SAD";
    }
    return "NONE";
}

void EntityStateViewController::Init(EntityBase& entity, EntityData&) {
    // A second Init must leave the former entity first, or its changes would keep calling this
    // view.
    if (owner) owner->OnStateChangedEvent.Remove(this, &EntityStateViewController::OnStateChanged);
    owner = &entity;
    entity.OnStateChangedEvent.Add(this, &EntityStateViewController::OnStateChanged);
}

void EntityStateViewController::OnStateChanged(EntityBase* entity, EntityState state) {
    if (!entity || entity != owner.Get() || !_modeSwitcher) return;
    const int index = _modeSwitcher->ModeIndex(std::string(StateName(state)));
    // A negative index means that the switcher has no mode of that name.
    if (index >= 0)
        _modeSwitcher->Mode(index);
    else if (useDefaultMode)
        _modeSwitcher->Mode(0);
}

void EntityStateViewController::OnDestroy() {
    // Without this the entity's event would still hold a handler on a destroyed component.
    if (owner) owner->OnStateChangedEvent.Remove(this, &EntityStateViewController::OnStateChanged);
    owner.Reset();
}

}  // namespace Dravik
