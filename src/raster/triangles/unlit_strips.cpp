/*
 * Fills strips of triangles that are plain, have a colour for each triangle, or blend colours
 * between their points. The DC entry points test for a shaped strip and otherwise leave the work
 * to fill_or_hatch, which fills by rounding the points and sending them on. The DCI entry points
 * walk edges themselves, once the shape test and the detour have both declined the strip. The fill
 * overload for the family then picks the paint, and for_each_triangle calls back for each triangle
 * to be walked.
 */
#include "raster/blended_row.h"
#include "raster/row_painter.h"
#include "raster/triangles/detours.h"
#include "raster/triangles/edge_walk.h"

#include <zorel/raster/triangles.h>

#include <array>
#include <bit>
#include <optional>

using namespace zorel;

namespace {

// A Gouraud triangle whose channels differ by no more than this is drawn in the colour of its first point.
constexpr std::uint8_t near_flat_tolerance = 3;

// Measures the second and third colours against the first, not against each other, so those two
// may lie 6 apart: 100, 97, 103 in a channel passes, but 100, 100, 104 does not. Alpha counts like
// the other channels.
bool is_nearly_flat(ZO_RGB32 const* colors)
{
    using Bytes [[gnu::vector_size(8)]] = std::uint8_t;
    auto const first = std::bit_cast<Bytes>(std::array{colors[0], colors[0]});
    auto const others = std::bit_cast<Bytes>(std::array{colors[1], colors[2]});
    // The smaller is taken from the larger because the bytes are unsigned: 97 - 100 would wrap to
    // 253.
    Bytes const difference = (first > others ? first : others) - (first < others ? first : others);
    // Each byte of the comparison is all ones where it holds and zero elsewhere, so one integer
    // test covers all eight.
    return std::bit_cast<std::uint64_t>(difference > near_flat_tolerance) == 0;
}

// The policy that makes walk_edges step colours too. The pointer must already be moved to the
// triangle's first colour, because from and to are numbered 0 to 2 within the triangle.
struct Color_Channels {
    using Edge = ZO_Span_Edge;
    void start(Edge& edge, int from, int to, int rows) const { start_colors(edge, colors[from], colors[to], rows); }
    static void advance(Edge& edge) { advance_colors(edge); }

    ZO_RGB32 const* colors;
};

// Plain triangles go out as palette indices on every device but an RGB one. Where the palette has none to offer, only
// a Mapped device is left without a better way.
std::optional<Paint<Palette_Index>> index_paint(Target target)
{
    ZO_Color_System const system = target.options().color_system();
    if (system == ZO_Color_System::RGB)
        return std::nullopt;

    ZO_Driver_Color color, contrast;
    color.set_rgb(target.rendition->front_color(), target.renderer);
    if (color.index < 0 && system != ZO_Color_System::Mapped)
        return std::nullopt;
    // The contrast colour is looked up only for a stencil. Without one its index is never read,
    // and 0 goes in its place.
    Stencil const stencil(*target.rendition);
    if (stencil)
        contrast.set_rgb(target.rendition->contrast_color(), target.renderer);
    return Paint<Palette_Index>{Palette_Index(color.index), Palette_Index(stencil ? contrast.index : 0), stencil};
}

template <class Pixel, class Family>
void fill_flat(Target target, int count, ZO_DCI_Point const* points, Family const& family, Paint<Pixel> const& paint)
{
    int const depth_offset = target.rendition->face().depth_offset;
    // One painter serves the whole strip, so a colour set for one triangle stays until the next is
    // set.
    Row_Painter<Flat<Pixel>> painter(target, paint);
    for_each_triangle(target, count, points, family, [&](int i) {
        // Colours go by triangle number, so triangles that are skipped do not shift the rest: 5
        // points make triangles 0 to 2, which use colors[0] to colors[2].
        if constexpr (std::same_as<Family, Colorized>)
            if (!family.single)
                painter.set_color(family.colors[i]);
        walk_edges(points + i, depth_offset, No_Channels{}, painter);
    });
}

void fill(Target target, int count, ZO_DCI_Point const* points, Plain family)
{
    if (auto const indices = index_paint(target))
        fill_flat(target, count, points, family, *indices);
    else
        fill_flat(target, count, points, family, face_paint(*target.rendition, target.rendition->front_color()));
}

void fill(Target target, int count, ZO_DCI_Point const* points, Colorized family)
{
    // The first colour is final for a single-coloured strip; otherwise it is replaced before each
    // walk.
    fill_flat(target, count, points, family, face_paint(*target.rendition, family.colors[0]));
}

void fill(Target target, int count, ZO_DCI_Point const* points, Gouraud family)
{
    ZO_Rendition const& rendition = *target.rendition;
    for_each_triangle(target, count, points, family, [&](int i) {
        // The choice is made afresh for each triangle, so one strip may mix flat and blended ones,
        // each with a painter of its own.
        if (is_nearly_flat(family.colors + i)) {
            Row_Painter<Flat<ZO_RGB32>> painter(target, face_paint(rendition, family.colors[i]));
            walk_edges(points + i, rendition.face().depth_offset, No_Channels{}, painter);
        } else {
            Row_Painter<Blended> painter(target, face_paint(rendition, rendition.front_color()));
            walk_edges(points + i, rendition.face().depth_offset, Color_Channels{family.colors + i}, painter);
        }
    });
}

template <class Family> void draw_dc_strip(Target target, int count, ZO_Point const* points, Family const& family)
{
    if (!drawn_as_shaped_strip(target, count, points, family))
        fill_or_hatch(target, count, points, family);
}

template <class Family> void draw_dci_strip(Target target, int count, ZO_DCI_Point const* points, Family const& family)
{
    // The order matters: fill is reached only by a strip that both tests declined, and the count
    // is checked last so that colors[0] is not read for a strip without a triangle.
    if (!drawn_as_shaped_strip(target, count, points, family) && !drawn_by_detour(target, count, points, family) &&
        count >= 3)
        fill(target, count, points, family);
}

} // namespace

void ZR_Standard_Draw_DC_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                      ZO_Point const* points)
{
    draw_dc_strip({renderer, rendition}, count, points, Plain{});
}

void ZR_Standard_Draw_DC_Colorized_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                int count, ZO_Point const* points, ZO_RGB32 const* colors, bool single)
{
    draw_dc_strip({renderer, rendition}, count, points, Colorized{colors, single});
}

void ZR_Standard_Draw_DC_Gouraud_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                              int count, ZO_Point const* points, ZO_RGB32 const* colors)
{
    draw_dc_strip({renderer, rendition}, count, points, Gouraud{colors});
}

void ZR_Standard_Draw_DCI_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                       ZO_DCI_Point const* points)
{
    draw_dci_strip({renderer, rendition}, count, points, Plain{});
}

void ZR_Standard_Draw_DCI_Colorized_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                 int count, ZO_DCI_Point const* points, ZO_RGB32 const* colors,
                                                 bool single)
{
    draw_dci_strip({renderer, rendition}, count, points, Colorized{colors, single});
}

void ZR_Standard_Draw_DCI_Gouraud_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                               int count, ZO_DCI_Point const* points, ZO_RGB32 const* colors)
{
    draw_dci_strip({renderer, rendition}, count, points, Gouraud{colors});
}
