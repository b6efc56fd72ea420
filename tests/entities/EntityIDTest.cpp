/*
 * Pins the bit layout of a packed entity id: bit 0 is the default flag, bits 1 to 14 the local id,
 * and bit 15 the global flag. The tests pack and unpack whole ids, rewrite and compare single
 * fields, and check the same field logic on a 32-bit value.
 */
#include "entities/EntityID.h"

#include <gtest/gtest.h>

namespace Dravik {

TEST(EntityIDTest, PacksAndUnpacksTheThreeFields) {
    struct Case {
        uint16_t local;
        bool isDefault, isGlobal;
        uint16_t packed;
    };
    // For the third case, 5 * 2 + 1 + 32768 = 32779. The largest local id, 16383, gives 32766 and
    // leaves both flags clear.
    for (const Case& c : {Case{10, false, false, 20}, Case{5, true, false, 11}, Case{5, true, true, 32779},
                          Case{16383, false, false, 32766}, Case{0, false, false, 0}}) {
        EXPECT_EQ(EntityID::GetValue(c.local, c.isDefault, c.isGlobal), c.packed) << c.local;
        const EntityID id(c.packed);
        EXPECT_EQ(id.ID, c.local);
        EXPECT_EQ(id.IsDefault, c.isDefault);
        EXPECT_EQ(id.IsGlobal, c.isGlobal);
        EXPECT_EQ(id.GetValue(), c.packed);
    }
}

TEST(EntityIDTest, ALocalIdPastTheFieldIsRefused) {
    try {
        EntityID::GetValue(16384, false, false);
        // Reached only when GetValue did not throw.
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Maximum value is 16383");
    }
    // A neighbouring field keeps its bits when one field is rewritten.
    EXPECT_EQ(EntityID::SetID(0x8001, 3), 0x8007);
    // Under the id mask both values reduce to 0x0002, as the flag bits are ignored.
    EXPECT_TRUE(EntityID::idMask.Compare(0x8002, 0x0003));
    EXPECT_TRUE(EntityID::IsSameID(20, 21));
    EXPECT_FALSE(EntityID::IsSameDefault(20, 21));
}

TEST(EntityIDTest, Texts) {
    EXPECT_EQ(EntityID::AsText(20), "Packed ID: 20. ID: 10. IsDefault: false. IsGlobal: false");
    EXPECT_EQ(EntityID(32779).ToString(), "Packed ID: 32779. ID: 5. IsDefault: true. IsGlobal: true");
    EXPECT_EQ(EntityID::AsBinary(20), "10100");
    EXPECT_EQ(EntityID::AsBinary(0), "0");
    EXPECT_EQ(EntityID::AsBinary(1), "1");
    EXPECT_EQ(EntityID::AsBinary(65535), std::string(16, '1'));
}

TEST(EntityIDTest, TheWideTwinHoldsFieldsAboveSixteenBits) {
    // Eight bits starting at bit 20 give the mask 0xFF << 20.
    const PackedLayoutPosition_UINT high(8, 20);
    EXPECT_EQ(high.maskSelect, 0x0FF00000u);
    EXPECT_EQ(high.Get(high.Set(0xFFFFFFFFu, 0x12u)), 0x12u);
    // The field ends at 255; 256 would need a ninth bit.
    EXPECT_THROW(high.Set(0u, 256u), std::out_of_range);
}

}  // namespace Dravik
