// A small driver: a depth-buffered device whose pixels are the characters of a terminal. Like a screen, it keeps them
// from one picture to the next, until the host clears them.
#pragma once

#include <zorel/zorel.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

// Rows arrive through the action slots with a depth at either end, cells_ keeps the nearest
// characters, and end_picture prints them all.
class Terminal_Device : public ZO_Device_Data {
public:
    explicit Terminal_Device(ZO_Int_XY size)
    {
        own_renderer_options.set_window_origin({0, 0});
        own_renderer_options.set_window_size(size);
        default_renderer_options.set_color_system(ZO_Color_System::RGB);
        default_renderer_options.set_buffer_depth(24);
        default_renderer_options.set_pixel_aspect(0.5f); // a character is half as wide as it is tall
        set_action(ZO_Slot::draw_dci_rgb32_image, write_rows);
        set_action(ZO_Slot::clear_z_buffer, clear_depths);
    }

    // Gives every cell its defaults again, so establishing also wipes the picture. An empty window
    // is refused, and so is one that starts anywhere but at (0, 0), because window coordinates
    // index cells_ directly.
    int establish_configuration() override
    {
        ZO_Int_Rectangle const window = current_renderer_options.window_extent();
        if (window.empty() || window.x0 != 0 || window.y0 != 0)
            return 1;
        cells_.assign(window.y1 + 1, std::vector<Cell>(window.x1 + 1));
        return 0;
    }

    void begin_picture(ZO_Document_Info*) override {}

    void end_picture() override
    {
        for (auto row = cells_.rbegin(); row != cells_.rend(); ++row) { // y grows upward
            for (Cell const& cell : *row)
                std::putchar(cell.character);
            std::putchar('\n');
        }
    }

    void update(ZO_Int_Rectangle const&) override {}
    void update_palette() override {}

private:
    struct Cell {
        char character = ' ';
        // Smaller is nearer, so a fresh cell gives way to the first depth-tested pixel.
        double depth = INT_MAX;
    };

    // Black is blank, as on the terminal's own background.
    static char character_for(ZO_RGB32 color)
    {
        // The channels add up to 0 to 765, which is scaled to an index from 0 to 9. White gives
        // 7650 / 766 = 9, the last character; dividing by 765 would give 10, one too far.
        return " .:-=+*#%@"[(color.red + color.green + color.blue) * 10 / (3 * 255 + 1)];
    }

    static void write_rows(ZO_Renderer_Data const* owner, ZO_Rendition const* rendition, ZO_DCI_Point const* p1,
                           ZO_DCI_Point const* p2, int row_bytes, ZO_RGB32 const* pixels, int resolution,
                           ZO_Packing const* packing)
    {
        auto const& device = static_cast<Terminal_Device const&>(*owner);
        ZO_Renderer_Options const& options = device.current_renderer_options;
        // The loops below copy pixels as they stand, so they need the device's own resolution and
        // packing, and rows that no complex clip cuts.
        if (resolution != options.color_resolution() || *packing != options.packing_order() ||
            rendition->transform().complex_clip)
            return ZR_Standard_Draw_DCI_RGB32_Image(owner, rendition, p1, p2, row_bytes, pixels, resolution, packing);

        // Depth runs evenly from p1 to p2: 100 to 130 over 11 pixels is a slope of 3. The max
        // keeps a row of one pixel from dividing by 0.
        double const slope = (double(p2->z) - p1->z) / std::max(p2->x - p1->x, 1);
        auto const* const bytes = reinterpret_cast<unsigned char const*>(pixels);
        // p1 is the upper left corner and p2 the lower right, both inclusive, so y falls as the
        // source moves on by row_bytes.
        for (int y = p1->y; y >= p2->y; --y) {
            auto const* const row = reinterpret_cast<ZO_RGB32 const*>(bytes + std::ptrdiff_t(p1->y - y) * row_bytes);
            for (int i = 0; i <= p2->x - p1->x; ++i) {
                Cell& cell = device.cells_[y][p1->x + i];
                double const depth = p1->z + i * slope;
                // Without the depth test, the stored depth stays as it was. With it, equal depths
                // let the later pixel win.
                if (!rendition->transform().depth_buffered)
                    cell.character = character_for(row[i]);
                else if (depth <= cell.depth)
                    cell = {character_for(row[i]), depth};
            }
        }
    }

    // Resets the depths inside the hard clip rectangle only, and leaves the characters there
    // standing.
    static void clear_depths(ZO_Renderer_Data const* owner, ZO_Rendition const* rendition)
    {
        auto const& device = static_cast<Terminal_Device const&>(*owner);
        ZO_Int_Rectangle const& clip = rendition->hard_clip();
        for (int y = clip.y0; y <= clip.y1; ++y)
            for (int x = clip.x0; x <= clip.x1; ++x)
                device.cells_[y][x].depth = Cell{}.depth;
    }

    mutable std::vector<std::vector<Cell>> cells_; // an action is handed its device as const
};
