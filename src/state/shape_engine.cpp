/*
 * Draws the polygons, triangle strips, polylines and markers of a shape engine through the
 * renderer's 2DI slots. The methods that take float points cut them into runs of finite points,
 * round each run and pass it to their integer overload. The integer overloads for strips, lines
 * and markers copy the rendition, give the copy a plain pattern or symbol, and choose a slot by
 * which attribute arrays are present. A polygon is split into triangles, which go back through the
 * engine's own `draw_2d_polytriangle`.
 */
#include <zorel/state/shape_engine.h>

#include "core/memory.h"
#include "core/points.h"
#include "core/rounding.h"

#include <zorel/geometry/contour_set.h>
#include <zorel/state/rendition.h>

#include <algorithm>

using namespace zorel;

namespace {

// What travels with the points of a primitive.
struct Attributes {
    ZO_RGB32 const* colors;
    ZO_Shape_Color coloring;
    ZO_Parameter const* parameters;
    // Null for polygons and markers, whose methods take no w.
    float const* w;
    ZO_Vector const* normals;

    // Tells whether `colors` has to advance along with the points. If not, it is one shared
    // colour, and stepping along it would read past its end. With `None`, a colour alone is a
    // single one, but with parameters or normals it counts as an array.
    bool colors_vary() const
    {
        return coloring == ZO_Shape_Color::Per_Item || coloring == ZO_Shape_Color::Per_Vertex ||
               (coloring != ZO_Shape_Color::Single && (parameters || normals));
    }

    Attributes from(int first) const
    {
        // A null array has to stay null, because the slot is chosen by which pointers are null.
        // From point 4, per-vertex colours move on by 4, while a single colour stays where it is.
        auto const skip = [first](auto const* array) { return array ? array + first : nullptr; };
        return {colors_vary() ? skip(colors) : colors, coloring, skip(parameters), skip(w), skip(normals)};
    }
};

// The 2DI slots of a primitive that comes in all five families.
struct Strip_Slots {
    ZO_Slot::Plain<ZO_DCI_Point> plain;
    ZO_Slot::Colorized<ZO_DCI_Point> colorized;
    ZO_Slot::Gouraud<ZO_DCI_Point> gouraud;
    ZO_Slot::Phong<ZO_DCI_Point> phong;
    ZO_Slot::Textured<ZO_DCI_Point> textured;
};

// Filled by position, so the order must follow the members of `Strip_Slots`: plain, colorized,
// Gouraud, Phong, textured.
constexpr Strip_Slots polytriangle_slots{ZO_Slot::draw_2di_polytriangle, ZO_Slot::draw_2di_colorized_polytriangle,
                                         ZO_Slot::draw_2di_gouraud_polytriangle, ZO_Slot::draw_2di_phong_polytriangle,
                                         ZO_Slot::draw_2di_textured_polytriangle};
constexpr Strip_Slots polyline_slots{ZO_Slot::draw_2di_polyline, ZO_Slot::draw_2di_colorized_polyline,
                                     ZO_Slot::draw_2di_gouraud_polyline, ZO_Slot::draw_2di_phong_polyline,
                                     ZO_Slot::draw_2di_textured_polyline};

// A negative count draws nothing.
void draw_strip(Strip_Slots const& slots, ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                ZO_DCI_Point const* points, Attributes const& attributes)
{
    // These names bind by position too, so a field moved in `Attributes` must be moved here and in
    // the braced lists that build one.
    auto const& [colors, coloring, parameters, w, normals] = attributes;
    if (count < 0)
        return;
    // The order of the tests matters. A strip with both parameters and normals must reach the
    // textured slot, which takes both; the Phong slot would be called without the parameters.
    if (parameters)
        renderer->call(slots.textured, rendition, count, points, colors, parameters, w, normals);
    else if (normals)
        renderer->call(slots.phong, rendition, count, points, normals, colors, nullptr, w);
    else if (!colors)
        renderer->call(slots.plain, rendition, count, points);
    else if (coloring == ZO_Shape_Color::Per_Vertex)
        renderer->call(slots.gouraud, rendition, count, points, colors);
    else
        renderer->call(slots.colorized, rendition, count, points, colors, coloring != ZO_Shape_Color::Per_Item);
}

// Calls draw(count, rounded points, attributes). Rounding would turn a coordinate that is not finite into a real one,
// so the primitive is broken at such points, and drawn in those runs that have the `piece_size` points of one piece.
template <class Draw>
void draw_rounded(int count, ZO_Point const* points, Attributes const& attributes, int piece_size, Draw draw)
{
    // One buffer serves every run, since none is longer than `count`. Each run overwrites the
    // last, so `draw` must be done with the points when it returns.
    Scratch<ZO_DCI_Point> run(count);
    if (!run)
        return;
    for (int first = 0; first < count;) {
        int length = 0;
        for (; first + length < count && is_finite(points[first + length]); ++length)
            run[length] = rounded(points[first + length]);
        // The second test lets a whole primitive through even if it is shorter than a piece: a
        // polyline of one finite point is passed on, but a lone point between two breaks is
        // dropped.
        if (length >= piece_size || length == count)
            draw(length, run.data(), attributes.from(first));
        // Steps over the run and the point that ended it, but not past `count`. If the third of
        // six points is not finite, the runs are points 0 to 1 and 3 to 5. A polyline draws both,
        // a triangle strip only the second.
        first += std::min(length + 1, count - first);
    }
}

// Receives the triangles of a polygon.
struct Polygon_Fill {
    // The pointers are borrowed, and have to outlive the triangulation.
    ZO_Shape_Engine_Data const* engine;
    ZO_Renderer_Data const* renderer;
    ZO_Rendition const* rendition;
    ZO_RGB32 const* color;

    // A template, so that the caller's integer corners and the triangulation's float corners each
    // find their own overload. The float ones are rounded there.
    template <class Point> void draw(Point const* corners) const
    {
        // `None` without parameters or normals makes `color` a single colour, or none at all if it
        // is null.
        engine->draw_2d_polytriangle(renderer, rendition, 3, corners, color, ZO_Shape_Color::None, nullptr, nullptr,
                                     nullptr);
    }

    static void on_triangle(ZO_Point const* p1, ZO_Point const* p2, ZO_Point const* p3, void* fill)
    {
        // The corners arrive by separate pointers, but a strip needs them side by side.
        ZO_Point const corners[] = {*p1, *p2, *p3};
        static_cast<Polygon_Fill const*>(fill)->draw(corners);
    }
};

} // namespace

ZO_Line_Shape ZO_Shape_Engine_Data::line_shape(int index) const
{
    return {this, index};
}

ZO_Fill_Shape ZO_Shape_Engine_Data::fill_shape(int index) const
{
    return {this, index};
}

ZO_Marker_Shape ZO_Shape_Engine_Data::marker_shape(int index) const
{
    return {this, index};
}

void ZO_Shape_Engine_Data::draw_2d_polygon(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                           ZO_DCI_Point const* points, ZO_RGB32 const* color) const
{
    Polygon_Fill fill{this, renderer, rendition, color};
    // Three points are a triangle already and need no triangulation; fewer enclose no area.
    if (count <= 3) {
        if (count == 3)
            fill.draw(points);
        return;
    }
    Scratch<ZO_Point> outline(count);
    if (!outline)
        return;
    std::transform(points, points + count, outline.data(), point_as<float, ZO_DCI_Point>);
    ZO_Contour_Set polygon(count, outline.data(), false);
    // The polygon is seen along z, so it is projected that way whatever plane its corners lie in.
    polygon.force_projection(depth_axis);
    // `fill` is a local passed by address, so it serves only callbacks made before this call
    // returns.
    polygon.triangulate(Polygon_Fill::on_triangle, &fill);
}

void ZO_Shape_Engine_Data::draw_2d_polygon(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                           ZO_Point const* points, ZO_RGB32 const* color) const
{
    Attributes const attributes{color, ZO_Shape_Color::Single, nullptr, nullptr, nullptr};
    // With `count` as the piece size, one corner that is not finite drops the whole polygon; a
    // part of the outline would be another shape.
    draw_rounded(count, points, attributes, count, [&](int length, ZO_DCI_Point const* run, Attributes const& rest) {
        draw_2d_polygon(renderer, rendition, length, run, rest.colors);
    });
}

void ZO_Shape_Engine_Data::draw_2d_polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                int count, ZO_DCI_Point const* points, ZO_RGB32 const* colors,
                                                ZO_Shape_Color const& coloring, ZO_Parameter const* parameters,
                                                float const* w, ZO_Vector const* normals) const
{
    ZO_Rendition plain = *rendition;
    // Also releases the copy's fill shape if another pattern was set, so the slot is not handed
    // the shape that is being drawn.
    plain.set_face_pattern(Face_Pattern_Solid);
    draw_strip(polytriangle_slots, renderer, &plain, count, points, {colors, coloring, parameters, w, normals});
}

void ZO_Shape_Engine_Data::draw_2d_polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                int count, ZO_Point const* points, ZO_RGB32 const* colors,
                                                ZO_Shape_Color const& coloring, ZO_Parameter const* parameters,
                                                float const* w, ZO_Vector const* normals) const
{
    Attributes const attributes{colors, coloring, parameters, w, normals};
    draw_rounded(count, points, attributes, 3, [&](int length, ZO_DCI_Point const* run, Attributes const& rest) {
        draw_2d_polytriangle(renderer, rendition, length, run, rest.colors, coloring, rest.parameters, rest.w,
                             rest.normals);
    });
}

void ZO_Shape_Engine_Data::draw_2d_polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                            ZO_DCI_Point const* points, ZO_RGB32 const* colors,
                                            ZO_Shape_Color const& coloring, ZO_Parameter const* parameters,
                                            float const* w, ZO_Vector const* normals) const
{
    ZO_Rendition plain = *rendition;
    plain.set_line_pattern(Line_Pattern_Solid);
    draw_strip(polyline_slots, renderer, &plain, count, points, {colors, coloring, parameters, w, normals});
}

void ZO_Shape_Engine_Data::draw_2d_polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                            ZO_Point const* points, ZO_RGB32 const* colors,
                                            ZO_Shape_Color const& coloring, ZO_Parameter const* parameters,
                                            float const* w, ZO_Vector const* normals) const
{
    Attributes const attributes{colors, coloring, parameters, w, normals};
    // Two points make the shortest line, so a gap in the data leaves a gap in the polyline.
    draw_rounded(count, points, attributes, 2, [&](int length, ZO_DCI_Point const* run, Attributes const& rest) {
        draw_2d_polyline(renderer, rendition, length, run, rest.colors, coloring, rest.parameters, rest.w,
                         rest.normals);
    });
}

void ZO_Shape_Engine_Data::draw_2d_polymarker(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                              int count, ZO_DCI_Point const* points, ZO_RGB32 const* colors,
                                              ZO_Shape_Color const& coloring, ZO_Parameter const* parameters,
                                              ZO_Vector const* normals) const
{
    // Markers do not go through `draw_strip`, so its test for a negative count is repeated here.
    if (count < 0)
        return;
    ZO_Rendition plain = *rendition;
    plain.set_marker_symbol(Marker_Symbol_Circle);
    bool const single = coloring != ZO_Shape_Color::Per_Item;
    if (parameters)
        renderer->call(ZO_Slot::draw_2di_textured_polymarker, &plain, count, points, colors, parameters, normals);
    else if (colors)
        renderer->call(ZO_Slot::draw_2di_colorized_polymarker, &plain, count, points, colors, single);
    else
        renderer->call(ZO_Slot::draw_2di_polymarker, &plain, count, points);
}

void ZO_Shape_Engine_Data::draw_2d_polymarker(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                              int count, ZO_Point const* points, ZO_RGB32 const* colors,
                                              ZO_Shape_Color const& coloring, ZO_Parameter const* parameters,
                                              ZO_Vector const* normals) const
{
    Attributes const attributes{colors, coloring, parameters, nullptr, normals};
    // Each marker stands alone, so only the points that are not finite are lost.
    draw_rounded(count, points, attributes, 1, [&](int length, ZO_DCI_Point const* run, Attributes const& rest) {
        draw_2d_polymarker(renderer, rendition, length, run, rest.colors, coloring, rest.parameters, rest.normals);
    });
}
