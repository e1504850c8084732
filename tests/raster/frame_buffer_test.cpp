/*
 * Exercises the frame buffer slots for clearing, creating and displaying, and checks the painted
 * pixels or the image handle that results. Clearing is drawn through the canvas and its rendition,
 * while creating and displaying are called on the renderer directly.
 */
#include "support/canvas.h"

using testing::ElementsAre;

namespace {

TEST(Frame_Buffer, ClearingPaintsExactlyTheHardClip)
{
    Canvas canvas(5, 4);
    canvas.rendition.set_background_color(green);
    canvas.rendition.set_hard_clip({1, 4, 1, 3});
    canvas.draw(ZO_Slot::clear_drawing_buffer);
    // The left edge 3 lies beyond the right edge 0, so this clip holds no pixel and the second
    // clear must add nothing.
    canvas.rendition.set_hard_clip_unrestricted({3, 0, 0, 0});
    canvas.draw(ZO_Slot::clear_drawing_buffer);
    EXPECT_THAT(canvas.art(), ElementsAre(".gggg", ".gggg", ".gggg", "....."));
}

TEST(Frame_Buffer, ANewOneReplacesWhatTheHandleHeld)
{
    Canvas const canvas(1, 1);
    ZO_Image_Format const format = ZO_Image_Format::Gray8;
    ZO_Shared_Image image(1, 1, ZO_Image_Format::RGB32, 0, nullptr, false);
    canvas.renderer()->call(ZO_Slot::create_frame_buffer, 5, 3, &format, &image);
    ASSERT_TRUE(image);
    EXPECT_EQ(std::tuple(image->width, image->height, int(image->format)), std::tuple(5, 3, int(format)));
    canvas.renderer()->call(ZO_Slot::create_frame_buffer, -5, 3, &format, &image);
    EXPECT_FALSE(image);
}

TEST(Frame_Buffer, DisplayShowsAPartInsideTheWindowWithoutADepthTest)
{
    ZO_RGB32 const pixels[] = {red, green, blue, /**/ green, blue, white, /**/ blue, white, black};
    ZO_Shared_Image const image(3, 3, ZO_Image_Format::RGB32, 1, pixels, true);
    auto const shown = [&](ZO_DCI_Point p1, ZO_DCI_Point p2, int dx, int dy) {
        Canvas const canvas(4, 3, 16);
        // With every stored depth at -1, a depth test would reject the image, whose corners have
        // depth 0.
        for (Pixel& pixel : canvas.device().pixels)
            pixel.depth = -1;
        canvas.renderer()->call(ZO_Slot::display_frame_buffer, &p1, &p2, &image, dx, dy);
        return canvas.art();
    };
    EXPECT_THAT(shown({1, 2, 0}, {3, 0, 0}, 0, 0), ElementsAre(".#gb", ".gbw", ".bwk"));
    // The offsets skip one column and two rows of the image, so its last row, blue, white, black,
    // shows from white on.
    EXPECT_THAT(shown({1, 1, 0}, {2, 1, 0}, 1, 2), ElementsAre("....", ".wk.", "...."));
    EXPECT_THAT(shown({-1, 3, 0}, {9, -9, 0}, 0, 0), ElementsAre("bw..", "wk..", "...."));
    EXPECT_THAT(shown({4, 2, 0}, {5, 0, 0}, 1, 0), testing::Each("...."));
    EXPECT_THAT(shown({0, 2, 0}, {3, 0, 0}, INT_MIN, INT_MAX), testing::Each("...."));
}

} // namespace
