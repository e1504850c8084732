#pragma once

#include "raster/families.h"

#include <span>

// What is needed to draw a polygon in pieces.
namespace zorel {

// Where the pieces go, and their colour or null.
struct ZO_Piece_Context {
    Target target;
    ZO_RGB32 const* color;
};

// The smallest box that holds some points, of which there must be one.
struct Box {
    explicit Box(std::span<ZO_Point const> points);

    ZO_Point low, high;
};

// A polygon's plane, as a depth for each point of the screen.
class Depth_Plane {
public:
    // `normal` is twice the polygon's area vector, and does not point down in z.
    Depth_Plane(ZO_Vector_D const& normal, ZO_Point_D const& through) : normal_(normal), through_(through) {}

    bool is_edge_on() const;
    double depth_at(double x, double y) const;

private:
    ZO_Vector_D normal_;
    ZO_Point_D through_;
};

// The depth of the plane at (x, y), held within the depths of the box, as the points of a cut piece take it.
float depth_within(Depth_Plane const& plane, Box const& box, double x, double y);

// The plane through the average of the points, of which there must be one.
Depth_Plane ZR_Polygon_Plane(std::span<ZO_Point const> points);

// Whether draw_dc_polygon fills a polygon as one triangle strip of its points, in strip order, rather than as the
// triangles of its contour.
bool is_filled_as_strip(int count, ZO_Point const* points);

// Sends the parts of a polygon that lie in the region to draw_dc_polygon, on a rendition without a complex clip.
void draw_part_inside(Target target, ZO_Contour_Set const& region, int count, ZO_Point const* points,
                      ZO_RGB32 const* color);

} // namespace zorel
