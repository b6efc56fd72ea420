#pragma once
// The icon ids of the interface.
#include <cstdint>

#include "core/enums/CustomEnum.h"

namespace Dravik {

/// The interface's icon set; features may add their own members in their own classes.
class Icons : public CustomEnum<int32_t> {
public:
    using CustomEnum::CustomEnum;

    static const Icons ok;
    static const Icons cancel;
    static const Icons defaultItem;
    static const Icons basket_start;
    static const Icons citizen;
    static const Icons area;
    static const Icons people;
    static const Icons wip;
    static const Icons flip;
    static const Icons facebook;
    static const Icons storage;
};

}  // namespace Dravik
