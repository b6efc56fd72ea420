#pragma once
// The drop table of a tool box.
#include <string>
#include <vector>

#include "base/Type.h"

namespace Dravik {

class ElementData;

/// Rows of elements with weights and the lowest player level at which each takes part; a row may drop its
/// element locked.
struct RandomDropBox {
    DESCRIBED_STRUCT(RandomDropBox)

public:
    struct DropSetting {
        DESCRIBED_STRUCT(DropSetting)

    public:
        ElementData* Element() const;
        float Probability() const { return _probability; }
        int32_t Level() const { return _level; }
        bool IsEnable() const { return _isEnable; }

        std::string _element;
        float _probability = 1;
        int32_t _level = 0;
        bool _isEnable = true;
    };

    const std::vector<DropSetting>& DropSettings() const { return dropSettings; }
    /// The row of the forced entry when there is one, else a weighted choice, else any row; null when empty.
    const DropSetting* GetElement(const ElementData* forced) const;
    /// Weighted among the rows the current player's level allows; null when none is chosen.
    const DropSetting* GetRandomSetting() const;

    std::vector<DropSetting> dropSettings;
};

}  // namespace Dravik
