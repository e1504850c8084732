/*
 * Implements a canvas whose device keeps RGB rows in memory, and the reader that turns the
 * arguments of a recorded action into a Call. Drawing reaches write_rows through the RGB32 image
 * slot, which the device's constructor takes over after saving the standard routine. The pixels it
 * leaves are then counted, cleared or shown as letters by Canvas. A recorder feeds a Call_Reader
 * one argument at a time in the order of the action, and finish() must come last.
 */
#include "support/canvas.h"

#include <algorithm>

namespace {

void write_rows(ZO_Renderer_Data const* owner, ZO_Rendition const* rendition, ZO_DCI_Point const* p1,
                ZO_DCI_Point const* p2, int row_bytes, ZO_RGB32 const* pixels, int resolution,
                ZO_Packing const* packing)
{
    ZO_Int_Rectangle const& clip = rendition->hard_clip();
    ASSERT_TRUE(clip.x0 <= p1->x && p1->x <= p2->x && p2->x <= clip.x1 && clip.y0 <= p2->y && p2->y <= p1->y &&
                p1->y <= clip.y1)
        << "rows from " << testing::PrintToString(*p1) << " to " << testing::PrintToString(*p2)
        << " leave the hard clip";
    // Only rows that need no clipping by contours and have the plain layout are written here; the
    // rest go to the routine that was in the slot before.
    if (rendition->transform().complex_clip || resolution != 256 || *packing != ZO_Packing::Default)
        return static_cast<Canvas_Device const*>(owner)->standard_rows(owner, rendition, p1, p2, row_bytes, pixels,
                                                                       resolution, packing);

    auto const& device = static_cast<Canvas_Device const&>(*owner);
    // p1 is the upper left corner and p2 the lower right. Both loops are cut to the pixels that
    // exist, since an unrestricted hard clip may reach beyond them, while offsets into the source
    // still count from p1.
    for (int y = std::min(p1->y, device.height - 1); y >= std::max(p2->y, 0); --y) {
        auto const* const row = reinterpret_cast<ZO_RGB32 const*>(reinterpret_cast<char const*>(pixels) +
                                                                  std::ptrdiff_t(p1->y - y) * row_bytes);
        for (int x = std::max(p1->x, 0); x <= std::min(p2->x, device.width - 1); ++x) {
            // Depth runs linearly from the left edge to the right: from 0 to 100 over x = 10..14,
            // x = 12 gets 50. The 64-bit difference cannot overflow, and the divisor of at least 1
            // covers a single column.
            int const depth = int(p1->z + (std::int64_t(p2->z) - p1->z) * (x - p1->x) / std::max(p2->x - p1->x, 1));
            Pixel& pixel = device.pixels[std::size_t(y) * device.width + x];
            // At equal depth the later row wins.
            if (!rendition->transform().depth_buffered || depth <= pixel.depth)
                pixel = {row[x - p1->x], depth, pixel.hits};
            ++pixel.hits;
        }
    }
}

} // namespace

void Call_Reader::read(ZO_Point const* points)
{
    // Points that come after normals are kept as positions; otherwise they are the action's own
    // points.
    if (!call_.normals.empty())
        copy(points, count_, call_.positions);
    else
        for (int i = 0; points && i < count_; ++i)
            call_.points.emplace_back(points[i]);
}

// Before any count is read, count_ is 1, so each corner of a row image adds one point. Once there
// are points, later integers such as the row length no longer count as counts.
void Call_Reader::read(ZO_DCI_Point const* points)
{
    for (int i = 0; i < count_; ++i)
        call_.points.emplace_back(points[i].x, points[i].y, points[i].z);
}

// Colours wait until now because their number may depend on arguments read after them. Five points
// take one colour if single or a plain 2D polygon, three for a polytriangle's triangles, four for
// a polyline's segments, and otherwise five. An image takes its top row: corners at x = 10 and 14
// give five.
void Call_Reader::finish()
{
    auto const among_four_from = [&](int first) { return call_.slot >= first && call_.slot < first + 4; };
    int const points = std::max(count_, 0);
    int colors = points;
    if (call_.single || among_four_from(ZO_Slot::draw_2d_polygon))
        colors = 1;
    else if (among_four_from(ZO_Slot::draw_2d_colorized_polytriangle))
        colors = points - 2;
    else if (among_four_from(ZO_Slot::draw_2d_colorized_polyline))
        colors = points - 1;
    else if (call_.slot == ZO_Slot::draw_dci_rgb32_image)
        colors = int(call_.points[1].x - call_.points[0].x) + 1;
    copy(colors_, colors, call_.colors);
}

void PrintTo(ZO_RGB32 const& color, std::ostream* out)
{
    *out << "rgba(" << +color.red << ", " << +color.green << ", " << +color.blue << ", " << +color.alpha << ")";
}

void PrintTo(ZO_DCI_Point const& point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ", " << point.z << ")";
}

void PrintTo(ZO_Point const& point, std::ostream* out)
{
    PrintTo(ZO_Point_D(point), out);
}

void PrintTo(ZO_Point_D const& point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ", " << point.z << ")";
}

Canvas_Device::Canvas_Device(int width, int height, int depth_bits)
    : width(width), height(height), pixels(std::size_t(width) * height)
{
    default_renderer_options.set_color_system(ZO_Color_System::RGB);
    default_renderer_options.set_window_size({width, height});
    default_renderer_options.set_buffer_depth(depth_bits);
    // Must be read before the next line replaces it, or write_rows would hand rows to itself.
    standard_rows = reinterpret_cast<decltype(standard_rows)>(actions[ZO_Slot::draw_dci_rgb32_image].routine);
    set_action(ZO_Slot::draw_dci_rgb32_image, write_rows);
}

std::vector<int> Canvas::called_slots() const
{
    std::vector<int> slots;
    for (Call const& call : calls())
        slots.push_back(call.slot);
    return slots;
}

Canvas::Canvas(int width, int height, int depth_bits) : device_(new Canvas_Device(width, height, depth_bits))
{
    // The rendition is made from the device's established state, so this comes first.
    device_->establish_all();
    rendition = ZO_Rendition(renderer());
    rendition.set_color(red);
    rendition.set_contrast_color(blue);
}

// The pixel array keeps the size it was built with, even if the change alters the window.
void Canvas::configure(std::function<void(ZO_Renderer_Options&)> const& change)
{
    change(device_->own_renderer_options);
    device_->establish_all();
    rendition.renew_renderer(renderer());
}

int Canvas::painted_pixels() const
{
    // Goes by hits, so a pixel counts however its colour turned out.
    return int(std::ranges::count_if(device_->pixels, [](Pixel const& pixel) { return pixel.hits > 0; }));
}

void Canvas::clear()
{
    // Depth returns to INT_MAX too, so the next row at a pixel passes the depth test.
    std::ranges::fill(device_->pixels, Pixel{});
    calls().clear();
}

Art Canvas::art() const
{
    auto const letter = [](Pixel const& pixel) {
        for (auto const& [color, name] : {std::pair(red, '#'), {green, 'g'}, {blue, 'b'}, {black, 'k'}, {white, 'w'}})
            if (pixel.color == color)
                return name;
        return pixel.hits > 0 ? '?' : '.';
    };
    Art rows(std::size_t(device_->height));
    for (int y = 0; y < device_->height; ++y)
        for (int x = 0; x < device_->width; ++x)
            rows[std::size_t(device_->height - 1 - y)] += letter(at(x, y));
    return rows;
}
