/*
 * Compares the pattern of a face or line, or the symbol of a marker, with its shape value and, on
 * a match, calls the draw_2d action of that shape's engine. A false return means that nothing was
 * drawn and the caller must carry on. A family is unpacked into separate arrays only after the
 * test, so other primitives pay for no more than the comparison.
 */
#pragma once

#include "raster/families.h"

// A primitive whose rendition holds a shape goes whole to the shape's engine, before anything else is looked at.
// Each of these hands it over if so, and says whether it did.
namespace zorel {

template <class Point, class Family>
bool drawn_as_shaped_strip(Target target, int count, Point const* points, Family const& family)
{
    ZO_Face_Data const& face = target.rendition->face();
    if (face.pattern != Face_Pattern_Shape) [[likely]]
        return false;
    Attributes const given = family.attributes();
    // The engine is reached without a null test, so a face with the shape pattern must hold a
    // shape.
    face.fill_shape->engine->draw_2d_polytriangle(target.renderer, target.rendition, count, points, given.colors,
                                                  given.coloring, given.parameters, given.w, given.normals);
    return true;
}

template <class Point>
bool drawn_as_shaped_polygon(Target target, int count, Point const* points, ZO_RGB32 const* color)
{
    ZO_Face_Data const& face = target.rendition->face();
    if (face.pattern != Face_Pattern_Shape) [[likely]]
        return false;
    // The colour goes on as it came, null included.
    face.fill_shape->engine->draw_2d_polygon(target.renderer, target.rendition, count, points, color);
    return true;
}

template <class Point, class Family>
bool drawn_as_shaped_line(Target target, int count, Point const* points, Family const& family)
{
    ZO_Line_Data const& line = target.rendition->line();
    // Lines have a pattern of their own, so a shaped face does not divert them.
    if (line.pattern != Line_Pattern_Shape) [[likely]]
        return false;
    Attributes const given = family.attributes();
    line.line_shape->engine->draw_2d_polyline(target.renderer, target.rendition, count, points, given.colors,
                                              given.coloring, given.parameters, given.w, given.normals);
    return true;
}

template <class Point, class Family>
bool drawn_as_shaped_markers(Target target, int count, Point const* points, Family const& family)
{
    ZO_Marker_Data const& marker = target.rendition->marker();
    if (marker.symbol != Marker_Symbol_Shape) [[likely]]
        return false;
    Attributes const given = family.attributes();
    // Unlike strips and lines, markers hand over no w.
    marker.marker_shape->engine->draw_2d_polymarker(target.renderer, target.rendition, count, points, given.colors,
                                                    given.coloring, given.parameters, given.normals);
    return true;
}

} // namespace zorel
