#include "raster/polygons/pieces.h"

#include "core/memory.h"
#include "raster/clip_region.h"

#include <algorithm>

namespace zorel {
namespace {

// A polygon that is being cut.
struct Cut_Polygon : ZO_Piece_Context {
    // The points that a cut creates know nothing of the polygon's depth, and rounding may have left them just outside
    // it or the hard clip.
    ZO_Point settled(ZO_Point const& point) const
    {
        auto const within = [](double value, double low, double high) { return std::min(std::max(value, low), high); };
        ZO_Int_Rectangle const& clip = target.rendition->hard_clip();
        double const x = within(within(point.x, box.low.x, box.high.x), clip.x0, clip.x1 + 1.0);
        double const y = within(within(point.y, box.low.y, box.high.y), clip.y0, clip.y1 + 1.0);
        return {float(x), float(y), depth_within(plane, box, x, y)};
    }

    Box box;
    Depth_Plane plane;
    bool widens;
};

void ZR_Draw_DC_Polygon_Piece(int count, ZO_Point const* points, void* user)
{
    auto const& polygon = *static_cast<Cut_Polygon const*>(user);
    Scratch<ZO_Point> piece(count);
    if (!piece)
        return;
    std::transform(points, points + count, piece.data(), [&](ZO_Point const& point) { return polygon.settled(point); });
    if (polygon.widens)
        widen_cut_corners(std::span(piece.data(), std::size_t(count)),
                          [](ZO_Point& point) -> ZO_Point& { return point; });
    polygon.target.call(ZO_Slot::draw_dc_polygon, count, piece.data(), polygon.color);
}

} // namespace

Box::Box(std::span<ZO_Point const> points) : low(points.front()), high(low)
{
    for (ZO_Point const& point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)};
    }
}

// Depth is in the units of its buffer, where a face in plain view can be millions of times deeper than it is wide. So
// steepness alone does not decide.
bool Depth_Plane::is_edge_on() const
{
    constexpr double least_facing = 1e-6;
    return normal_.z < 1 && normal_.z <= least_facing * normal_.length();
}

double Depth_Plane::depth_at(double x, double y) const
{
    if (normal_.z == 0)
        return through_.z;
    return through_.z - (normal_.x * (x - through_.x) + normal_.y * (y - through_.y)) / normal_.z;
}

float depth_within(Depth_Plane const& plane, Box const& box, double x, double y)
{
    return float(std::min(std::max(plane.depth_at(x, y), double(box.low.z)), double(box.high.z)));
}

// Newell's sum, with every triangle of the fan turned to face the screen: otherwise the loops of a polygon that
// crosses itself could cancel.
Depth_Plane ZR_Polygon_Plane(std::span<ZO_Point const> points)
{
    ZO_Point_D const origin(points.front());
    ZO_Vector_D normal{0, 0, 0}, sum{0, 0, 0}, previous{0, 0, 0};
    for (ZO_Point const& point : points) {
        ZO_Vector_D const spoke = ZO_Point_D(point) - origin;
        ZO_Vector_D const triangle = ZR_Cross_Product(previous, spoke);
        normal = triangle.z < 0 ? normal - triangle : normal + triangle;
        sum = sum + spoke;
        previous = spoke;
    }
    return {normal, origin + sum * (1 / double(points.size()))};
}

void draw_part_inside(Target target, ZO_Contour_Set const& region, int count, ZO_Point const* points,
                      ZO_RGB32 const* color, bool widens)
{
    ZO_Contour_Set const part = part_inside(region, count, points);
    if (part.point_count() == 0)
        return;
    ZO_Rendition const unclipped = without_complex_clip(*target.rendition);
    std::span const outline(points, count);
    Cut_Polygon polygon{{target.with(unclipped), color}, Box(outline), ZR_Polygon_Plane(outline), widens};
    part.polygonize(ZR_Draw_DC_Polygon_Piece, &polygon);
}

} // namespace zorel
