#pragma once

#include "raster/target.h"

// What travels with the points of a strip, a line or a set of markers. Each family has
//
//   polytriangle, polyline, ...   its slots;
//   from(first)                   its arrays for the part of the primitive that starts at point `first`;
//   spread(routine)               a call of `routine` with its arrays, in the order in which its slots take them;
//   attributes()                  the same arrays as Attributes.
namespace zorel {

// An array that may be absent, from element `first` on.
template <class T> constexpr T const* advanced(T const* array, int first)
{
    return array ? array + first : nullptr;
}

// Any family, known only at run time. This serves the rare paths, which are then compiled once and not five times.
struct Attributes {
    bool has_vertex_colors() const { return colors && coloring >= ZO_Shape_Color::Per_Vertex; }

    Attributes from(int first) const
    {
        return {.colors = advanced(colors, coloring == ZO_Shape_Color::Single ? 0 : first),
                .coloring = coloring,
                .parameters = advanced(parameters, first),
                .w = advanced(w, first),
                .normals = advanced(normals, first),
                .positions = advanced(positions, first)};
    }

    // Calls `routine` with the first family that fits: Textured, Phong, Gouraud, Colorized or Plain.
    template <class Routine> void as_family(Routine routine) const;

    ZO_RGB32 const* colors = nullptr;
    ZO_Shape_Color coloring = ZO_Shape_Color::None;
    ZO_Parameter const* parameters = nullptr;
    float const* w = nullptr;
    ZO_Vector const* normals = nullptr;
    ZO_Point const* positions = nullptr;
};

// The rendition's front colour.
struct Plain {
    static constexpr Stage_Slots<ZO_Slot::Plain> polytriangle{
        ZO_Slot::draw_2d_polytriangle, ZO_Slot::draw_dc_polytriangle, ZO_Slot::draw_2di_polytriangle,
        ZO_Slot::draw_dci_polytriangle};
    static constexpr Stage_Slots<ZO_Slot::Plain> polyline{ZO_Slot::draw_2d_polyline, ZO_Slot::draw_dc_polyline,
                                                          ZO_Slot::draw_2di_polyline, ZO_Slot::draw_dci_polyline};
    static constexpr Stage_Slots<ZO_Slot::Plain> polymarker{ZO_Slot::draw_2d_polymarker, ZO_Slot::draw_dc_polymarker,
                                                            ZO_Slot::draw_2di_polymarker, ZO_Slot::draw_dci_polymarker};

    Plain from(int) const { return {}; }
    void spread(auto routine) const { routine(); }
    Attributes attributes() const { return {}; }
};

// A colour for each triangle, segment or marker, or a single one for all.
struct Colorized {
    static constexpr Stage_Slots<ZO_Slot::Colorized> polytriangle{
        ZO_Slot::draw_2d_colorized_polytriangle, ZO_Slot::draw_dc_colorized_polytriangle,
        ZO_Slot::draw_2di_colorized_polytriangle, ZO_Slot::draw_dci_colorized_polytriangle};
    static constexpr Stage_Slots<ZO_Slot::Colorized> polyline{
        ZO_Slot::draw_2d_colorized_polyline, ZO_Slot::draw_dc_colorized_polyline, ZO_Slot::draw_2di_colorized_polyline,
        ZO_Slot::draw_dci_colorized_polyline};
    static constexpr Stage_Slots<ZO_Slot::Colorized> polymarker{
        ZO_Slot::draw_2d_colorized_polymarker, ZO_Slot::draw_dc_colorized_polymarker,
        ZO_Slot::draw_2di_colorized_polymarker, ZO_Slot::draw_dci_colorized_polymarker};

    Colorized from(int first) const { return {advanced(colors, single ? 0 : first), single}; }
    void spread(auto routine) const { routine(colors, single); }
    Attributes attributes() const { return {colors, single ? ZO_Shape_Color::Single : ZO_Shape_Color::Per_Item}; }

    ZO_RGB32 const* colors;
    bool single;
};

// A colour for each point.
struct Gouraud {
    static constexpr Stage_Slots<ZO_Slot::Gouraud> polytriangle{
        ZO_Slot::draw_2d_gouraud_polytriangle, ZO_Slot::draw_dc_gouraud_polytriangle,
        ZO_Slot::draw_2di_gouraud_polytriangle, ZO_Slot::draw_dci_gouraud_polytriangle};
    static constexpr Stage_Slots<ZO_Slot::Gouraud> polyline{
        ZO_Slot::draw_2d_gouraud_polyline, ZO_Slot::draw_dc_gouraud_polyline, ZO_Slot::draw_2di_gouraud_polyline,
        ZO_Slot::draw_dci_gouraud_polyline};

    Gouraud from(int first) const { return {colors + first}; }
    void spread(auto routine) const { routine(colors); }
    Attributes attributes() const { return {colors, ZO_Shape_Color::Per_Vertex}; }

    ZO_RGB32 const* colors;
};

// A normal for each point. The other arrays may be null.
struct Phong {
    static constexpr Stage_Slots<ZO_Slot::Phong> polytriangle{
        ZO_Slot::draw_2d_phong_polytriangle, ZO_Slot::draw_dc_phong_polytriangle, ZO_Slot::draw_2di_phong_polytriangle,
        ZO_Slot::draw_dci_phong_polytriangle};
    static constexpr Stage_Slots<ZO_Slot::Phong> polyline{
        ZO_Slot::draw_2d_phong_polyline, ZO_Slot::draw_dc_phong_polyline, ZO_Slot::draw_2di_phong_polyline,
        ZO_Slot::draw_dci_phong_polyline};

    Phong from(int first) const
    {
        return {normals + first, advanced(colors, first), advanced(positions, first), advanced(w, first)};
    }
    void spread(auto routine) const { routine(normals, colors, positions, w); }
    Attributes attributes() const { return {colors, ZO_Shape_Color::Phong, nullptr, w, normals, positions}; }

    ZO_Vector const* normals;
    ZO_RGB32 const* colors;
    ZO_Point const* positions;
    float const* w;
};

// A texture parameter for each point. The other arrays may be null.
struct Textured {
    static constexpr Stage_Slots<ZO_Slot::Textured> polytriangle{
        ZO_Slot::draw_2d_textured_polytriangle, ZO_Slot::draw_dc_textured_polytriangle,
        ZO_Slot::draw_2di_textured_polytriangle, ZO_Slot::draw_dci_textured_polytriangle};
    static constexpr Stage_Slots<ZO_Slot::Textured> polyline{
        ZO_Slot::draw_2d_textured_polyline, ZO_Slot::draw_dc_textured_polyline, ZO_Slot::draw_2di_textured_polyline,
        ZO_Slot::draw_dci_textured_polyline};

    Textured from(int first) const
    {
        return {advanced(colors, first), parameters + first, advanced(w, first), advanced(normals, first)};
    }
    void spread(auto routine) const { routine(colors, parameters, w, normals); }
    Attributes attributes() const { return {colors, ZO_Shape_Color::Per_Vertex, parameters, w, normals}; }

    ZO_RGB32 const* colors;
    ZO_Parameter const* parameters;
    float const* w;
    ZO_Vector const* normals;
};

// Calls `routine` with the family of a primitive that has one colour, or none.
template <class Routine> void with_optional_color(ZO_RGB32 const* color, bool single, Routine routine)
{
    if (color)
        routine(Colorized{color, single});
    else
        routine(Plain{});
}

// The slots of the primitives that have no families, as they take one colour or null.
inline constexpr Stage_Slots<ZO_Slot::Polygon> polygon_slots{ZO_Slot::draw_2d_polygon, ZO_Slot::draw_dc_polygon,
                                                             ZO_Slot::draw_2di_polygon, ZO_Slot::draw_dci_polygon};
inline constexpr Stage_Slots<ZO_Slot::Curve> ellipse_slots{ZO_Slot::draw_2d_ellipse, ZO_Slot::draw_dc_ellipse,
                                                           ZO_Slot::draw_2di_ellipse, ZO_Slot::draw_dci_ellipse};
inline constexpr Stage_Slots<ZO_Slot::Curve> arc_slots{ZO_Slot::draw_2d_elliptical_arc, ZO_Slot::draw_dc_elliptical_arc,
                                                       ZO_Slot::draw_2di_elliptical_arc,
                                                       ZO_Slot::draw_dci_elliptical_arc};
inline constexpr Stage_Slots<ZO_Slot::Dot> dot_slots{ZO_Slot::draw_2d_dot, ZO_Slot::draw_dc_dot, ZO_Slot::draw_2di_dot,
                                                     ZO_Slot::draw_dci_dot};

template <class Routine> void Attributes::as_family(Routine routine) const
{
    if (parameters)
        routine(Textured{colors, parameters, w, normals});
    else if (normals)
        routine(Phong{normals, colors, positions, w});
    else if (has_vertex_colors())
        routine(Gouraud{colors});
    else if (colors)
        routine(Colorized{colors, coloring == ZO_Shape_Color::Single});
    else
        routine(Plain{});
}

// Target::send_unclipped and Target::send_clipped, for a family that is known only at run time.
template <class Point>
void send_unclipped_strip(Target target, int count, Point const* points, Attributes const& attributes)
{
    attributes.as_family(
        [&](auto const& family) { target.send_unclipped(family.polytriangle, count, points, family); });
}

template <class Point>
void send_clipped_strip(Target target, int count, Point const* points, Attributes const& attributes)
{
    attributes.as_family([&](auto const& family) { target.send_clipped(family.polytriangle, count, points, family); });
}

template <class Point>
void send_unclipped_line(Target target, int count, Point const* points, Attributes const& attributes)
{
    attributes.as_family([&](auto const& family) { target.send_unclipped(family.polyline, count, points, family); });
}

template <class Point>
void send_clipped_line(Target target, int count, Point const* points, Attributes const& attributes)
{
    attributes.as_family([&](auto const& family) { target.send_clipped(family.polyline, count, points, family); });
}

} // namespace zorel
