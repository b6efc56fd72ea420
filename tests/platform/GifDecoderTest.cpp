/*
 * Encodes small GIFs in memory with giflib and feeds the bytes to GifDecoder::Decode. One test
 * checks the composed pictures and the delays of several frames. The other takes the bytes of a
 * good file, spoils them at chosen offsets, and expects no result together with a non-empty
 * reason. Those offsets follow the GIF layout that MakeGif writes, so a change to its header or
 * block order moves them.
 */
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/GifDecoder.h"

namespace Engine {
namespace {

// giflib calls this for each piece of output, with the vector given to EGifOpen in UserData. The
// returned length reports that everything was taken; a smaller number would count as a failed
// write.
int WriteToVector(GifFileType* file, const GifByteType* data, int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(file->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

struct TestFrame {
    int left, top, width, height;
    std::vector<GifPixelType> pixels;
    int delay = -1;  // hundredths; -1 writes no timing block
    int transparent = NO_TRANSPARENT_COLOR;
};

/// A GIF of our own: a 3x2 screen with red, green, blue and black.
std::vector<uint8_t> MakeGif(const std::vector<TestFrame>& frames, int screenWidth = 3, int screenHeight = 2) {
    std::vector<uint8_t> out;
    int error = 0;
    GifFileType* file = EGifOpen(&out, &WriteToVector, &error);
    GifColorType colours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}};
    ColorMapObject* map = GifMakeMapObject(4, colours);
    // Chooses the 89a format, which has the graphics control block. It must come before
    // EGifPutScreenDesc, which writes the version stamp.
    EGifSetGifVersion(file, true);
    EGifPutScreenDesc(file, screenWidth, screenHeight, 2, 0, map);
    for (const TestFrame& frame : frames) {
        // Either setting brings in the control block, so a transparent frame without a delay is
        // written with a delay of 0.
        if (frame.delay >= 0 || frame.transparent != NO_TRANSPARENT_COLOR) {
            GraphicsControlBlock control{};
            control.DisposalMode = DISPOSAL_UNSPECIFIED;
            control.DelayTime = frame.delay < 0 ? 0 : frame.delay;
            control.TransparentColor = frame.transparent;
            GifByteType extension[4];
            const size_t length = EGifGCBToExtension(&control, extension);
            // A control block applies to the image that follows it, so it goes out before the
            // frame's descriptor.
            EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension);
        }
        // The null map means that the frame has no colours of its own and uses the screen's table.
        EGifPutImageDesc(file, frame.left, frame.top, frame.width, frame.height, false, nullptr);
        // Holds the whole frame, not one row. It is a copy because EGifPutLine wants a pointer it
        // may write through.
        std::vector<GifPixelType> row(frame.pixels);
        for (int y = 0; y < frame.height; ++y) EGifPutLine(file, row.data() + y * frame.width, frame.width);
    }
    // Closing writes the trailer and frees the file. The screen descriptor took its own copy of
    // the map, so ours is still to be freed.
    EGifCloseFile(file, &error);
    GifFreeMapObject(map);
    return out;
}

std::vector<uint8_t> Colour(const Image& image, int x, int y) {
    const uint8_t* p = image.Pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

TEST(GifDecoder, FramesAreWholePicturesWithTheirOwnDelays) {
    // The second frame covers (1,0) and (2,0). Its index 2 is transparent, so the green below
    // stays, and its index 1 turns the blue at (2,0) green. The third frame paints only (0,1), so
    // (1,1) must still be black from the first.
    const auto bytes = MakeGif({{0, 0, 3, 2, {0, 1, 2, 3, 3, 3}, 25},
                                // Transparent blue over the first frame's top row leaves it showing.
                                {1, 0, 2, 1, {2, 1}, 0, 2},
                                {0, 1, 1, 1, {1}}});
    std::string error;
    const auto frames = GifDecoder::Decode(bytes, error);
    ASSERT_TRUE(frames) << error;
    ASSERT_EQ(frames->size(), 3u);
    EXPECT_FLOAT_EQ((*frames)[0].delaySec, 0.25f);
    EXPECT_FLOAT_EQ((*frames)[1].delaySec, 0.1f) << "a delay of 0 lasts a tenth of a second";
    EXPECT_FLOAT_EQ((*frames)[2].delaySec, 1.0f / 60.0f) << "no timing block";
    const Image& second = (*frames)[1].image;
    EXPECT_EQ(second.width, 3);
    EXPECT_EQ(second.height, 2);
    EXPECT_EQ(Colour(second, 1, 0), (std::vector<uint8_t>{0, 255, 0, 255})) << "the transparent pixel keeps green";
    EXPECT_EQ(Colour(second, 2, 0), (std::vector<uint8_t>{0, 255, 0, 255}));
    EXPECT_EQ(Colour((*frames)[2].image, 0, 1), (std::vector<uint8_t>{0, 255, 0, 255}));
    EXPECT_EQ(Colour((*frames)[2].image, 1, 1), (std::vector<uint8_t>{0, 0, 0, 255}));
}

TEST(GifDecoder, DamagedAndHostileFilesAreRefusedWithAReason) {
    const auto good = MakeGif({{0, 0, 3, 2, {0, 1, 2, 3, 3, 3}, 10}});
    std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<uint8_t> notGif(64, 'x');
    std::vector<uint8_t> huge = MakeGif({{0, 0, 1, 1, {0}}}, 1, 1);
    // Bytes 6 to 9 hold the screen's width and height, low byte first, right after the six-byte
    // signature.
    huge[6] = huge[7] = huge[8] = huge[9] = 0xff;  // a screen of 65535 x 65535
    std::vector<uint8_t> outside = good;
    // The frame's left edge moved to 2: three pixels no longer fit the screen of three.
    const size_t descriptor = std::string(outside.begin(), outside.end()).find(',');
    ASSERT_NE(descriptor, std::string::npos);
    outside[descriptor + 1] = 2;
    // A frame that claims 65535 x 65535 inside the screen of three by two, refused before room is made for it.
    std::vector<uint8_t> giantFrame = good;
    // After the comma come left, top, width and height, two bytes each, so width and height are
    // bytes 5 to 8.
    for (size_t i = 5; i <= 8; ++i) giantFrame[descriptor + i] = 0xff;
    std::vector<uint8_t> noColours = good;
    noColours[10] &= 0x7f;  // no global colour table, and none of its own on the frame
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    for (const Case& c : {Case{"empty", {}}, Case{"cut", cut}, Case{"not a gif", notGif}, Case{"huge", huge},
                          Case{"outside", outside}, Case{"giant frame", giantFrame}, Case{"no colours", noColours}}) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(GifDecoder::Decode(c.bytes, error));
        EXPECT_FALSE(error.empty());
        // Pins the reason as well, so that this frame is known to be refused for its bounds.
        if (c.bytes == giantFrame) {
            EXPECT_NE(error.find("outside its screen"), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace Engine
