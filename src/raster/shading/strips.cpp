/*
 * Fills strips of lit or textured triangles. The float routines try a shape engine, then complete
 * the strip's missing positions and w and pass it to fill_or_hatch. The whole-point routines try a
 * shape engine, then a detour, and only then fill the strip here. For that, fill_from completes
 * the attributes and loads each triangle's corners into Surface_Channels, which walk_edges steps
 * along the edges while a Row_Painter turns the rows into pixels.
 */
#include "raster/blended_row.h"
#include "raster/row_painter.h"
#include "raster/shading/texel_row.h"
#include "raster/shading/vertex_lighting.h"
#include "raster/triangles/detours.h"
#include "raster/triangles/edge_walk.h"
#include "raster/unprojection.h"

#include <zorel/raster/triangles.h>

using namespace zorel;

namespace {

// The world positions and the w of a strip. Those that are needed and did not come with it are worked out from its
// device points. False when memory has run out.
class Scene_Points {
public:
    // A missing w matters only when the interpolation flags are not 0. It is worked out from
    // positions, so it calls for these too, even if needs_positions is false.
    template <class Point>
    Scene_Points(ZO_Rendition const& rendition, int count, Point const* points, Attributes const& given,
                 bool needs_positions)
        : positions(given.positions), w(given.w), lacks_w_(!w && rendition.interpolation_flags() != 0),
          lacks_positions_(!positions && (needs_positions || lacks_w_)), own_positions_(lacks_positions_ ? count : 0),
          own_w_(lacks_w_ ? count : 0)
    {
        // Both buffers are tested before either is written, and a strip that lacks nothing costs
        // no Unprojection.
        if (*this && (lacks_positions_ || lacks_w_))
            rebuild(Unprojection(rendition), count, points);
    }

    // A strip that lacks nothing has two buffers of 0 elements, and these have to count as true
    // for it to be drawn.
    explicit operator bool() const { return own_positions_ && own_w_; }

    // Each points to the caller's array or to a buffer of this object, so it must not be used
    // after the object is gone. Either stays null if it was neither given nor needed.
    ZO_Point const* positions;
    float const* w;

private:
    template <class Point> void rebuild(Unprojection const& unprojection, int count, Point const* points)
    {
        if (lacks_positions_) {
            for (int i = 0; i < count; ++i)
                own_positions_[i] = unprojection.position_of(points[i]);
            positions = own_positions_.data();
        }
        // Has to come second, as it reads the positions, whether given or just rebuilt.
        if (lacks_w_) {
            for (int i = 0; i < count; ++i)
                own_w_[i] = unprojection.w_at(positions[i]);
            w = own_w_.data();
        }
    }

    // Members are initialized in the order of their declaration, and these rely on it: lacks_w_
    // reads w, lacks_positions_ reads lacks_w_, and the sizes of the buffers read both flags.
    bool lacks_w_, lacks_positions_;
    Scratch<ZO_Point> own_positions_;
    Scratch<float> own_w_;
};

// The policy by which the edge walk steps a triangle's channels.
template <Channel_Set channels> struct Surface_Channels {
    struct Edge : ZO_Span_Edge {
        Surface_Ramp<channels> ramp;
        // Rows walked since the start of the edge, which is where the ramp is read.
        int walked;
    };

    // The first triangle of a strip.
    Surface_Channels(ZO_Rendition const& rendition, Attributes const& strip) : flags(rendition.interpolation_flags())
    {
        for (int k = 0; k < 3; ++k) {
            if constexpr (channels.colors)
                colors[k] = strip.colors ? strip.colors[k] : rendition.front_color();
            // Parameters and normals are read without a test for null, so a source with those
            // channels suits only a strip that has them. Colours alone fall back on the front
            // colour.
            if constexpr (channels.parameters)
                corners[k].parameter = triple_of(strip.parameters[k]);
            if constexpr (channels.positions)
                corners[k].position = triple_of(strip.positions[k]);
            if constexpr (channels.normals)
                corners[k].normal = strip.normals[k];
            // Equal w at both ends means even steps: a Foreshortening from 1 to 1 has ratio 1 and
            // step 0, and leaves k as it is.
            corners[k].w = strip.w ? strip.w[k] : 1;
        }
    }

    ZO_Vector face_normal(Upright const& order) const
    {
        // Not of unit length: its length is twice the triangle's area in the scene. Positions (0,
        // 0, 0), (1, 0, 0) and (1, 1, 0), from low to high, give (0, 0, 1). Positions on one line
        // give zero.
        return ZR_Cross_Product(corners[order.middle].position - corners[order.low].position,
                                corners[order.high].position - corners[order.middle].position);
    }

    void start(Edge& edge, int from, int to, int rows) const
    {
        if constexpr (channels.colors)
            start_colors(edge, colors[from], colors[to], rows);
        edge.ramp.start(corners[from], corners[to], rows, flags);
        edge.walked = 0;
        // The edge holds the values of its first corner before any advance.
        put_on<channels>(edge, corners[from]);
    }

    static void advance(Edge& edge)
    {
        if constexpr (channels.colors)
            advance_colors(edge);
        // The count goes up first because start has already put on step 0, so the first advance
        // reads the ramp at 1.
        put_on<channels>(edge, edge.ramp.after(++edge.walked));
    }

    int flags;
    ZO_RGB32 colors[3];
    Surface corners[3];
};

// Paints a strip from a source of rows. Only a source that reads light needs the lighting.
template <class Family, class Source>
void fill_from(Target target, int count, ZO_DCI_Point const* points, Family const& family, Source const& source,
               Vertex_Lighting const* lighting = nullptr)
{
    ZO_Rendition const& rendition = *target.rendition;
    Attributes strip = family.attributes();
    // Must outlive the loop below, since strip borrows its arrays.
    Scene_Points const scene(rendition, count, points, strip, Source::channels.positions);
    if (!scene)
        return;
    strip.positions = scene.positions;
    strip.w = scene.w;

    // With lighting, rows go out on the rendition of lighting->unlit(), the one that fill also
    // gives the source. The paint, the corners and the depth offset still come from the strip's
    // own rendition.
    Row_Painter<Source> painter(lighting ? target.with(lighting->unlit()) : target,
                                face_paint(rendition, rendition.front_color()), source);
    for_each_triangle(target, count, points, family, [&](int i) {
        // Triangle i has the points i, i + 1 and i + 2, so attributes, normals and points must all
        // be moved on by the same i.
        Surface_Channels<Source::channels> triangle(rendition, strip.from(i));
        // One painter serves the whole strip, so the normal of the previous triangle has to be
        // replaced before the walk.
        if constexpr (Source::channels.normals)
            painter.source.face_normal = triangle.face_normal(Upright(points + i));
        // Comes before the walk, whose edges start from these corners. The pointer is not tested:
        // a source that reads light must be passed with a lighting.
        if constexpr (Source::channels.light)
            lighting->light(strip.normals + i, triangle.corners);
        walk_edges(points + i, rendition.face().depth_offset, triangle, painter);
    });
}

void fill(Target target, int count, ZO_DCI_Point const* points, Textured const& family)
{
    // Without normals the shading mode is not looked at. With them, Phong shades with a normal at
    // every pixel, and any other mode takes its light from the corners.
    if (!family.normals) {
        with_unlit_texture(*target.rendition,
                           [&](auto const& source) { fill_from(target, count, points, family, source); });
    } else if (target.rendition->shading_mode() == ZO_Shading_Mode::Phong) {
        fill_from(target, count, points, family, Phong_Texture{target.rendition});
    } else {
        // The source keeps a pointer into this object, which therefore has to last until fill_from
        // returns.
        Vertex_Lighting const lighting(*target.rendition);
        fill_from(target, count, points, family, Gouraud_Texture{&lighting.unlit()}, &lighting);
    }
}

// Only the DCI routine tells a shape engine when a textured strip is to be lit at every pixel.
struct Shaped_Textured {
    Attributes attributes() const
    {
        // Only this copy is changed, so the detour and the fill see the family with its own
        // coloring.
        Attributes given = family.attributes();
        if (mode == ZO_Shading_Mode::Phong)
            given.coloring = ZO_Shape_Color::Phong;
        return given;
    }

    Textured family;
    ZO_Shading_Mode mode;
};

} // namespace

void ZR_Standard_Draw_DC_Phong_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                            ZO_Point const* points, ZO_Vector const* normals, ZO_RGB32 const* colors,
                                            ZO_Point const* positions, float const* w)
{
    Target const target{renderer, rendition};
    Phong const family{normals, colors, positions, w};
    if (drawn_as_shaped_strip(target, count, points, family))
        return;
    // Declared in the condition so that the completed arrays live until fill_or_hatch returns.
    if (Scene_Points const scene(*rendition, count, points, family.attributes(), true); scene)
        fill_or_hatch(target, count, points, Phong{normals, colors, scene.positions, scene.w});
}

void ZR_Standard_Draw_DC_Textured_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                               int count, ZO_Point const* points, ZO_RGB32 const* colors,
                                               ZO_Parameter const* parameters, float const* w, ZO_Vector const* normals)
{
    Target const target{renderer, rendition};
    Textured const family{colors, parameters, w, normals};
    if (drawn_as_shaped_strip(target, count, points, family))
        return;
    // Positions are not handed on from here, so they are rebuilt only as a step towards a missing
    // w.
    if (Scene_Points const scene(*rendition, count, points, family.attributes(), false); scene)
        fill_or_hatch(target, count, points, Textured{colors, parameters, scene.w, normals});
}

void ZR_Standard_Draw_DCI_Phong_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                             ZO_DCI_Point const* points, ZO_Vector const* normals,
                                             ZO_RGB32 const* colors, ZO_Point const* positions, float const* w)
{
    Target const target{renderer, rendition};
    Phong const family{normals, colors, positions, w};
    // Either call returns true when it has drawn the strip, so the order decides who draws it, and
    // it is drawn once.
    if (!drawn_as_shaped_strip(target, count, points, family) && !drawn_by_detour(target, count, points, family))
        fill_from(target, count, points, family, Lit_Pixels{rendition});
}

void ZR_Standard_Draw_DCI_Textured_Polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                int count, ZO_DCI_Point const* points, ZO_RGB32 const* colors,
                                                ZO_Parameter const* parameters, float const* w,
                                                ZO_Vector const* normals)
{
    Target const target{renderer, rendition};
    Textured const family{colors, parameters, w, normals};
    // The shape engine gets the wrapped family, the detour the plain one.
    if (!drawn_as_shaped_strip(target, count, points, Shaped_Textured{family, rendition->shading_mode()}) &&
        !drawn_by_detour(target, count, points, family))
        fill(target, count, points, family);
}
