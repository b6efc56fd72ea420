#pragma once
// What every item value offers.
#include <cstdint>

namespace Dravik {

class ItemData;

/// A count of one item id.
class IItem {
public:
    virtual ~IItem() = default;
    virtual int32_t id() const = 0;
    virtual void id(int32_t value) = 0;
    virtual double Count() const = 0;
    virtual void Count(double value) = 0;
    /// The item's table entry; null for an id the table does not hold.
    virtual ItemData* Data() const = 0;
    /// Sets the id of the entry, -1 for none.
    virtual void Data(const ItemData* data) = 0;
    virtual void CopyFrom(const IItem& source) = 0;
};

}  // namespace Dravik
