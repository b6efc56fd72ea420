/*
 * Feeds Input hand-made batches of events and checks the state it reports after each. One Feed
 * call is one frame: presses, releases, typed text, back and pinches last until the next call,
 * while held touches, screen size and density carry over. The order of the Feed calls is therefore
 * part of each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/input/Input.h"

using namespace Engine;

namespace {

InputEvent Make(InputEventType type, int touchId = 0, Vec2 position = {0, 0}) {
    InputEvent event;
    event.type = type;
    event.touchId = touchId;
    event.position = position;
    return event;
}

// At most size() - 1 bytes are copied, so a longer string is cut and the last byte keeps the value
// the event was made with.
InputEvent Text(const char* utf8) {
    InputEvent event = Make(InputEventType::Text);
    std::strncpy(event.text.data(), utf8, event.text.size() - 1);
    return event;
}

InputEvent Pinch(float factor) {
    InputEvent event = Make(InputEventType::Pinch);
    event.pinch = factor;
    return event;
}

}  // namespace

TEST(InputTest, TouchesKeepTheirIdsAndAReleaseIsSeenForOneFrame) {
    Input input;
    input.Feed({Make(InputEventType::PointerDown, 1, {10, 20}), Make(InputEventType::PointerDown, 2, {30, 40}),
                Make(InputEventType::PointerMove, 1, {12, 22})});
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.FindTouch(1)->pressPosition, Vec2(10, 20));
    EXPECT_EQ(input.FindTouch(1)->position, Vec2(12, 22));
    EXPECT_EQ(input.PointerPosition(), Vec2(12, 22));
    EXPECT_EQ(input.PointerEvents().size(), 3u);

    input.Feed({Make(InputEventType::PointerUp, 1, {14, 24}), Make(InputEventType::PointerUp, 7, {0, 0})});
    EXPECT_FALSE(input.FindTouch(2)->pressedThisFrame);
    EXPECT_TRUE(input.FindTouch(1)->releasedThisFrame);
    // Touch 1 can still be found this frame, but the count covers just the fingers that are down,
    // which leaves touch 2.
    EXPECT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.PointerEvents().size(), 1u) << "a release without a press is no event";

    input.Feed({Make(InputEventType::FocusLost)});
    EXPECT_FALSE(input.PointerDown()) << "losing focus lets go of the fingers still down";
    ASSERT_EQ(input.PointerEvents().size(), 1u);
    EXPECT_EQ(input.PointerEvents()[0].action, PointerAction::Cancel) << "and what they pressed is not clicked";
}

TEST(InputTest, BackTextPinchAndDensityLastOneFrameAndStaySane) {
    Input input;
    // The factors multiply: 2 * 1.5 = 3. NaN and the negative factor are dropped, as either would
    // spoil the product.
    input.Feed({Make(InputEventType::Back), Text("h\xC3\xA9"), Text("!"), Pinch(2), Pinch(1.5f), Pinch(std::nanf("")),
                Pinch(-1)});
    EXPECT_TRUE(input.BackPressed());
    EXPECT_EQ(input.TypedText(), "h\xC3\xA9!");
    EXPECT_FLOAT_EQ(input.PinchFactor(), 3);
    // An empty batch still starts a new frame. The pinch returns to 1, the factor that changes
    // nothing.
    input.Feed({});
    EXPECT_FALSE(input.BackPressed());
    EXPECT_TRUE(input.TypedText().empty());
    EXPECT_FLOAT_EQ(input.PinchFactor(), 1);

    for (float dpi : {0.0f, -3.0f, std::nanf(""), INFINITY}) {
        input.SetScreen({0, 10}, dpi);
        EXPECT_EQ(input.DotsPerInch(), Input::kDefaultDotsPerInch);
    }
    // The zero width was raised to 1, while the valid height of 10 stayed.
    EXPECT_EQ(input.ScreenSize(), Vec2(1, 10));
    input.SetScreen({100, 100}, 400);
    InputEvent resized = Make(InputEventType::Resized);
    resized.size = {300, 200};
    // A resize carries no density, so the 400 set before must survive it.
    input.Feed({resized});
    EXPECT_EQ(input.ScreenSize(), Vec2(300, 200));
    EXPECT_EQ(input.DotsPerInch(), 400);
}
