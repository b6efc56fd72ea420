/*
 * Connects a view to a value found by a slash-separated path under its owner. Enabling runs
 * Changed, which calls the derived Render; its read reaches BindedObject, which resolves the path
 * once, caches the value and subscribes Changed to it. Later changes repeat the draw, and
 * disabling undoes the subscription through Store.
 */
#include "gui/bindings/BindLabel.h"

#include "base/Describe.h"
#include "base/Log.h"

namespace Dravik {

DESCRIBE(BindLabel)

void BindLabel::Describe(Engine::Type<BindLabel>& type) {
    type.Field("owner", &BindLabel::owner);
    type.Field("key", &BindLabel::key);
    type.Field("converter", &BindLabel::converter);
}

namespace {
// For "Item/Count" the owner is asked for "Item" and that value for "Count"; a null at one step
// ends the walk.
IBindingDataType* Resolve(Engine::Component* owner, std::string_view path) {
    auto* publisher = dynamic_cast<IBindingOwner*>(owner);
    if (!publisher) return nullptr;
    IBindingDataType* current = nullptr;
    size_t begin = 0;
    for (;;) {
        const size_t end = path.find('/', begin);
        const std::string_view step =
            path.substr(begin, end == std::string_view::npos ? path.size() - begin : end - begin);
        current = current ? current->Find(step) : publisher->FindBinding(step);
        if (!current || end == std::string_view::npos) return current;
        begin = end + 1;
    }
}
}  // namespace

IBindingDataType* BindLabel::BindedObject() {
    // The values die with their owner, and with them this view's subscription.
    if (bindedObject && !resolvedOwner) bindedObject = nullptr;
    if (bindedObject) return bindedObject;
    // A failed lookup is not cached, so the next call walks the path again.
    if (IBindingDataType* found = Resolve(owner.Get(), key)) Store(found);
    return bindedObject;
}

void BindLabel::Store(IBindingDataType* value) {
    if (bindedObject && resolvedOwner) bindedObject->OnChanged.Remove(this, &BindLabel::Changed);
    bindedObject = value;
    // Remembered with the value, since the raw pointer may be used just as long as this owner
    // lives.
    resolvedOwner = value ? owner : Engine::Ref<Engine::Component>();
    if (bindedObject) bindedObject->OnChanged.Add(this, &BindLabel::Changed);
}

void BindLabel::OnEnable() {
    if (!owner || key.empty()) {
        Engine::Log::Warning("[BindLabel: " + GetNode().Name() + "] not set key or owner");
        return;
    }
    Changed();
}

// Forgetting the value also makes the next enable resolve the path afresh.
void BindLabel::OnDisable() { Store(nullptr); }

void BindLabel::Changed() {
    try {
        Render();
    } catch (const std::exception& failure) {
        Engine::Log::Error("[BindLabel: " + GetNode().Name() + "] " + failure.what());
    }
}

}  // namespace Dravik
