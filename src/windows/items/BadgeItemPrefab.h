#pragma once
// The item view with a badge and a short text on it.
#include <string>

#include "windows/items/ItemPrefab.h"

namespace Dravik {

/// An item view whose badge its owner shows with a short text; every redraw hides the badge again. Without a
/// badge or a badge label the calls that need them do nothing.
class BadgeItemPrefab : public ItemPrefab {
    DESCRIBED(BadgeItemPrefab, ItemPrefab)

public:
    using ItemPrefab::Init;
    void Init(DatabaseEntry* entry, const Engine::Color& color, const std::string& text, bool isActive,
              bool useFontColorSettings) override;
    /// A null text leaves the label as it is.
    void SetBadge(bool visible, const std::string* text);

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::Node> badge;
    Engine::Ref<Engine::Text> badgeText;
};

}  // namespace Dravik
