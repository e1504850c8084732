/*
 * Checks a picker against a memory device that draws the same scene. Each object's key doubles as
 * the red of its colour, so a pixel of the display names the object that the picker should report
 * first there. The display is drawn once, while the picker is aimed anew and sent the whole scene
 * for each position.
 */
#include "memory_driver/memory_device.h"
#include "picking/picker.h"

#include <gmock/gmock.h>

#include <optional>
#include <set>

namespace {

constexpr ZO_Int_XY size{48, 36};

// Five objects that overlap and pass through each other. Each has its key for the red of its colour.
void draw_scene(ZO_Renderer_Data const& renderer, std::function<void(int)> const& name_object)
{
    ZO_Rendition rendition(&renderer);
    auto const draw = [&](int key, auto slot, auto... args) {
        // The key is set before the call, since an item made while drawing takes the key of that
        // moment.
        name_object(key);
        rendition.set_color({std::uint8_t(key), 0, 0});
        renderer.call(slot, &rendition, args...);
    };
    ZO_Point const sloping[] = {{-2, -0.7f, -2}, {-1, 0.6f, -2}, {1.2f, -0.7f, 2}, {1.2f, 0.9f, 2}};
    ZO_Point const arrow[] = {{-0.9f, -0.9f, 0}, {0, -0.2f, 0}, {0.9f, -0.9f, 0}, {0, 1.2f, 0}};
    // Depths run up to 16777215 and smaller is nearer, so the line at 1e7 passes in front of the
    // ellipse at 1.66e7.
    ZO_Point const line[] = {{2, 30, 1e7f}, {60, 8, 1e7f}};
    ZO_Point const center{36, 20, 1.66e7f}, radii{14, 12, 0};
    ZO_Tristrip const strip(4, sloping, false);
    ZO_Polygon const polygon(4, arrow, false);

    draw(1, ZO_Slot::draw_3d_tristrip, &strip);
    draw(2, ZO_Slot::draw_3d_polygon, &polygon);
    draw(3, ZO_Slot::draw_2d_ellipse, &center, &radii, 0.0, 6.0, 0.0, nullptr);
    rendition.set_line_weight(5);
    draw(4, ZO_Slot::draw_2d_polyline, 2, line);
    // This triangle covers the whole window at depth 5, in front of the line and the ellipse, but
    // shows only inside the clip set next. The clip comes last so that the other four objects stay
    // whole.
    ZO_Point const everything[] = {{-9, -9, 5}, {200, -9, 5}, {-9, 200, 5}};
    ZO_Point const window[] = {{4, 2, 0}, {16, 3, 0}, {9, 14, 0}};
    rendition.set_complex_clip(ZO_Contour_Set(3, window, true));
    draw(5, ZO_Slot::draw_2d_polytriangle, 3, everything);
}

std::optional<ZO_Selector_Item> first_item(Picker& picker)
{
    picker.begin_picture_all(nullptr);
    draw_scene(picker, [&](int key) { picker.key = key; });
    picker.end_picture_all();
    ZO_Selector_Item item;
    return picker.show_next_selection_item(&item) ? std::optional(item) : std::nullopt;
}

class Picking : public testing::Test {
protected:
    Picking()
    {
        display.establish_all();
        picker.establish_all();
        draw_scene(display, [](int) {});
    }

    Memory_Device display{size};
    Picker picker{size};
};

TEST_F(Picking, TheFirstItemIsWhatTheDisplayShowsAtEveryPixel)
{
    std::set<int> shown;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            picker.aim({x, y});
            auto const item = first_item(picker);
            ASSERT_EQ(item ? item->key : 0, display.color_at(x, y).red) << x << ", " << y;
            if (item) {
                ASSERT_NEAR(item->depth, display.depth_at(x, y), 1) << x << ", " << y;
            }
            shown.insert(display.color_at(x, y).red);
        }
    // The background and all five objects must show somewhere, so that each key has really been
    // compared.
    EXPECT_THAT(shown, testing::ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST_F(Picking, AWiderApertureGivesTheNearestDepthWithinIt)
{
    constexpr int reach = 2;
    // Starting at 2 and stopping 2 short of the far border keeps the 5 by 5 square inside the
    // display.
    for (int y = reach; y < size.y - reach; y += 3)
        for (int x = reach; x < size.x - reach; x += 3) {
            // Stands for the depth when there is no item, to match pixels on which nothing was
            // drawn.
            constexpr int farthest = (1 << 24) - 1;
            int nearest = farthest;
            for (int row = y - reach; row <= y + reach; ++row)
                for (int column = x - reach; column <= x + reach; ++column)
                    nearest = std::min(nearest, display.depth_at(column, row));
            picker.aim({x, y}, reach);
            auto const item = first_item(picker);
            ASSERT_NEAR(item ? item->depth : farthest, nearest, 1) << x << ", " << y;
        }
}

} // namespace
