#include "stage2d/lines/segment_clip.h"

#include "core/interval.h"
#include "core/rounding.h"
#include "geometry/exact_number.h"
#include "raster/vertex.h"

#include <zorel/stage2d/lines.h>
#include <zorel/state/clip_codes.h>

#include <algorithm>
#include <array>
#include <cmath>

using namespace zorel;

namespace {

// One edge of a rectangle.
struct Edge {
    // Positive outside the rectangle.
    double excess_of(ZO_Point_D const& point) const
    {
        return bit & (Clip_Left | Clip_Bottom) ? position - point.*axis : point.*axis - position;
    }

    // Whether the point lies beyond the edge, or on it if the edge is open.
    bool leaves_out(ZO_Point_D const& point) const
    {
        double const excess = excess_of(point);
        return open ? excess >= 0 : excess > 0;
    }

    short bit;
    double ZO_Point_D::*axis;
    double position;
    bool open;
};

using Edges = std::array<Edge, 4>;

// The preclips take a segment that only touches the rectangle to miss it.
Edges edges_of(ZO_Int_Rectangle const& rectangle)
{
    return {{{Clip_Left, &ZO_Point_D::x, double(rectangle.x0), true},
             {Clip_Right, &ZO_Point_D::x, double(rectangle.x1), true},
             {Clip_Bottom, &ZO_Point_D::y, double(rectangle.y0), true},
             {Clip_Top, &ZO_Point_D::y, double(rectangle.y1), true}}};
}

// Where the points lie of a segment that its thin line shows in the hard clip rectangle. The left and bottom edges hold
// them, as a pixel holds the lowest of the points that it shows, and the right and top edges do not.
Edges edges_within(ZO_Int_Rectangle const& clip, Thin_Reach const& reach)
{
    return {{{Clip_Left, &ZO_Point_D::x, clip.x0 - reach.left, false},
             {Clip_Right, &ZO_Point_D::x, clip.x1 + reach.right, true},
             {Clip_Bottom, &ZO_Point_D::y, clip.y0 - reach.bottom, false},
             {Clip_Top, &ZO_Point_D::y, clip.y1 + reach.top, true}}};
}

// The code of a point against the edges.
short code_of(Edges const& edges, ZO_Point_D const& point)
{
    short code = 0;
    for (Edge const& edge : edges)
        code = short(code | (edge.leaves_out(point) ? edge.bit : 0));
    return code;
}

// A segment whose ends are being moved onto the edges of a rectangle.
class Segment {
public:
    static constexpr int start = 0, end = 1;

    Segment(Edges const& edges, ZO_Point_D const& from, ZO_Point_D const& to)
        : edges_(edges), given_{from, to}, points_{from, to},
          tolerance_(std::max({1.0, std::abs(edges_[0].position), std::abs(edges_[1].position),
                               std::abs(edges_[2].position), std::abs(edges_[3].position)}) *
                     tolerated_error)
    {}

    // Moves one end onto the edges of its code. Each cut is put on its edge exactly, and found on the given segment
    // to the precision of the numbers near the rectangle, however far away both ends lie.
    void cut(int which, short code)
    {
        for (Edge const& edge : edges_) {
            if (!(code & edge.bit) || edge.excess_of(points_[which]) <= 0)
                continue;
            points_[which] = crossing(edge);
            fractions_[which] = fraction_at(edge, given_[start], given_[end]);
        }
    }

    // Cuts both ends, and says whether more than a point of the segment is left.
    bool cut(short const* codes)
    {
        for (int const which : {start, end}) {
            auto const hides_all = [&](Edge const& edge) {
                return codes[which] & edge.bit && edge.leaves_out(points_[1 - which]);
            };
            if (std::ranges::any_of(edges_, hides_all))
                return false;
            cut(which, codes[which]);
        }
        return true;
    }

    ZO_Point_D const& point(int which) const { return points_[which]; }
    // How far along the given segment the end now lies.
    double fraction(int which) const { return fractions_[which]; }

private:
    // An error that the first estimate of a cut may have, relative to the numbers that it adds: one rounding of the
    // sum, and five of the change, with room to spare.
    static constexpr double estimate_error = 0x1p-50;
    // What a cut may be off by, relative to the size of the rectangle's edges or of the cut itself.
    static constexpr double tolerated_error = 0x1p-48;

    static double fraction_at(Edge const& edge, ZO_Point_D const& from, ZO_Point_D const& to)
    {
        return fraction_along(edge.position, from.*edge.axis, to.*edge.axis);
    }

    // Where the given segment crosses the line of the edge. Measured from the nearer end, a coordinate is good unless
    // that end lies far away, and the change to the edge nearly cancels the coordinate there. Then the exact value of
    // (c1 (e - a0) + c0 (a1 - e)) / (a1 - a0) is taken, with a the edge's axis and c the coordinate.
    ZO_Point_D crossing(Edge const& edge) const
    {
        double const position = edge.position;
        auto const distance = [&](ZO_Point_D const& point) { return std::abs(position - point.*edge.axis); };
        bool const from_start = distance(given_[start]) <= distance(given_[end]);
        ZO_Point_D const& near = given_[from_start ? start : end];
        ZO_Point_D const& far = given_[from_start ? end : start];
        double const t = fraction_at(edge, near, far);

        auto const along = [&](double ZO_Point_D::*axis) {
            double const change = t * (far.*axis - near.*axis);
            double const estimate = near.*axis + change;
            double const error = (std::abs(estimate) + std::abs(change)) * estimate_error;
            // A change beyond the largest double makes both infinite.
            if (error <= std::max(tolerance_, std::abs(estimate) * tolerated_error) && std::isfinite(error)) [[likely]]
                return estimate;
            return exactly(edge, axis, estimate);
        };
        bool const upright = edge.axis == &ZO_Point_D::x;
        return {upright ? position : along(&ZO_Point_D::x), upright ? along(&ZO_Point_D::y) : position,
                along(&ZO_Point_D::z)};
    }

    // Kept apart, so that the common path does not carry the frame that exact numbers need.
    [[gnu::noinline]] double exactly(Edge const& edge, double ZO_Point_D::*axis, double estimate) const
    {
        double const a0 = given_[start].*edge.axis, a1 = given_[end].*edge.axis;
        double const c0 = given_[start].*axis, c1 = given_[end].*axis;
        if (!(std::isfinite(a0) && std::isfinite(a1) && std::isfinite(c0) && std::isfinite(c1)) || a0 == a1)
            return estimate;
        Exact_Number const e = edge.position;
        return (Exact_Number(c1) * (e - a0) + Exact_Number(c0) * (Exact_Number(a1) - e))
            .divided_by(Exact_Number(a1) - a0);
    }

    Edges edges_;
    ZO_Point_D given_[2];
    ZO_Point_D points_[2];
    double fractions_[2] = {0, 1};
    double tolerance_;
};

ZO_RGB32 rounded_blend(ZO_RGB32 const* colors, double t)
{
    return per_channel([t](int from, int to) { return round_half_up(from + t * (to - from)); }, colors[0], colors[1]);
}

template <class Point>
void preclip_end(int which, short code, ZO_Int_Rectangle const& rectangle, Point const* points, ZO_DCI_Point* out,
                 ZO_RGB32 const* colors, ZO_RGB32* out_color)
{
    Segment segment(edges_of(rectangle), point_as<double>(points[0]), point_as<double>(points[1]));
    segment.cut(which, code);
    *out = rounded(segment.point(which));
    if (colors)
        *out_color = rounded_blend(colors, segment.fraction(which));
}

template <class Point>
bool preclip_ends(short const* codes, ZO_Int_Rectangle const& rectangle, Point const* points, ZO_DCI_Point* out,
                  ZO_RGB32 const* colors, ZO_RGB32* out_colors)
{
    Segment segment(edges_of(rectangle), point_as<double>(points[0]), point_as<double>(points[1]));
    if (!segment.cut(codes))
        return false;
    for (int const which : {Segment::start, Segment::end}) {
        out[which] = rounded(segment.point(which));
        if (colors)
            out_colors[which] = rounded_blend(colors, segment.fraction(which));
    }
    return true;
}

// A segment that enters the hard clip rectangle later than this is drawn from its other end.
constexpr double latest_entry = 0.99;

// A cut is found far closer than this to where it lies, so a piece that is shorter has no length.
constexpr double cut_slack = 0x1p-20;

// The walk's step is truncated to a 16-bit fraction of a pixel, so over fewer rows than this it drifts by less than a
// pixel from the exact line.
constexpr double drifting_rows = 0x1p16;

bool outside_clip(ZO_Int_Rectangle const& clip, ZO_Point_D const& point)
{
    return point.x < clip.x0 || point.x > clip.x1 || point.y < clip.y0 || point.y > clip.y1;
}

// Where the DC stage puts the end of a line: on the pixel that it rounds to.
ZO_Point_D on_its_pixel(ZO_Point_D const& point)
{
    return {nearest_whole(point.x), nearest_whole(point.y), point.z};
}

// The piece is cut where the segment stops showing in the hard clip rectangle. A thin line has a pixel at each whole
// step along the axis on which it moves most, where it crosses the middle of that column or row. So an end that lies
// outside the rectangle is moved along the segment, inward and no further than the other end, to the first whole step
// on that axis that lies in the rectangle, where the whole segment has its first pixel inside. Across that axis it is
// then brought onto the edge, next to where it lies. The DC stage rounds the ends of a line and walks between them, so
// the piece is cut from the line between the rounded ends, and an end that lies inside goes on as it was given.
//
// The walk steps across its rows by a truncated fixed-point step, and so drifts from the exact line. Where a long line
// runs nearly along an edge, that drift moves the row at which the walk crosses the edge by many rows. So where the
// walk of the whole segment paints a pixel inside the rectangle beyond a cut end, that end is moved onto the last such
// pixel. Over more rows than the step has fractions the drift passes a pixel, and the walk paints a column of its own
// beside the exact line, and ends there beside an end that lies inside; so there both ends are moved onto the walk's
// first and last pixels inside. And a segment whose walk meets the rectangle is drawn between those pixels, even where
// the line between its rounded ends misses it.
void draw_piece(Target target, ZO_Point_D const* given, ZO_RGB32 const* const* given_colors, Pixels_Inside const& shown,
                Thin_Reach const& reach, bool reversed)
{
    ZO_Transform_Data const& transform = target.rendition->transform();
    ZO_Int_Rectangle const& clip = transform.hard_clip;
    ZO_Point_D const ends[] = {on_its_pixel(given[0]), on_its_pixel(given[1])};
    ZO_Point_D const &start = ends[Segment::start], &end = ends[Segment::end];
    bool const along_x = std::abs(end.x - start.x) >= std::abs(end.y - start.y);
    double ZO_Point_D::*const major = along_x ? &ZO_Point_D::x : &ZO_Point_D::y;
    double ZO_Point_D::*const minor = along_x ? &ZO_Point_D::y : &ZO_Point_D::x;
    double const run = end.*major - start.*major;
    Edges const edges = edges_within(clip, reach);
    short const codes[] = {code_of(edges, start), code_of(edges, end)};
    Segment segment(edges, start, end);
    // The rounded ends are whole, and the edges lie at halves, or whole for the top of a lit line, which is open. So a
    // piece cut down to a point is where the segment passes a corner, and at each whole step along it the segment lies
    // beyond one edge or the other: it has no pixel inside.
    bool const cut =
        segment.cut(codes) &&
        !(run != 0 && std::abs(segment.point(Segment::end).*major - segment.point(Segment::start).*major) < cut_slack);
    bool const seen = shown.known && shown.any;
    // Where the walk may drift by more than a pixel, a piece cut from the exact line would not paint where it does.
    bool const drifts = std::abs(end.y - start.y) >= drifting_rows;
    // A walk that drifts so far and paints nothing inside is not shown, wherever the exact line passes.
    if (!seen && (!cut || (shown.known && drifts)))
        return;
    auto const fraction_at = [&](ZO_DCI_Point const& pixel) {
        return run == 0 ? 0.0 : (ZO_Point_D(pixel.x, pixel.y, 0).*major - start.*major) / run;
    };
    double const entry = cut ? segment.fraction(Segment::start) : fraction_at(shown.nearest[Segment::start]);
    if (entry > latest_entry && !reversed) {
        ZO_Point_D const exchanged[] = {given[1], given[0]};
        ZO_RGB32 const* const exchanged_colors[] = {given_colors[1], given_colors[0]};
        Pixels_Inside const seen_back{shown.known, shown.any, {shown.nearest[1], shown.nearest[0]}};
        return draw_piece(target, exchanged, exchanged_colors, seen_back, reach, true);
    }

    short outside[2];
    ZR_Clip(clip, 2, ends, outside);
    ZO_Point points[2];
    ZO_RGB32 colors[2];
    double const low = along_x ? clip.x0 : clip.y0, high = along_x ? clip.x1 : clip.y1;
    auto const clamped = [&](ZO_Point_D const& point, double z) {
        return ZO_Point{float(std::clamp<double>(point.x, clip.x0, clip.x1)),
                        float(std::clamp<double>(point.y, clip.y0, clip.y1)), float(z)};
    };
    for (int const which : {Segment::start, Segment::end}) {
        ZO_Point_D point = given[which];
        double fraction = which;
        bool const placed = !outside_clip(clip, given[which]);
        if (!placed && cut) {
            point = segment.point(which);
            fraction = segment.fraction(which);
            double const here = point.*major, other = segment.point(1 - which).*major;
            double const step = other > here ? std::ceil(here) : std::floor(here);
            double const onto = outside_clip(clip, point) ? std::clamp(std::clamp(step, low, high),
                                                                       std::min(here, other), std::max(here, other))
                                                          : here;
            if (double const shift = onto - here; shift != 0) {
                point.*minor += shift * ((end.*minor - start.*minor) / run);
                point.z += shift * ((end.z - start.z) / run);
                point.*major = onto;
                fraction += shift / run;
            }
        }
        ZO_DCI_Point const& pixel = shown.nearest[which];
        // Positive where the walk's pixel lies beyond the cut, toward the given end.
        double const beyond =
            (ZO_Point_D(pixel.x, pixel.y, 0).*major - point.*major) * (which == Segment::start ? -run : run);
        if (seen && ((!placed && (!cut || beyond > 0)) || drifts)) {
            fraction = fraction_at(pixel);
            point = {double(pixel.x), double(pixel.y), start.z + fraction * (end.z - start.z)};
        }
        points[which] = clamped(point, outside[which] && !transform.depth_buffered ? 0 : point.z);
        if (given_colors[0])
            colors[which] = blend(*given_colors[0], *given_colors[1], float(fraction));
    }
    if (given_colors[0])
        target.call(ZO_Slot::draw_dc_gouraud_polyline, 2, points, colors);
    else
        target.call(ZO_Slot::draw_dc_polyline, 2, points);
}

} // namespace

void zorel::draw_clipped_line(Target target, ZO_Point_D const& from, ZO_Point_D const& to, ZO_RGB32 const* from_color,
                              ZO_RGB32 const* to_color, Thin_Reach const& reach, bool reversed)
{
    ZO_Int_Rectangle const& clip = target.rendition->hard_clip();
    if (clip.empty() || !is_finite(from) || !is_finite(to))
        return;
    ZO_Point_D const given[] = {from, to};
    ZO_RGB32 const* const colors[] = {from_color, to_color};
    draw_piece(target, given, colors, pixels_inside(clip, rounded(from), rounded(to), reach), reach, reversed);
}

void ZR_Preclip_Head(short code, ZO_Int_Rectangle const& rectangle, ZO_Point const* segment, ZO_DCI_Point* out,
                     ZO_RGB32 const* colors, ZO_RGB32* out_color)
{
    preclip_end(Segment::start, code, rectangle, segment, out, colors, out_color);
}

void ZR_Preclip_Head(short code, ZO_Int_Rectangle const& rectangle, ZO_Point_D const* segment, ZO_DCI_Point* out,
                     ZO_RGB32 const* colors, ZO_RGB32* out_color)
{
    preclip_end(Segment::start, code, rectangle, segment, out, colors, out_color);
}

void ZR_Preclip_Tail(short code, ZO_Int_Rectangle const& rectangle, ZO_Point const* segment, ZO_DCI_Point* out,
                     ZO_RGB32 const* colors, ZO_RGB32* out_color)
{
    preclip_end(Segment::end, code, rectangle, segment, out, colors, out_color);
}

void ZR_Preclip_Tail(short code, ZO_Int_Rectangle const& rectangle, ZO_Point_D const* segment, ZO_DCI_Point* out,
                     ZO_RGB32 const* colors, ZO_RGB32* out_color)
{
    preclip_end(Segment::end, code, rectangle, segment, out, colors, out_color);
}

bool ZR_Preclip_Ends(short const* codes, ZO_Int_Rectangle const& rectangle, ZO_Point const* segment, ZO_DCI_Point* out,
                     ZO_RGB32 const* colors, ZO_RGB32* out_colors)
{
    return preclip_ends(codes, rectangle, segment, out, colors, out_colors);
}

bool ZR_Preclip_Ends(short const* codes, ZO_Int_Rectangle const& rectangle, ZO_Point_D const* segment,
                     ZO_DCI_Point* out, ZO_RGB32 const* colors, ZO_RGB32* out_colors)
{
    return preclip_ends(codes, rectangle, segment, out, colors, out_colors);
}

void ZR_Draw_Clipped_2D_Line(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, ZO_Point const* p0,
                             ZO_Point const* p1, ZO_RGB32 const* c0, ZO_RGB32 const* c1, bool reversed)
{
    draw_clipped_line({renderer, rendition}, point_as<double>(*p0), point_as<double>(*p1), c0, c1, thin_reach<Plain>,
                      reversed);
}

void ZR_Draw_Clipped_2D_Line(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, ZO_DCI_Point const* p0,
                             ZO_DCI_Point const* p1, ZO_RGB32 const* c0, ZO_RGB32 const* c1, bool reversed)
{
    draw_clipped_line({renderer, rendition}, point_as<double>(*p0), point_as<double>(*p1), c0, c1, thin_reach<Plain>,
                      reversed);
}
