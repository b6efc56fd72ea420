#pragma once
// The bonus argument of the regenerating items.

namespace Dravik {

/// Gives the regenerating items' formulas "B" (1 while the manager's `renewableBonus` is active, else 0; nothing
/// when that id names no bonus) and evaluates them again in the frame after each bundle activation or end.
class RenewableItemBonus {
public:
    /// Hooks the bundle events; installing again changes nothing.
    static void Install();
    static void Uninstall();

private:
    static void UpdateRenewableItems();
};

}  // namespace Dravik
