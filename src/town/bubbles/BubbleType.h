#pragma once
// The kinds of bubble template that the bubble system keeps by value.
#include <cstdint>

#include "core/enums/CustomEnum.h"

namespace Dravik {

/// Icon shares its value with Drop: both name the same template.
class BubbleType : public CustomEnum<int32_t> {
public:
    using CustomEnum::CustomEnum;

    static const BubbleType Drop;
    static const BubbleType Zzz;
    static const BubbleType Icon;
};

}  // namespace Dravik
