#pragma once

#include "core/memory.h"
#include "core/rounding.h"
#include "raster/area_mark.h"
#include "raster/families.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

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

// Sends the parts of a polygon that lie in the region to draw_dc_polygon, on a rendition without a complex clip. With
// `widens`, the polygon has whole points and the region is the hard clip, and the corners that the cut makes move as
// widen_cut_corners says.
void draw_part_inside(Target target, ZO_Contour_Set const& region, int count, ZO_Point const* points,
                      ZO_RGB32 const* color, bool widens = false);

// Marks, for its scope and on its thread, the rendition on which a wide line hands on its filled pieces: its body, its
// caps and its joins. Without its outline, those alone show the line, and where the hard clip leaves a strip of them a
// pixel thick along one of its sides, that strip is all there is to see of it there.
class Stroke_Fill_Scope {
public:
    explicit Stroke_Fill_Scope(ZO_Rendition const* rendition) : previous_(std::exchange(current, rendition)) {}
    ~Stroke_Fill_Scope() { current = previous_; }
    Stroke_Fill_Scope(Stroke_Fill_Scope const&) = delete;
    Stroke_Fill_Scope& operator=(Stroke_Fill_Scope const&) = delete;

    // Whether the rendition is the one on which a wide line is filling its pieces.
    static bool fills_stroke(ZO_Rendition const* rendition) { return rendition && rendition == current; }

private:
    static inline thread_local ZO_Rendition const* current = nullptr;
    ZO_Rendition const* previous_;
};

// Marks, for its scope and on its thread, one filled piece that a wide line hands on while it fills them: the points of
// a polygon or of a strip of triangles, rounded, or the centre and radii of a disc. The mark is tied to the piece and
// not to the rendition alone, so that what a driver draws on the same rendition in place of a piece, a mesh of its own
// whose cells must meet, is cut as it is alone. An action that hands a piece on in another form, as a disc's outline,
// marks that form for the call. A piece whose points cannot be rounded marks nothing.
class Stroke_Piece_Scope {
public:
    Stroke_Piece_Scope(ZO_Rendition const* rendition, std::span<ZO_Point const> corners)
        : whole_(std::ptrdiff_t(corners.size())), area_{rendition, rounded(corners), {}, {}, false},
          mark_(marking(rendition))
    {}
    Stroke_Piece_Scope(ZO_Rendition const* rendition, std::span<ZO_DCI_Point const> corners)
        : whole_(0), area_{rendition, corners, {}, {}, false}, mark_(marking(rendition))
    {}
    Stroke_Piece_Scope(ZO_Rendition const* rendition, ZO_Point const& center, ZO_Point const& radii)
        : whole_(0), area_{rendition, {}, center, radii, true}, mark_(marking(rendition))
    {}

    // Whether the polygon of these whole points is the piece that a wide line is filling on the rendition.
    static bool fills_piece(ZO_Rendition const* rendition, std::span<ZO_DCI_Point const> corners)
    {
        Marked_Area const* const area = Mark::on(rendition, false);
        return area && !corners.empty() && std::ranges::equal(area->corners, corners);
    }
    // Whether the triangle is one of the piece's: three of its points in a row, as a strip or a polygon of three has.
    static bool fills_piece(ZO_Rendition const* rendition, std::array<ZO_DCI_Point, 3> const& triangle)
    {
        Marked_Area const* const area = Mark::on(rendition, false);
        if (!area)
            return false;
        std::span const corners = area->corners;
        for (std::size_t i = 0; i + triangle.size() <= corners.size(); ++i)
            if (std::ranges::equal(corners.subspan(i, triangle.size()), triangle))
                return true;
        return false;
    }
    // Whether the ellipse is the disc that a wide line is filling on the rendition.
    static bool fills_piece(ZO_Rendition const* rendition, ZO_Point const& center, ZO_Point const& radii)
    {
        Marked_Area const* const area = Mark::on(rendition, true);
        return area && area->center == center && area->radii == radii;
    }

private:
    using Mark = Area_Mark<Stroke_Piece_Scope>;

    std::span<ZO_DCI_Point const> rounded(std::span<ZO_Point const> corners)
    {
        int const count = int(corners.size());
        if (!whole_ || !round_within_safe_range(count, corners.data(), whole_.data()))
            return {};
        return {whole_.data(), corners.size()};
    }
    // Only the pieces of a line that is filling them on the rendition are marked.
    Marked_Area const* marking(ZO_Rendition const* rendition) const
    {
        return Stroke_Fill_Scope::fills_stroke(rendition) ? &area_ : nullptr;
    }

    Scratch<ZO_DCI_Point> whole_;
    Marked_Area area_;
    Mark mark_;
};

// A piece cut by the hard clip from an area of whole points has its corners on the clip's sides at whole pixels across
// a side and anywhere along it. Rounded to the nearest, such a corner bends the area's edge that meets it by up to half
// a pixel over every row or column to that edge's other end, and where what the clip shows of the area is a pixel thick
// along the side, the rows or columns that the bend crosses lose it. So each such corner moves instead to the edge of
// a pixel beyond it, away from the stretch of the side that the piece runs along: the piece then covers all that the
// area covers there, and a piece across an edge from it overlaps it rather than leaving a gap. A corner that the DC
// stage rounds beyond it anyway, that is whole both ways, or that does not end a stretch of one side, stays as it is.
// `point_of` gives a corner's point.
template <class Corner, class Point_Of> void widen_cut_corners(std::span<Corner> piece, Point_Of point_of)
{
    std::size_t const count = piece.size();
    if (count < 3)
        return;
    auto const whole = [](float value) { return value == std::floor(value); };
    // Each corner is weighed against its neighbours as the cut left them.
    ZO_Point const first = point_of(piece[0]);
    ZO_Point before = point_of(piece[count - 1]);
    for (std::size_t i = 0; i < count; ++i) {
        ZO_Point& point = point_of(piece[i]);
        ZO_Point const cut = point;
        ZO_Point const after = i + 1 < count ? point_of(piece[i + 1]) : first;
        // Along the side, the coordinate that is not whole; across it, the one that is.
        auto const widen = [&](float ZO_Point::*along, float ZO_Point::*across) {
            ZO_Point const* side = nullptr;
            int stretches = 0;
            for (ZO_Point const* next : std::array<ZO_Point const*, 2>{&before, &after}) {
                if (next->*across == cut.*across && next->*along != cut.*along) {
                    side = next;
                    ++stretches;
                }
            }
            if (stretches != 1)
                return;
            double const beyond = side->*along > cut.*along ? std::floor(cut.*along) : std::ceil(cut.*along);
            if (nearest_whole(double(cut.*along)) != beyond)
                point.*along = float(beyond);
        };
        if (whole(cut.x) && !whole(cut.y))
            widen(&ZO_Point::y, &ZO_Point::x);
        else if (whole(cut.y) && !whole(cut.x))
            widen(&ZO_Point::x, &ZO_Point::y);
        before = cut;
    }
}

} // namespace zorel
