/*
 * Breaks up or restates strips that cannot be filled directly, and sends the results on to other
 * actions. Points that are not finite split a strip into runs, a complex clip cuts its triangles
 * into pieces, a hatch turns them into polygons, and a column limit narrows the hard clip. Where
 * the state must differ, a local copy of the rendition is changed and the caller's stays as it
 * was. Targets only point to such a copy, so it has to outlive the calls made with it.
 */
#include "raster/triangles/detours.h"

#include "raster/barycentric.h"
#include "raster/clip_region.h"
#include "raster/triangles/edge_walk.h"

#include <algorithm>

namespace zorel {
namespace {

// A triangle that is being cut to the complex clip, and where its pieces go.
struct ZO_Clip_Piece_Context {
    // The points that a cut creates know nothing of the triangle, and rounding may have left them just outside it.
    Vertex<float> vertex_at(ZO_Point const& point) const
    {
        auto const& [a, b, c] = triangle.vertices;
        auto const within = [](float value, std::pair<float, float> bounds) {
            return std::clamp(value, bounds.first, bounds.second);
        };
        // With corners at x = 2, 5 and 9, a cut point at 9.001 moves back to 9. The braces matter:
        // std::minmax returns values for a list, but references for two arguments.
        float const x = within(point.x, std::minmax({a.point.x, b.point.x, c.point.x}));
        float const y = within(point.y, std::minmax({a.point.y, b.point.y, c.point.y}));
        // The shares are taken after the clamp, so that depth and colour fit the point that is
        // drawn.
        Barycentric const shares(triangle, x, y);
        Vertex<float> vertex{};
        vertex.point = {x, y, float(shares.mix(a.point.z, b.point.z, c.point.z))};
        vertex.color = shares.mix(a.color, b.color, c.color);
        return vertex;
    }

    Target target;
    Triangle<float> triangle;
};

// The user pointer leads to a context on the stack of draw_inside_complex_clip, which lasts for
// one triangle of the strip.
void ZR_Draw_Clipped_Triangle_Piece(ZO_Point const* p1, ZO_Point const* p2, ZO_Point const* p3, void* user)
{
    auto const& context = *static_cast<ZO_Clip_Piece_Context const*>(user);
    ZO_Point const points[] = {context.vertex_at(*p1).point, context.vertex_at(*p2).point,
                               context.vertex_at(*p3).point};
    // The whole piece takes the colour of the triangle's first vertex; mixed colours are left to
    // the Gouraud callback.
    if (context.triangle.carried.colors)
        context.target.call(ZO_Slot::draw_dc_colorized_polytriangle, 3, points, &context.triangle.vertices[0].color,
                            true);
    else
        context.target.call(ZO_Slot::draw_dc_polytriangle, 3, points);
}

void ZR_Draw_Clipped_Gouraud_Piece(ZO_Point const* p1, ZO_Point const* p2, ZO_Point const* p3, void* user)
{
    auto const& context = *static_cast<ZO_Clip_Piece_Context const*>(user);
    Vertex<float> const a = context.vertex_at(*p1), b = context.vertex_at(*p2), c = context.vertex_at(*p3);
    ZO_Point const points[] = {a.point, b.point, c.point};
    ZO_RGB32 const colors[] = {a.color, b.color, c.color};
    context.target.call(ZO_Slot::draw_dc_gouraud_polytriangle, 3, points, colors);
}

void fill_under_hatch(Target target, int count, ZO_Point const* points, Attributes const& attributes)
{
    ZO_Rendition solid = *target.rendition;
    solid.set_face_pattern(Face_Pattern_Solid);
    attributes.as_family([&](auto const& family) { round_and_fill(target.with(solid), count, points, family); });
}

void draw_inside_complex_clip(Target target, int count, ZO_DCI_Point const* points, Attributes const& attributes)
{
    ZO_Contour_Set const region = target.rendition->transform().complex_clip;
    // The pieces are already cut to the region, so they are drawn without the complex clip.
    ZO_Rendition const unclipped = without_complex_clip(*target.rendition);
    // Parameters or normals cause all attributes to be dropped, colours included; the callbacks
    // send nothing but points and colours.
    Attributes const kept = attributes.parameters || attributes.normals ? Attributes{} : attributes;

    for (int i = 0; i + 2 < count; ++i) {
        ZO_Clip_Piece_Context context{target.with(unclipped), Triangle<float>::first_of(points + i, kept.from(i))};
        auto const& [a, b, c] = context.triangle.vertices;
        ZO_Point const outline[] = {a.point, b.point, c.point};
        part_inside(region, 3, outline)
            .triangulate(kept.has_vertex_colors() ? ZR_Draw_Clipped_Gouraud_Piece : ZR_Draw_Clipped_Triangle_Piece,
                         &context);
    }
}

} // namespace

void fill_finite_runs(Target target, int count, ZO_Point const* points, Attributes const& attributes)
{
    Rounded_Points const whole(count, points);
    // Only a point that is not finite breaks the strip: one that lies too far to round safely saturates.
    if (whole && std::all_of(points, points + count, is_finite<float>))
        return send_clipped_strip(target, count, whole.data(), attributes);
    // Stepping past end skips the point that broke the run. With 8 points of which number 4 is not
    // finite, points 0 to 3 are sent, first becomes 5, and points 5 to 7 follow. Points and
    // attributes are shifted by the same amount to stay paired.
    for (int first = 0, end = 0; whole && first + 2 < count; first = ++end) {
        while (end < count && is_finite(points[end]))
            ++end;
        if (end - first >= 3)
            send_clipped_strip(target, end - first, whole.data() + first, attributes.from(first));
    }
}

void draw_by_detour(Target target, int count, ZO_DCI_Point const* points, Attributes const& attributes)
{
    if (count < 0)
        return;
    if (target.rendition->transform().complex_clip)
        draw_inside_complex_clip(target, count, points, attributes);
    else if (Float_Points const floats(count, points); floats)
        send_clipped_strip(target, count, floats.data(), attributes);
}

void draw_hatched(Target target, int count, ZO_Point const* points, Attributes const& attributes)
{
    int const flags = target.rendition->misc().pattern_flags;
    // This is an equality and not a bit test: a hatch that is also inverted gets no solid fill
    // here.
    if (flags == Pattern_Opaque)
        fill_under_hatch(target, count, points, attributes);

    // A blended strip has no one colour for a triangle. It lends the first vertex's to an inverted hatch, whose lines
    // need one, and then leaves an opaque hatch's background to the polygon action too.
    bool const inverted = flags & Pattern_Inverted;
    bool const blended = attributes.coloring >= ZO_Shape_Color::Per_Vertex;
    ZO_Rendition hatched = *target.rendition;
    // Dropping the opaque flag keeps the polygon action from laying a background again over what
    // fill_under_hatch has drawn.
    if (!(blended && inverted))
        hatched.set_pattern_flags(flags & Pattern_Inverted);
    for (int i = 0; i + 2 < count; ++i)
        target.with(hatched).call(ZO_Slot::draw_dc_polygon, 3, points + i,
                                  blended && !inverted ? nullptr : attributes.from(i).colors);
}

void draw_within_column_limit(Target target, ZO_DCI_Point const* points, Attributes const& attributes)
{
    // The rectangle includes both its ends, hence column_limit - 1, and x0 equal to x1 still
    // leaves one column to draw.
    ZO_Int_Rectangle reachable = target.rendition->hard_clip();
    reachable.x0 = std::max(reachable.x0, 0);
    reachable.x1 = std::min(reachable.x1, column_limit - 1);
    if (reachable.x0 > reachable.x1)
        return;

    ZO_Rendition narrowed = *target.rendition;
    narrowed.set_hard_clip_unrestricted(reachable);
    send_unclipped_strip(target.with(narrowed), 3, points, attributes);
}

} // namespace zorel
