#include "raster/clip_region.h"
#include "raster/converted_points.h"
#include "raster/markers/glyphs.h"
#include "raster/polygons/pieces.h"
#include "raster/shapes.h"
#include "raster/vertex.h"
#include "stage2d/thin_clips.h"

#include <zorel/stage2d/polygons.h>
#include <zorel/state/clip_codes.h>

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <optional>
#include <span>

using namespace zorel;

namespace {

template <class Point> void cut_to_hard_clip(Target target, int count, Point const* points, ZO_RGB32 const* color);

void cut_to_clips(Target target, int count, ZO_Point const* points, ZO_RGB32 const* color)
{
    draw_part_inside(target, target.rendition->combined_clip(), count, points, color);
}

// Without a complex clip, whole points are cut by the hard clip alone, and the pieces of a wide line have the corners
// of the cut widened. Those of other polygons keep the nearest pixels' edges: a polygon may narrow to a sliver of less
// than a pixel there, which the whole paints nowhere and a widened corner would paint.
void cut_to_clips(Target target, int count, ZO_DCI_Point const* points, ZO_RGB32 const* color)
{
    bool const widens = Stroke_Piece_Scope::fills_piece(target.rendition, {points, std::size_t(count)}) &&
                        !target.rendition->transform().complex_clip;
    if (Float_Points const floats(count, points); floats)
        draw_part_inside(target, target.rendition->combined_clip(), count, floats.data(), color, widens);
}

// Fills what a clip one or two pixels wide or high shows of a polygon: the runs that the triangles of its fill paint
// along each of the clip's lines, each as its rectangle, at the depth of the polygon's plane there. Triangles that
// share an edge find the same crossing of it, so a run that meets the one before it on its line joins it.
class Run_Fill {
public:
    Run_Fill(Target target, Thin_Lines const& lines, std::span<ZO_Point const> outline, ZO_RGB32 const* color)
        : target_(target), lines_(lines), box_(outline), plane_(ZR_Polygon_Plane(outline)), color_(color)
    {}

    // A triangle of the fill, as the DC stage rounds it.
    void add(std::array<ZO_DCI_Point, 3> const& triangle)
    {
        auto pending = pending_.begin();
        for (Thin_Clip const& line : lines_) {
            if (std::optional const through = line.run_through(triangle))
                add(line, *pending, through->pixels);
            ++pending;
        }
    }

    // Fills the runs that are left.
    void finish()
    {
        auto pending = pending_.begin();
        for (Thin_Clip const& line : lines_)
            finish(line, *pending++);
    }

private:
    void add(Thin_Clip const& line, std::optional<Pixel_Run>& pending, Pixel_Run const& run)
    {
        if (pending && run.first <= pending->end && run.end >= pending->first) {
            pending = {std::min(run.first, pending->first), std::max(run.end, pending->end)};
        } else {
            finish(line, pending);
            pending = run;
        }
    }

    void finish(Thin_Clip const& line, std::optional<Pixel_Run>& pending)
    {
        if (!pending)
            return;
        std::array<ZO_Point, 4> corners;
        std::ranges::transform(line.rectangle(*pending), corners.begin(), [&](ZO_Point_D const& corner) {
            return ZO_Point(float(corner.x), float(corner.y), depth_within(plane_, box_, corner.x, corner.y));
        });
        pending.reset();
        target_.call(ZO_Slot::draw_dc_polygon, int(corners.size()), corners.data(), color_);
    }

    Target target_;
    Thin_Lines const& lines_;
    Box box_;
    Depth_Plane plane_;
    ZO_RGB32 const* color_;
    std::array<std::optional<Pixel_Run>, 2> pending_; // one for each line
};

void add_triangle_run(ZO_Point const* p1, ZO_Point const* p2, ZO_Point const* p3, void* user)
{
    static_cast<Run_Fill*>(user)->add({{rounded(*p1), rounded(*p2), rounded(*p3)}});
}

// The triangles are those that draw_dc_polygon fills when it is given the whole polygon, `given`: the strip of its
// points or the triangles of its contour, which may meet new points where its edges cross.
void fill_runs(Target target, Thin_Lines const& lines, int count, ZO_DCI_Point const* points, ZO_Point const* given,
               ZO_RGB32 const* color)
{
    Float_Points const floats(count, points);
    if (!floats)
        return;
    Run_Fill fill(target, lines, {floats.data(), std::size_t(count)}, color);
    if (is_filled_as_strip(count, given)) {
        for (int k = 0; k + 2 < count; ++k) {
            auto const corner = [&](int i) { return points[strip_order(k + i, count)]; };
            fill.add({{corner(0), corner(1), corner(2)}});
        }
    } else {
        device_contour(count, given).triangulate(add_triangle_run, &fill);
    }
    fill.finish();
}

// The lines along which a polygon is filled by runs: those of a hard clip one or two pixels wide or high, or, for an
// area of a glyph, those of the part of the hard clip in which its points rounded, `whole`, paint, when that part is.
// A piece cut there may be less than a pixel across both ways, and the DC stage, rounding its cut corners, would lose
// pixels that the whole paints. None under a hatch, which is drawn from the boxes of the pieces, nor for a glyph's area
// whose points cannot be rounded (`whole` null).
Thin_Lines clip_for_runs(ZO_Rendition const& rendition, int count, ZO_DCI_Point const* whole)
{
    if (rendition.face().pattern == Face_Pattern_Hatch)
        return {};
    if (Thin_Lines const lines = Thin_Clip::lines_of(rendition.hard_clip()); !lines.empty())
        return lines;
    if (!whole || !Glyph_Fill_Scope::fills_glyph(&rendition, {whole, std::size_t(count)}))
        return {};
    return Thin_Clip::lines_near(rendition.hard_clip(), {whole, std::size_t(count)});
}

// A piece that a complex clip leaves of a polygon, which goes on to the hard clip as the polygon would without the
// complex clip: rounded, and then cut from its rounded points, or in a clip one or two pixels wide or high, filled by
// the runs of its triangles.
struct Region_Piece {
    Target target; // without the complex clip
    Thin_Lines const& lines;
    Box box;
    Depth_Plane plane;
    ZO_RGB32 const* color;
    bool stroke; // a wide line's filled piece, whose pieces have the corners of their hard cut widened
};

void cut_rounded_piece(Region_Piece const& cut, int count, ZO_DCI_Point const* whole)
{
    std::optional<Stroke_Piece_Scope> mark;
    if (cut.stroke)
        mark.emplace(cut.target.rendition, std::span(whole, std::size_t(count)));
    cut_to_hard_clip(cut.target, count, whole, cut.color);
}

void cut_region_piece(int count, ZO_Point const* points, void* user)
{
    auto const& cut = *static_cast<Region_Piece const*>(user);
    Scratch<ZO_Point> piece(count);
    Scratch<ZO_DCI_Point> whole(count);
    if (count < 3 || !piece || !whole)
        return;
    // The points that the cut creates know nothing of the polygon's depth.
    std::transform(points, points + count, piece.data(), [&](ZO_Point const& point) {
        double const x = std::clamp(double(point.x), double(cut.box.low.x), double(cut.box.high.x));
        double const y = std::clamp(double(point.y), double(cut.box.low.y), double(cut.box.high.y));
        return ZO_Point(float(x), float(y), depth_within(cut.plane, cut.box, x, y));
    });
    bool const rounded = round_within_safe_range(count, piece.data(), whole.data());
    if (!cut.lines.empty() && rounded)
        fill_runs(cut.target, cut.lines, count, whole.data(), piece.data(), cut.color);
    else if (!cut.lines.empty())
        cut_to_clips(cut.target, count, piece.data(), cut.color);
    else if (rounded)
        cut_rounded_piece(cut, count, whole.data());
    else
        cut_to_hard_clip(cut.target, count, piece.data(), cut.color);
}

// Whether a polygon goes first to its complex clip, which cuts it at its points as given, as the DC stage does when it
// is drawn whole and rounds the pieces after. Cut by the hard clip first, a steep edge would get no corner where the
// region's border crosses it, and would lie up to half a pixel off the one that the whole's rounded corner makes there:
// in a narrow clip, whole rows away. So a polygon that the region's border crosses goes first to the region, and so
// does every polygon in a clip one or two pixels wide or high, where the pieces show as runs. A hatch is drawn from
// the boxes of the pieces, and keeps its road; so does a polygon that the region holds, which it cuts nowhere.
bool goes_first_to_region(ZO_Rendition const& rendition, Thin_Lines const& lines, int count, ZO_Point const* points)
{
    ZO_Contour_Set const& region = rendition.transform().complex_clip;
    if (!region)
        return false;
    if (!lines.empty())
        return true;
    if (rendition.face().pattern == Face_Pattern_Hatch)
        return false;
    // What the region leaves out of the polygon. Where memory runs out for it, the pieces are cut as the whole's are,
    // or left out with them.
    ZO_Contour_Set const left_out = region.process(ZO_Contour_Operation::B_Minus_A, device_contour(count, points));
    return !left_out || left_out.point_count() > 0;
}

// Cuts a polygon by its complex clip, and each piece that is left by the hard clip. `stroke` tells a wide line's filled
// piece.
void cut_by_region(Target target, Thin_Lines const& lines, int count, ZO_Point const* points, ZO_RGB32 const* color,
                   bool stroke)
{
    ZO_Contour_Set const part = part_inside(target.rendition->transform().complex_clip, count, points);
    if (part.point_count() == 0)
        return;
    ZO_Rendition const unclipped = without_complex_clip(*target.rendition);
    // The pieces of a wide line's filled piece are cut by the hard clip as such a piece is without the region.
    std::optional<Stroke_Fill_Scope> filling;
    if (stroke)
        filling.emplace(&unclipped);
    std::span const outline(points, std::size_t(count));
    Region_Piece piece{target.with(unclipped), lines, Box(outline), ZR_Polygon_Plane(outline), color, stroke};
    part.polygonize(cut_region_piece, &piece);
}

// A complex clip that holds a wide line's filled piece cuts nothing of it, and the DC stage fills the whole piece
// between its points rounded. So the piece goes on as it would without the region: rounded, and cut by the hard clip
// with the corners of the cut widened, on a rendition without the region.
void cut_held_stroke_piece(Target target, int count, ZO_DCI_Point const* whole, ZO_RGB32 const* color)
{
    ZO_Rendition const unclipped = without_complex_clip(*target.rendition);
    Stroke_Fill_Scope const filling(&unclipped);
    Stroke_Piece_Scope const piece(&unclipped, std::span(whole, std::size_t(count)));
    cut_to_clips(target.with(unclipped), count, whole, color);
}

// Without a complex clip, a whole polygon is filled between its points rounded. So its pieces are cut from those, where
// they can be rounded, and not from the points as given, which may lie on the other side of a pixel's border. A complex
// clip cuts the points as given, and the pieces are rounded after.
void round_and_cut(Target target, int count, ZO_Point const* points, ZO_RGB32 const* color)
{
    Scratch<ZO_DCI_Point> whole(count);
    bool const rounded = whole && round_within_safe_range(count, points, whole.data());
    Thin_Lines const lines = clip_for_runs(*target.rendition, count, rounded ? whole.data() : nullptr);
    bool const complex = bool(target.rendition->transform().complex_clip);
    bool const stroke =
        rounded && Stroke_Piece_Scope::fills_piece(target.rendition, std::span(whole.data(), std::size_t(count)));
    if (goes_first_to_region(*target.rendition, lines, count, points))
        cut_by_region(target, lines, count, points, color, stroke);
    else if (complex && stroke && target.rendition->face().pattern != Face_Pattern_Hatch)
        cut_held_stroke_piece(target, count, whole.data(), color);
    else if (complex || !rounded)
        cut_to_clips(target, count, points, color);
    else if (!lines.empty())
        fill_runs(target, lines, count, whole.data(), points, color);
    else
        cut_to_clips(target, count, whole.data(), color);
}

void round_and_cut(Target target, int count, ZO_DCI_Point const* points, ZO_RGB32 const* color)
{
    Thin_Lines const lines = clip_for_runs(*target.rendition, count, points);
    bool const complex = bool(target.rendition->transform().complex_clip);
    if (lines.empty() && !complex)
        return cut_to_clips(target, count, points, color);
    Float_Points const given(count, points);
    if (!given)
        return lines.empty() ? cut_to_clips(target, count, points, color) : void();
    if (goes_first_to_region(*target.rendition, lines, count, given.data()))
        cut_by_region(target, lines, count, given.data(), color,
                      Stroke_Piece_Scope::fills_piece(target.rendition, std::span(points, std::size_t(count))));
    else if (lines.empty())
        cut_to_clips(target, count, points, color);
    else
        fill_runs(target, lines, count, points, given.data(), color);
}

// Whether a polygon whose points all lie outside the hard clip, some beyond the same edge, paints nothing in it. A fill
// paints the pixels from where a row's left end rounds to up to the one before where its right end rounds to, and
// likewise from bottom to top. So it misses the clip when it lies beyond the left or the bottom edge; but float points
// less than half a pixel beyond the right or the top edge round onto it and paint there.
bool misses(ZO_Int_Rectangle const& clip, int count, ZO_Point const* points, short const* codes)
{
    constexpr double half = 0.5;
    short const shared = std::accumulate(codes, codes + count, short(~0), std::bit_and<short>());
    auto const all_from = [&](float ZO_Point::*axis, double edge) {
        return std::all_of(points, points + count, [&](ZO_Point const& point) { return point.*axis >= edge + half; });
    };
    return shared & (Clip_Left | Clip_Bottom) || (shared & Clip_Right && all_from(&ZO_Point::x, clip.x1)) ||
           (shared & Clip_Top && all_from(&ZO_Point::y, clip.y1));
}

// Integer points lie a whole pixel beyond an edge or not at all.
bool misses(ZO_Int_Rectangle const&, int, ZO_DCI_Point const*, short const*)
{
    return true;
}

// Hands on a polygon of at least three points, or cuts it, to the hard clip.
template <class Point> void cut_to_hard_clip(Target target, int count, Point const* points, ZO_RGB32 const* color)
{
    Scratch<short> codes(count);
    if (!codes)
        return;
    int const inside = ZR_Clip(target.rendition->hard_clip(), count, points, codes.data());
    if (inside == 0 && misses(target.rendition->hard_clip(), count, points, codes.data()))
        return;

    if (inside == count)
        target.call(polygon_slots.clipped(points), count, points, color);
    else if (count > 3)
        round_and_cut(target, count, points, color);
    else
        with_optional_color(color, std::same_as<Point, ZO_Point>, [&](auto const& family) {
            target.send_unclipped(family.polytriangle, count, points, family);
        });
}

template <class Point> void draw_polygon(Target target, int count, Point const* points, ZO_RGB32 const* color)
{
    if (!drawn_as_shaped_polygon(target, count, points, color) && count >= 3)
        cut_to_hard_clip(target, count, points, color);
}

} // namespace

void ZR_Standard_Draw_2D_Polygon(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                 ZO_Point const* points, ZO_RGB32 const* color)
{
    draw_polygon({renderer, rendition}, count, points, color);
}

void ZR_Standard_Draw_2DI_Polygon(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                  ZO_DCI_Point const* points, ZO_RGB32 const* color)
{
    draw_polygon({renderer, rendition}, count, points, color);
}
