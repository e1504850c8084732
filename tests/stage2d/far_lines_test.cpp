#include "support/canvas.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>

// Segments whose ends lie far beyond the integer-safe rectangle, or beyond the window, cut where they cross it.
namespace {

using Points = std::vector<ZO_Point>;
using Points_D = std::vector<ZO_Point_D>;

constexpr int far = 1 << 30;
ZO_Int_Rectangle const safe{-far, far, -far, far};

// Exact reasoning about a segment whose coordinates are whole numbers below 2^59 in size. A place along it is the
// fraction n / d of the way from its start, with d > 0.
class Exact_Segment {
public:
    using Wide = __int128_t;

    struct Fraction {
        friend bool operator<(Fraction const& a, Fraction const& b) { return a.n * b.d < b.n * a.d; }
        Wide n, d;
    };

    Exact_Segment(ZO_Point_D const& from, ZO_Point_D const& to) : from_{whole(from)}, to_{whole(to)} {}

    // Where the segment enters the rectangle, crossing each edge that `code` names, and where it leaves.
    Fraction entry(ZO_Int_Rectangle const& box, short code) const { return cut(box, code, {0, 1}, false); }
    Fraction exit(ZO_Int_Rectangle const& box, short code) const { return cut(box, code, {1, 1}, true); }

    // Whether `got` is a nearest whole number to the coordinate at t, give or take 2^-18: that much of a unit is
    // left to the arithmetic near a rectangle within 2^31 of the origin.
    // Beyond the range of an int, it must be the limit of that range.
    bool rounds_to(int got, int axis, Fraction const& t) const
    {
        Wide const n = Wide(from_[axis]) * t.d + t.n * Wide(to_[axis] - from_[axis]);
        if (2 * n >= (2 * Wide(INT_MAX) + 1) * t.d)
            return got == INT_MAX;
        if (2 * n < (2 * Wide(INT_MIN) - 1) * t.d)
            return got == INT_MIN;
        return is_nearest(got, n, t.d);
    }
    // The same for a channel that runs from `from` to `to` along the segment.
    static bool blends_to(int got, int from, int to, Fraction const& t)
    {
        return is_nearest(got, Wide(from) * t.d + t.n * (to - from), t.d);
    }

private:
    static std::array<std::int64_t, 3> whole(ZO_Point_D const& point)
    {
        return {std::int64_t(point.x), std::int64_t(point.y), std::int64_t(point.z)};
    }

    static bool is_nearest(int got, Wide n, Wide d)
    {
        Wide const miss = got * d - n;
        constexpr int slack_bits = 18;
        return (miss < 0 ? -miss : miss) <= d &&
               (miss < 0 ? -miss : miss) * (Wide(1) << slack_bits) <= d * ((Wide(1) << (slack_bits - 1)) + 1);
    }

    Fraction at(int axis, std::int64_t value) const
    {
        Wide const n = value - from_[axis], d = to_[axis] - from_[axis];
        return d < 0 ? Fraction{-n, -d} : Fraction{n, d};
    }

    Fraction cut(ZO_Int_Rectangle const& box, short code, Fraction t, bool leaving) const
    {
        auto const meet = [&](short bit, int axis, int edge) {
            if (!(code & bit))
                return;
            Fraction const there = at(axis, edge);
            if (leaving ? there < t : t < there)
                t = there;
        };
        meet(Clip_Left, 0, box.x0);
        meet(Clip_Right, 0, box.x1);
        meet(Clip_Bottom, 1, box.y0);
        meet(Clip_Top, 1, box.y1);
        return t;
    }

    std::array<std::int64_t, 3> from_, to_;
};

short code_of(ZO_Int_Rectangle const& box, ZO_Point_D const& point)
{
    return short((point.x < box.x0   ? Clip_Left
                  : point.x > box.x1 ? Clip_Right
                                     : 0) |
                 (point.y < box.y0   ? Clip_Bottom
                  : point.y > box.y1 ? Clip_Top
                                     : 0));
}

// Both overloads of a preclip give one answer; the float one is given the points as floats.
template <class Preclip> auto both_overloads(ZO_Point_D const* segment, Preclip preclip)
{
    ZO_Point const singles[] = {ZO_Point(segment[0]), ZO_Point(segment[1])};
    auto const single = preclip(singles);
    EXPECT_EQ(preclip(segment), single);
    return single;
}

struct Cut {
    bool operator==(Cut const&) const = default;

    bool visible = true;
    std::array<ZO_DCI_Point, 2> points{};
    std::array<ZO_RGB32, 2> colors{};
};

void PrintTo(Cut const& cut, std::ostream* out)
{
    *out << (cut.visible ? "" : "hidden ") << testing::PrintToString(cut.points) << ' '
         << testing::PrintToString(cut.colors);
}

// Segments between whole floats up to 2^58 in size that pass near the rectangle, or miss it, from all sides.
TEST(Preclips, CutFarSegmentsWhereTheyCrossTheRectangle)
{
    std::mt19937_64 random(16);
    // A whole number of up to `most` bits, as near as a float comes to it.
    auto const any_whole = [&](int fewest, int most) {
        int const bits = fewest + int(random() % std::uint64_t(most - fewest + 1));
        double const size = double(float(bits == 0 ? 0 : random() >> (64 - bits)));
        return random() % 2 ? size : -size;
    };
    ZO_RGB32 const colors[] = {{200, 0, 17, 255}, {0, 255, 230, 1}};
    int crossing = 0, missing = 0;
    for (ZO_Int_Rectangle const& box : {safe, ZO_Int_Rectangle{0, 199, 0, 199}}) {
        int const reach = box == safe ? 32 : 9;
        for (int round = 0; round < 4000; ++round) {
            double const ratio = std::ldexp(1.0, int(random() % 13) - 6);
            ZO_Point_D start, end, inside;
            for (double ZO_Point_D::*const axis : {&ZO_Point_D::x, &ZO_Point_D::y, &ZO_Point_D::z}) {
                start.*axis = random() % 4 ? any_whole(8, 52) : any_whole(0, 30);
                end.*axis = double(float(std::round(-ratio * start.*axis) + any_whole(0, reach)));
                inside.*axis = double(float(box.x0 + double(random() % (std::uint64_t(box.x1) - box.x0 + 1))));
            }
            short const codes[] = {code_of(box, start), code_of(box, end)};
            if (!codes[0])
                continue;
            ZO_Point_D const head[] = {start, inside}, tail[] = {inside, start};
            Exact_Segment const exact_head(start, inside), exact_tail(inside, start);

            auto const entry = exact_head.entry(box, codes[0]);
            Cut const entered = both_overloads(head, [&](auto const* segment) {
                Cut cut;
                ZR_Preclip_Head(codes[0], box, segment, cut.points.data(), colors, cut.colors.data());
                return cut;
            });
            auto const exit = exact_tail.exit(box, codes[0]);
            Cut const left = both_overloads(tail, [&](auto const* segment) {
                Cut cut;
                ZR_Preclip_Tail(codes[0], box, segment, cut.points.data(), nullptr, nullptr);
                return cut;
            });
            for (int axis = 0; axis < 3; ++axis) {
                ASSERT_TRUE(exact_head.rounds_to((&entered.points[0].x)[axis], axis, entry)) << round << ' ' << axis;
                ASSERT_TRUE(exact_tail.rounds_to((&left.points[0].x)[axis], axis, exit)) << round << ' ' << axis;
            }
            ASSERT_TRUE(Exact_Segment::blends_to(entered.colors[0].red, colors[0].red, colors[1].red, entry));
            ASSERT_TRUE(Exact_Segment::blends_to(entered.colors[0].blue, colors[0].blue, colors[1].blue, entry));

            if (!codes[1] || codes[0] & codes[1])
                continue;
            ZO_Point_D const segment[] = {start, end};
            Exact_Segment const exact(start, end);
            auto const ends = std::array{exact.entry(box, codes[0]), exact.exit(box, codes[1])};
            Cut const cut = both_overloads(segment, [&](auto const* segment) {
                Cut cut;
                cut.visible = ZR_Preclip_Ends(codes, box, segment, cut.points.data(), colors, cut.colors.data());
                return cut;
            });
            ASSERT_EQ(cut.visible, ends[0] < ends[1]) << round;
            if (!cut.visible) {
                ++missing;
                continue;
            }
            ++crossing;
            for (int which : {0, 1}) {
                for (int axis = 0; axis < 3; ++axis)
                    ASSERT_TRUE(exact.rounds_to((&cut.points[which].x)[axis], axis, ends[which]))
                        << round << ' ' << which << ' ' << axis;
                ASSERT_TRUE(
                    Exact_Segment::blends_to(cut.colors[which].green, colors[0].green, colors[1].green, ends[which]));
                ASSERT_TRUE(
                    Exact_Segment::blends_to(cut.colors[which].alpha, colors[0].alpha, colors[1].alpha, ends[which]));
            }
        }
    }
    EXPECT_GT(crossing, 1000);
    EXPECT_GT(missing, 300);
}

// Lines through the origin of slope p / q, with ends far beyond the reach of a whole number of 64 bits, and at last so
// far apart that their distance is beyond the largest double.
TEST(Preclips, CutLinesWithEndsFarBeyondTheWholeNumbers)
{
    // The nearest whole number to n / d, halves upward, for d > 0.
    auto const nearest = [](std::int64_t n, std::int64_t d) {
        std::int64_t const twice = 2 * n + d, below = twice / (2 * d);
        return int(below - (twice % (2 * d) < 0));
    };
    struct Line {
        int q, p, r; // the direction (q, p), and the depth r along each q
    };
    // The cuts lie a hair's breadth from halfway, so the channels round to their halves.
    ZO_RGB32 const colors[] = {{0, 0, 0, 0}, {200, 100, 50, 250}};
    ZO_RGB32 const halfway{100, 50, 25, 125};
    for (double const size : {1e17, 1e18, 1e30, 3e38, 1e200, 1e300, std::numeric_limits<double>::max()})
        for (Line const& line : {Line{2, 1, 3}, Line{-2, 1, 1}, Line{4, -3, -1}, Line{-1, -1, 1}, Line{1, 0, 1},
                                 Line{3, 7, 2}, Line{-1, 9, -3}, Line{0, -1, 1}, Line{5, -6, 6}}) {
            int const longest = std::max({std::abs(line.q), std::abs(line.p), std::abs(line.r)});
            double const scale = std::ldexp(1.0, std::ilogb(size / longest));
            ZO_Point_D const start(-line.q * scale, -line.p * scale, -line.r * scale);
            ZO_Point_D const segment[] = {start, {-start.x, -start.y, -start.z}};
            short const codes[] = {code_of(safe, segment[0]), code_of(safe, segment[1])};

            // The line meets the rectangle on the sides that it runs across, at the points k (q, p, r) with |k| the
            // size of the rectangle over the larger of |q| and |p|.
            bool const flat = std::abs(line.p) <= std::abs(line.q);
            int const across = std::abs(flat ? line.q : line.p);
            auto const at = [&](int side, int k) { return nearest(std::int64_t(side) * far * k, across); };
            ZO_DCI_Point const entry(at(-1, line.q), at(-1, line.p), at(-1, line.r));
            ZO_DCI_Point const exit(at(1, line.q), at(1, line.p), at(1, line.r));

            auto const ends = [&](auto const* segment) {
                Cut cut;
                cut.visible = ZR_Preclip_Ends(codes, safe, segment, cut.points.data(), colors, cut.colors.data());
                return cut;
            };
            Cut const expected{true, {entry, exit}, {halfway, halfway}};
            EXPECT_EQ(size < 3.4e38 ? both_overloads(segment, ends) : ends(segment), expected)
                << size << ' ' << line.q << ' ' << line.p;

            ZO_DCI_Point out;
            ZO_Point_D const head[] = {start, {0, 0, 0}}, tail[] = {{0, 0, 0}, segment[1]};
            ZR_Preclip_Head(codes[0], safe, head, &out, nullptr, nullptr);
            EXPECT_EQ(out, entry) << size << ' ' << line.q << ' ' << line.p;
            ZR_Preclip_Tail(codes[1], safe, tail, &out, nullptr, nullptr);
            EXPECT_EQ(out, exit) << size << ' ' << line.q << ' ' << line.p;
        }
}

// Whether every pixel that `some` paints has one that `other` paints within a pixel of it. The pixels of `some` within
// `border` of the window's edge may be left out.
testing::AssertionResult lies_within(Canvas const& some, Canvas const& other, int border = 0)
{
    int const width = some.device().width, height = some.device().height, reach = 1;
    for (int y = border; y < height - border; ++y)
        for (int x = border; x < width - border; ++x) {
            bool near = some.at(x, y).hits == 0;
            for (int v = std::max(y - reach, 0); v <= std::min(y + reach, height - 1); ++v)
                for (int u = std::max(x - reach, 0); u <= std::min(x + reach, width - 1); ++u)
                    near |= other.at(u, v).hits > 0;
            if (!near)
                return testing::AssertionFailure() << "pixel " << x << ", " << y;
        }
    return testing::AssertionSuccess();
}

// The direction (q, p) of a line through the origin, whose ends lie about `reach` away on both sides. Its depth is the
// coordinate along which it runs most, which grows into the window.
struct Direction {
    int q, p;
};
constexpr Direction far_directions[]{{2, 1}, {-2, -1}, {1, 2}, {1, 1}, {5, 2}, {3, 4}, {-1, -3}};
constexpr double far_reaches[]{1e17, 1e18, 1e30, 3e38};

ZO_Point along(Direction const& direction, double k)
{
    float const x = float(k * direction.q), y = float(k * direction.p);
    return {x, y, std::abs(direction.q) >= std::abs(direction.p) ? x : y};
}

// The ends k (q, p) and -k (q, p), with k about `reach` over the larger of |q| and |p|, and with as many bits as leave
// both ends on the line exactly.
Points far_ends_of(Direction const& direction, double reach)
{
    double const longer = std::max(std::abs(direction.q), std::abs(direction.p));
    double scale = float(reach / longer);
    for (int bits = 23;
         float(scale * direction.q) != scale * direction.q || float(scale * direction.p) != scale * direction.p;
         --bits) {
        int const place = std::ilogb(reach / longer) - bits;
        scale = std::ldexp(std::round(std::ldexp(reach / longer, -place)), place);
    }
    return {along(direction, -scale), along(direction, scale)};
}

// Lines through the window whose ends lie far away on both sides, given in either direction, against the same lines
// given by ends near the window, and against the same lines drawn 3 pixels wide.
TEST(Polylines_2D, ThinLinesWithFarEndsLieWhereWideOnesDo)
{
    constexpr int size = 200;
    for (Direction const& direction : far_directions)
        for (double const reach : far_reaches) {
            Points const far_ends = far_ends_of(direction, reach);
            Points const near_ends{along(direction, -512), along(direction, 512)};
            Points_D const far_doubles(far_ends.begin(), far_ends.end());

            Canvas thin(size, size), thin_doubles(size, size), near(size, size), wide(size, size);
            thin.draw(ZO_Slot::draw_2d_polyline, far_ends);
            ZR_Standard_Draw_2DD_Polyline(thin_doubles.renderer(), &thin_doubles.rendition, 2, far_doubles.data());
            near.draw(ZO_Slot::draw_2d_polyline, near_ends);
            wide.configure([](ZO_Renderer_Options& options) { options.set_line_thickness(3); });
            wide.draw(ZO_Slot::draw_2d_polyline, far_ends);

            ASSERT_GE(near.painted_pixels(), size / 2) << direction.q << ' ' << direction.p;
            for (Canvas const* const drawn : {&thin, &thin_doubles}) {
                EXPECT_TRUE(lies_within(*drawn, near)) << reach << ' ' << direction.q << ' ' << direction.p;
                EXPECT_TRUE(lies_within(near, *drawn)) << reach << ' ' << direction.q << ' ' << direction.p;
                EXPECT_TRUE(lies_within(*drawn, wide)) << reach << ' ' << direction.q << ' ' << direction.p;
            }
        }
}

enum class Family { Plain, Colorized, Gouraud, Phong };

// Where the pieces of a wide line cross the edge of the window they are cut, and which pixels beside it they keep
// depends on where their corners fall, which the far ends move. Those pixels are not compared here.
constexpr int cut_border = 2;

// Draws a polyline of any family, from floats through the 2D actions or from doubles through the 2DD routines. A
// Gouraud line runs from black to (200, 100, 50).
void draw_as(Canvas const& canvas, Family family, bool doubles, Points const& points)
{
    int const count = int(points.size());
    Points_D const given(points.begin(), points.end());
    std::vector<ZO_RGB32> colors(points.size(), red);
    if (family == Family::Gouraud) {
        colors.front() = black;
        colors.back() = {200, 100, 50};
    }
    std::vector const normals(points.size(), ZO_Vector(0, 0, -1));
    auto const* const renderer = canvas.renderer();
    ZO_Rendition const* const rendition = &canvas.rendition;
    switch (family) {
    case Family::Plain:
        if (doubles)
            return ZR_Standard_Draw_2DD_Polyline(renderer, rendition, count, given.data());
        return canvas.draw(ZO_Slot::draw_2d_polyline, points);
    case Family::Colorized:
        if (doubles)
            return ZR_Standard_Draw_2DD_Colorized_Polyline(renderer, rendition, count, given.data(), colors.data(),
                                                           false);
        return canvas.draw(ZO_Slot::draw_2d_colorized_polyline, points, colors.data(), false);
    case Family::Gouraud:
        if (doubles)
            return ZR_Standard_Draw_2DD_Gouraud_Polyline(renderer, rendition, count, given.data(), colors.data());
        return canvas.draw(ZO_Slot::draw_2d_gouraud_polyline, points, colors.data());
    case Family::Phong:
        if (doubles)
            return ZR_Standard_Draw_2DD_Phong_Polyline(renderer, rendition, count, given.data(), normals.data(),
                                                       colors.data(), nullptr, nullptr);
        return canvas.draw(ZO_Slot::draw_2d_phong_polyline, points, normals.data(), colors.data(), nullptr, nullptr);
    }
}

// How a wide or dashed line is drawn. Unless its gaps are opaque, a dashed line covers only part of the line.
struct Line_Style {
    int width;
    std::vector<short> dashes; // none for a solid line, each a pixel long
    bool opaque_gaps = false;
    int dash_caps = Cap_Butt;

    bool covers_line() const { return dashes.empty() || opaque_gaps; }

    // Without the dashes, the line itself.
    void set(ZO_Rendition& rendition, bool dashed) const
    {
        rendition.set_line_weight(width);
        if (dashed && !dashes.empty()) {
            rendition.set_dash_pattern(ZO_Dash_Pattern(int(dashes.size()), dashes.data(), 0));
            rendition.set_line_pattern_scale(2);
            rendition.set_pattern_flags(opaque_gaps ? Pattern_Opaque : 0);
            rendition.set_dash_start_cap(dash_caps);
            rendition.set_dash_end_cap(dash_caps);
        }
    }
};

// Wide and dashed lines through the window whose ends lie far away on both sides, against the same lines given by ends
// near the window, in every family, from floats and from doubles. Where a dashed line has gaps, its dashes lie on the
// line. The dashes themselves fall where the far ends put them.
TEST(Wide_2D_Lines, WithFarEndsLieWhereTheirNearPartsDo)
{
    constexpr int size = 200, depth_bits = 16;
    Line_Style const styles[]{{3, {}},
                              {2, {6, 3}, true},
                              {5, {4, 6}, false, Cap_Round},
                              {1, {5, 3}, true},
                              {8, {9, 2, 3, 2}, false, Cap_Square}};
    for (int d = 0; d < int(std::size(far_directions)); ++d)
        for (int r = 0; r < int(std::size(far_reaches)); ++r)
            for (int s = 0; s < int(std::size(styles)); ++s) {
                Direction const& direction = far_directions[d];
                double const reach = far_reaches[r];
                Line_Style const& style = styles[s];
                auto const family = Family((d + r + s) % 4);
                Points const far_ends = far_ends_of(direction, reach);
                Points const near_ends{along(direction, -512), along(direction, 512)};
                Canvas near(size, size, depth_bits);
                style.set(near.rendition, style.covers_line());
                draw_as(near, family, false, near_ends);
                ASSERT_GE(near.painted_pixels(), size / 2);

                for (bool const doubles : {false, true}) {
                    Canvas far(size, size, depth_bits);
                    style.set(far.rendition, true);
                    draw_as(far, family, doubles, far_ends);
                    std::ostringstream what;
                    what << reach << " (" << direction.q << ", " << direction.p << ") style " << s << " family "
                         << int(family) << (doubles ? " doubles" : " floats") << ": painted " << far.painted_pixels()
                         << " of " << near.painted_pixels();
                    EXPECT_TRUE(lies_within(far, near, cut_border)) << what.str();
                    if (style.covers_line()) {
                        EXPECT_TRUE(lies_within(near, far, cut_border)) << what.str();
                    } else {
                        EXPECT_GE(far.painted_pixels(), near.painted_pixels() / 4) << what.str();
                    }
                    for (int i = 0; i < size * size; ++i) {
                        Pixel const &got = far.at(i % size, i / size), &line = near.at(i % size, i / size);
                        // Midway between the colours of its ends.
                        if (family == Family::Gouraud && style.dashes.empty()) {
                            ASSERT_TRUE(got.hits == 0 || std::abs(got.color.red - 100) <= 1) << what.str();
                        }
                        // As deep as the line there. The pieces reach far beyond the window, where the depths of
                        // their corners are rounded, which tilts them across the line by up to a unit or two. A cap
                        // has the depth of its dash's end.
                        if (got.hits && line.hits && style.dash_caps == Cap_Butt) {
                            ASSERT_LE(std::abs(got.depth - line.depth), 4) << what.str();
                        }
                    }
                }
            }
}

// Wide polylines that turn or end inside the window and run from there to points far away, against the same polylines
// with each far point brought to 600 pixels from the window along its segment.
TEST(Wide_2D_Lines, WithFarPointsJoinAndEndWhereTheirNearPartsDo)
{
    constexpr int size = 200;
    struct Case {
        std::vector<Direction> far; // a far point k (q, p) in place of each, with k about the reach
        Points inside;              // the points between them
        int cap, join;
    };
    Case const cases[]{{{{-1, -3}, {5, 2}}, {{100, 60, 0}}, Cap_Butt, Join_Mitre},
                       {{{-3, 4}, {2, -1}}, {{70, 90, 0}, {130, 110, 0}}, Cap_Butt, Join_Round},
                       {{{4, -3}}, {{120, 130, 0}}, Cap_Round, Join_Mitre},
                       {{{-1, 1}}, {{90, 100, 0}, {130, 60, 0}}, Cap_Square, Join_Triangle}};
    Line_Style const styles[]{{9, {}}, {7, {8, 4}, true}};
    for (int c = 0; c < int(std::size(cases)); ++c)
        for (double const reach : {1e17, 1e30, 3e38})
            for (int s = 0; s < int(std::size(styles)); ++s) {
                Case const& shape = cases[c];
                auto const family = Family((c + s) % 4);
                // The far points start and, where there are two, end the polyline.
                Points far_points = shape.inside, near_points = shape.inside;
                for (std::size_t i = 0; i < shape.far.size(); ++i) {
                    ZO_Point const far = far_ends_of(shape.far[i], reach)[1];
                    ZO_Point const& inside = i == 0 ? shape.inside.front() : shape.inside.back();
                    long double const dx = (long double)far.x - inside.x, dy = (long double)far.y - inside.y;
                    long double const scale = 600 / std::sqrt(dx * dx + dy * dy);
                    ZO_Point const near(float(inside.x + dx * scale), float(inside.y + dy * scale), 0);
                    far_points.insert(i == 0 ? far_points.begin() : far_points.end(), far);
                    near_points.insert(i == 0 ? near_points.begin() : near_points.end(), near);
                }
                Canvas near(size, size), far(size, size), far_doubles(size, size);
                for (Canvas* const canvas : {&near, &far, &far_doubles}) {
                    styles[s].set(canvas->rendition, true);
                    canvas->rendition.set_line_start_cap(shape.cap);
                    canvas->rendition.set_line_end_cap(shape.cap);
                    canvas->rendition.set_line_join(shape.join);
                }
                draw_as(near, family, false, near_points);
                draw_as(far, family, false, far_points);
                draw_as(far_doubles, family, true, far_points);
                ASSERT_GE(near.painted_pixels(), size);
                for (Canvas const* const drawn : {&far, &far_doubles}) {
                    EXPECT_TRUE(lies_within(*drawn, near, cut_border)) << c << ' ' << reach << ' ' << s;
                    EXPECT_TRUE(lies_within(near, *drawn, cut_border)) << c << ' ' << reach << ' ' << s;
                }
            }
}

// Lines through the origin whose ends lie farther apart than the largest double, against the same lines given by ends
// near the window. A Phong line's normals and w where it is cut lie halfway between those of its ends.
TEST(Polylines_2DD, ThinLinesWithEndsFartherApartThanTheLargestDoubleLieWhereTheirNearPartsDo)
{
    constexpr int size = 200;
    for (Direction const& direction : far_directions) {
        double const longer = std::max(std::abs(direction.q), std::abs(direction.p));
        double const scale = std::ldexp(1.0, std::ilogb(std::numeric_limits<double>::max() / longer));
        ZO_Point_D const end(scale * direction.q, scale * direction.p, 0);
        Points_D const far_ends{{-end.x, -end.y, 0}, end};
        Points const near_ends{along(direction, -512), along(direction, 512)};
        ASSERT_TRUE(std::isinf(end.x - far_ends[0].x) || std::isinf(end.y - far_ends[0].y));

        Canvas far(size, size), near(size, size);
        ZR_Standard_Draw_2DD_Polyline(far.renderer(), &far.rendition, 2, far_ends.data());
        near.draw(ZO_Slot::draw_2d_polyline, near_ends);
        ASSERT_GE(near.painted_pixels(), size / 2);
        EXPECT_TRUE(lies_within(far, near)) << direction.q << ' ' << direction.p;
        EXPECT_TRUE(lies_within(near, far)) << direction.q << ' ' << direction.p;

        far.intercept<ZO_Slot::draw_2di_phong_polyline>();
        ZO_Vector const normals[] = {{1, 0, 0}, {0, 1, 0}};
        float const w[] = {1, 3};
        ZR_Standard_Draw_2DD_Phong_Polyline(far.renderer(), &far.rendition, 2, far_ends.data(), normals, nullptr,
                                            nullptr, w);
        ASSERT_EQ(far.calls().size(), 1u);
        Call const& cut = far.calls().front();
        for (int which : {0, 1}) {
            EXPECT_NEAR(cut.normals.at(which).x, 0.5, 1e-6) << direction.q << ' ' << direction.p;
            EXPECT_NEAR(cut.normals.at(which).y, 0.5, 1e-6) << direction.q << ' ' << direction.p;
            EXPECT_NEAR(cut.w.at(which), 2, 1e-6) << direction.q << ' ' << direction.p;
        }
    }
}

// Double ends on lines that miss the origin, where floats would lose the offset.
TEST(Polylines_2DD, ThinLinesWithFarEndsLieWhereTheirNearPartsDo)
{
    constexpr int size = 200;
    struct Line {
        double slope, offset;
    };
    for (Line const& line : {Line{-0.5, 128}, Line{0.25, 64}, Line{-4, 512}, Line{2, -256}})
        for (double const reach : {1.2345678e17, -1.2345678e17, 9.87654321e17, -9.87654321e17}) {
            auto const at = [&](double x) { return ZO_Point_D(x, line.slope * x + line.offset, 0); };
            Points_D const far_ends{at(-reach), at(reach)}, near_ends{at(-80), at(280)};
            ASSERT_EQ(far_ends[1].y - line.offset, line.slope * reach);

            Canvas thin(size, size), near(size, size);
            ZR_Standard_Draw_2DD_Polyline(thin.renderer(), &thin.rendition, 2, far_ends.data());
            ZR_Standard_Draw_2DD_Polyline(near.renderer(), &near.rendition, 2, near_ends.data());
            ASSERT_GE(near.painted_pixels(), size / 4) << line.slope;
            EXPECT_TRUE(lies_within(thin, near)) << reach << ' ' << line.slope;
            EXPECT_TRUE(lies_within(near, thin)) << reach << ' ' << line.slope;
        }
}

} // namespace
