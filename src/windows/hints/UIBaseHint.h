#pragma once
// The plain hint: a bubble whose content is a bound list of items.
#include "gui/bindings/BDList.h"
#include "gui/bindings/IBindingOwner.h"
#include "items/values/Item.h"
#include "windows/hints/UIHint.h"

namespace Dravik {

/// Serves hint requests by showing their items as "Rewards" for the list bound below it; a second tap on the same
/// target while it is open closes it. A request it may not open for is ignored.
class UIBaseHint : public UIHint, public IBindingOwner {
    DESCRIBED(UIBaseHint, UIHint)

public:
    /// False when it may not open, or when the same target was tapped again (which closes it).
    bool TryOpenHint(const Engine::Object* target, Engine::Node* tapTarget);
    void Init(Engine::Node* target, const HintData& data) override;
    IBindingDataType* FindBinding(std::string_view name) override;

    BDList<Item>& Rewards() { return rewards; }

protected:
    void Initialize() override;
    void OnDestroy() override;

private:
    BDList<Item> rewards;
    Engine::Key previousTarget;
    Engine::Ref<Engine::Node> previousTapTarget;
};

}  // namespace Dravik
