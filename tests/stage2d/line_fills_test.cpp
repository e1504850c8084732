/*
 * Tests how polygons and triangle strips are filled with polylines, by intercepting the 2DI
 * polyline slot and reading each recorded call back as a path of whole pixels. Small figures are
 * compared with exact paths, which pins the order, direction and joining of rows; irregular and
 * huge ones are checked by distance, for rows that cover them. A solid fill ends with the closed
 * outline, which has to be taken off before the rows are examined. Rendition state set by a test
 * lasts through its later fills, apart from the face pattern, which is set anew for each fill made
 * through the fixture.
 */
#include "support/outlines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

using Points = std::vector<ZO_DCI_Point>;
using Path = std::vector<std::array<int, 2>>;
using Paths = std::vector<Path>;

// Horizontal, vertical and diagonal lines lie spacing times factor apart, while a solid fill goes
// by spacing alone. The inset is not passed on for a strip.
struct Style {
    int pattern = Face_Pattern_Solid;
    int spacing = 1;
    int factor = 1;
    bool horizontal = true;
    bool inset = false;
    bool strip = false;
};

Points points_of(Path const& path)
{
    Points points;
    for (auto const& [x, y] : path)
        points.emplace_back(x, y, 0);
    return points;
}

Path rectangle(int left, int bottom, int right, int top)
{
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

// Mirroring figure and rows alike turns a horizontal expectation into the vertical one. It also
// reverses the winding.
Path transposed(Path path)
{
    for (auto& [x, y] : path)
        std::swap(x, y);
    return path;
}

class LineFills : public testing::Test {
protected:
    LineFills() { canvas.intercept<ZO_Slot::draw_2di_polyline>(); }

    Paths fill(Path const& figure, Style const& style)
    {
        // Without this the result would still hold the lines of earlier fills.
        canvas.clear();
        canvas.rendition.set_face_pattern(style.pattern);
        Points const points = points_of(figure);
        if (style.strip)
            ZR_Fill_2DI_Polytriangle(canvas.renderer(), &canvas.rendition, int(points.size()), points.data(),
                                     style.spacing, style.factor, style.horizontal);
        else
            ZR_Fill_2DI_Polygon(canvas.renderer(), &canvas.rendition, int(points.size()), points.data(), style.spacing,
                                style.factor, style.horizontal, style.inset);
        return drawn();
    }

    // A solid fill, less the outline that must end it.
    Paths fill_within_outline(Path figure, Style const& style)
    {
        Paths paths = fill(figure, style);
        figure.push_back(figure.front());
        // This must come before pop_back: if nothing was drawn, the index wraps round and at()
        // throws, whereas pop_back on an empty vector is undefined. The figure needs at least one
        // point.
        EXPECT_EQ(paths.at(paths.size() - 1), figure);
        paths.pop_back();
        return paths;
    }

    // Returns all calls since the last clear, so tests that call the renderer directly can share
    // it. Depths are dropped.
    Paths drawn() const
    {
        Paths paths;
        for (Call const& call : canvas.calls()) {
            Path& path = paths.emplace_back();
            for (ZO_Point_D const& point : call.points)
                path.push_back({int(point.x), int(point.y)});
        }
        return paths;
    }

    Canvas canvas{100, 100};
};

TEST_F(LineFills, RowsAlternateInDirectionAndLeaveOutTheTop)
{
    // Rows lie on multiples of the distance counted from the origin, not from the figure: 4 apart,
    // a rectangle from 1 to 3 has none. From 3 to 9 at a distance of 3, rows 3 and 6 are drawn and
    // 9, the top, is not. In the first triangle row 4 ends at 10 - 4 = 6 and runs backwards.
    struct {
        Path figure;
        int spacing;
        Paths rows;
    } const cases[] = {
        {{{0, 0}, {10, 0}, {0, 10}}, 4, {{{0, 0}, {10, 0}}, {{6, 4}, {0, 4}}, {{0, 8}, {2, 8}}}},
        {rectangle(0, 3, 10, 9), 3, {{{0, 3}, {10, 3}}, {{10, 6}, {0, 6}}}},
        {rectangle(-3, -5, 3, 2), 4, {{{-2, -4}, {3, -4}}, {{3, 0}, {-2, 0}}}}, // negative corners move by one
        {{{5, 0}, {6, 9}, {5, 9}}, 3, {{{5, 6}, {6, 6}}}},                      // a span of one column is dropped
        {rectangle(0, 1, 10, 3), 4, {}},
        {{{0, 0}, {9, 9}}, 1, {}},
    };
    for (auto [figure, spacing, rows] : cases) {
        // The distance is given as the factor here and as the spacing below, so both ways of
        // making up the product are tried.
        EXPECT_EQ(fill(figure, {Face_Pattern_Horizontal, 1, spacing}), rows);
        std::ranges::transform(rows, rows.begin(), transposed);
        EXPECT_EQ(fill(transposed(figure), {Face_Pattern_Vertical, spacing, 1}), rows);
    }
}

TEST_F(LineFills, SolidRowsAreJoinedWhereTheyOverlap)
{
    Path const notched{{0, 0}, {12, 0}, {12, 8}, {8, 8}, {8, 3}, {4, 3}, {4, 8}, {0, 8}};
    // From y = 4 the notch splits each row in two, and only the latest path is carried on. At y =
    // 6 the right piece continues from (12, 4), while the left piece has to start a third path.
    Paths serpentines{
        {{0, 0}, {12, 0}, {12, 2}, {0, 2}, {0, 4}, {4, 4}}, {{8, 4}, {12, 4}, {12, 6}, {8, 6}}, {{4, 6}, {0, 6}}};
    EXPECT_EQ(fill_within_outline(notched, {.spacing = 2}), serpentines);
    std::ranges::transform(serpentines, serpentines.begin(), transposed);
    EXPECT_EQ(fill_within_outline(transposed(notched), {.spacing = 2, .horizontal = false}), serpentines);

    // At y = 2 this strip spans 4 to 8, and sharing column 4 with the row below is enough for a
    // join. The next strip spans 5 to 9 there, so its second row starts a new path.
    EXPECT_EQ(fill_within_outline({{0, 0}, {4, 0}, {8, 4}, {12, 4}}, {.spacing = 2, .strip = true}),
              (Paths{{{0, 0}, {4, 0}, {8, 2}, {4, 2}}}));
    EXPECT_EQ(fill_within_outline({{0, 0}, {4, 0}, {10, 4}, {14, 4}}, {.spacing = 2, .strip = true}),
              (Paths{{{0, 0}, {4, 0}}, {{9, 2}, {5, 2}}}));
}

TEST_F(LineFills, ARowHoldsTheUnionOfOverlappingTriangles)
{
    // Three narrow triangles on the row, and then one that reaches past them all.
    Path const strip{{10, 0}, {12, 0}, {11, 5}, {11, 5}, {20, 0}, {22, 0}, {22, 0}, {11, 5},
                     {11, 5}, {30, 0}, {32, 0}, {32, 0}, {11, 5}, {11, 5}, {40, 0}, {2, 0}};
    // With rows 9 apart only y = 0 is hit, as the tips are at 5. The repeated points form
    // triangles without area that lead from one real triangle to the next; dropping the last two
    // points removes just the wide one.
    Style const style{.pattern = Face_Pattern_Horizontal, .spacing = 9, .strip = true};
    EXPECT_EQ(fill(Path(strip.begin(), strip.end() - 2), style).size(), 3U);
    EXPECT_EQ(fill(strip, style), (Paths{{{2, 0}, {40, 0}}}));
}

TEST_F(LineFills, AFigureOfOneOrTwoPointsIsOnlyOutlined)
{
    // The outline returns to its start even here, so one point gives two equal ones and two points
    // give a line there and back. Patterns other than solid have no outline and so draw nothing.
    for (bool const strip : {false, true}) {
        EXPECT_EQ(fill({{3, 4}}, {.spacing = 2, .strip = strip}), (Paths{{{3, 4}, {3, 4}}}));
        EXPECT_EQ(fill({{3, 4}, {9, 1}}, {.spacing = 2, .inset = true, .strip = strip}),
                  (Paths{{{3, 4}, {9, 1}, {3, 4}}}));
        EXPECT_EQ(fill({{3, 4}, {9, 1}}, {.pattern = Face_Pattern_Grid, .spacing = 2, .strip = strip}), Paths{});
    }
}

TEST_F(LineFills, DashesLieOnTheLatticeAndAreCutByTheFigure)
{
    auto const dashes_on_row_0 = [&](int left, int right) {
        Paths paths = fill(rectangle(left, 0, right, 1), {Face_Pattern_Boxes, 1, 9});
        // Boxes also have vertical dashes, which are removed here because their ends differ in y.
        std::erase_if(paths, [](Path const& path) { return path[0][1] != path[1][1]; });
        return paths;
    };
    // Dashes start at multiples of 9 and are 3 long. The one from 9 to 12 is cut at 11, and the
    // one from -18 to -15 only touches the edge, so it is dropped.
    EXPECT_EQ(dashes_on_row_0(-15, 11), (Paths{{{-9, 0}, {-6, 0}}, {{0, 0}, {3, 0}}, {{9, 0}, {11, 0}}}));
    EXPECT_EQ(dashes_on_row_0(2, 8), (Paths{{{2, 0}, {3, 0}}}));
    EXPECT_EQ(dashes_on_row_0(3, 9), Paths{});

    auto const square = [](int side) {
        return Paths{{{0, 0}, {side, 0}}, {{0, side}, {side, side}}, {{0, 0}, {0, side}}, {{side, 0}, {side, side}}};
    };
    // The sides agree with a third of the factor, rounded up, times the spacing: a factor of 3
    // gives 1 * 2, and a factor of 4 gives 2 * 2. Dots stay one spacing long.
    EXPECT_EQ(fill(rectangle(0, 0, 6, 6), {Face_Pattern_Boxes, 2, 3}), square(2));
    EXPECT_EQ(fill(rectangle(0, 0, 6, 6), {Face_Pattern_Boxes, 2, 4}), square(4));
    EXPECT_EQ(fill(rectangle(0, 0, 6, 6), {Face_Pattern_Dots, 2, 4}), square(2));
}

TEST_F(LineFills, HatchesAlternateInDirectionAndCrossedPatternsAreTheirTwoHalves)
{
    Path const square = rectangle(0, 0, 20, 20);
    // The lines are 5 * 2 = 10 apart, which is 14.14 along an axis. So one line leaves the bottom
    // at 14 and meets the right side at 20 - 14.14, drawn as 6.
    EXPECT_EQ(fill(square, {Face_Pattern_Diagonal_Up, 5, 2}),
              (Paths{{{14, 0}, {20, 6}}, {{20, 20}, {0, 0}}, {{0, 14}, {6, 20}}}));
    // The row through the corner at the origin is the first, though it stays empty.
    EXPECT_EQ(fill(square, {Face_Pattern_Diagonal_Down, 5, 2}), (Paths{{{14, 0}, {0, 14}}, {{8, 20}, {20, 8}}}));

    for (auto const& [both, first, second] :
         {std::tuple(Face_Pattern_Grid, Face_Pattern_Horizontal, Face_Pattern_Vertical),
          {Face_Pattern_Diagonal_Cross, Face_Pattern_Diagonal_Down, Face_Pattern_Diagonal_Up}}) {
        // The order of the halves matters, since whole lists of paths are compared.
        Paths halves = fill(square, {first, 3});
        std::ranges::copy(fill(square, {second, 3}), std::back_inserter(halves));
        EXPECT_EQ(fill(square, {both, 3}), halves);
    }
}

TEST_F(LineFills, TrianglesAndQuadrilateralsAreFilledAlongTheirLongestEdge)
{
    // The height over the longest edge is split into equal steps no larger than the spacing. Here
    // it is 14.14, so a spacing of 5 gives three steps, and the lines meet the legs at 13.33 and
    // 6.67, drawn as 13 and 7. A height of 5 is a single step and gets no line. A repeated corner
    // leaves the lines of the triangle unchanged.
    Paths const corner{{{0, 13}, {13, 0}, {7, 0}, {0, 7}}};
    struct {
        Path figure;
        int spacing;
        Paths lines;
    } const cases[] = {
        {{{0, 0}, {20, 0}, {0, 20}}, 5, corner},
        {{{0, 0}, {0, 20}, {20, 0}}, 5, {{{13, 0}, {0, 13}, {0, 7}, {7, 0}}}},
        {{{0, 0}, {0, 0}, {20, 0}, {0, 20}}, 5, corner},
        {{{0, 0}, {20, 0}, {0, 20}, {0, 0}}, 5, corner},
        {{{0, 0}, {20, 0}, {10, 10}, {0, 20}}, 5, corner},
        {rectangle(0, 0, 30, 10), 4, {{{30, 3}, {0, 3}, {0, 7}, {30, 7}}}},
        {{{0, 0}, {30, 0}, {35, 0}, {15, 5}}, 2, {{{28, 2}, {5, 2}, {10, 3}, {22, 3}}}},
        {{{0, 0}, {40, 0}, {32, 8}, {2, 3}}, 2, {{{38, 2}, {1, 2}, {8, 4}, {36, 4}, {34, 6}, {20, 6}}}},
        {{{0, 0}, {20, 0}, {10, 5}}, 5, {}},
        {{{0, 0}, {20, 20}, {5, 5}}, 1, {}},
    };
    // The longest edge sets the direction, so the horizontal flag must make no difference.
    for (auto const& [figure, spacing, lines] : cases)
        for (bool const horizontal : {true, false})
            EXPECT_EQ(fill_within_outline(figure, {.spacing = spacing, .horizontal = horizontal}), lines);

    canvas.clear();
    // Depth follows the edges: halfway up, the left one has (100 + 500) / 2 = 300 and the right
    // one (300 + 500) / 2 = 400.
    ZO_DCI_Point const sloping[] = {{0, 0, 100}, {20, 0, 300}, {10, 8, 500}};
    ZR_Fill_2DI_Polytriangle(canvas.renderer(), &canvas.rendition, 3, sloping, 4, 1, true);
    EXPECT_THAT(canvas.calls().at(0).points, testing::ElementsAre(ZO_Point_D(5, 4, 300), ZO_Point_D(15, 4, 400)));
}

double distance_to_segment(double x, double y, std::array<int, 2> from, std::array<int, 2> to)
{
    // Converted before subtracting, because ends near opposite int limits differ by more than an
    // int holds.
    double const dx = double(to[0]) - from[0], dy = double(to[1]) - from[1];
    // Projects the point on the line and clamps to the ends: (13, 4) against (0, 0) to (10, 0)
    // gives 1.3, cut to 1, and a distance of 5. Equal ends would divide zero by zero.
    double const t =
        from == to ? 0 : std::clamp(((x - from[0]) * dx + (y - from[1]) * dy) / (dx * dx + dy * dy), 0., 1.);
    return std::hypot(from[0] + t * dx - x, from[1] + t * dy - y);
}

// Every other segment of a path is a row; those between are connectors.
double distance_to_rows(Paths const& paths, double x, double y)
{
    // With no rows the result stays infinite, so a coverage check fails instead of passing.
    double nearest = INFINITY;
    for (Path const& path : paths)
        for (std::size_t i = 0; i + 1 < path.size(); i += 2)
            nearest = std::min(nearest, distance_to_segment(x, y, path[i], path[i + 1]));
    return nearest;
}

// The rows stay inside the figure, and every pixel well inside it lies within `gap` of one.
void expect_covers(Paths const& paths, Path const& figure, double gap)
{
    Outline polygon;
    for (auto const& [x, y] : figure)
        polygon.emplace_back(x, y, 0);
    // Five places along each row are tested. The limit of -1 leaves room for ends rounded to a
    // pixel just outside.
    for (Path const& path : paths)
        for (std::size_t i = 0; i + 1 < path.size(); i += 2)
            for (double const t : {0., 0.25, 0.5, 0.75, 1.})
                ASSERT_GE(depth_inside(polygon, std::lerp(path[i][0], path[i + 1][0], t),
                                       std::lerp(path[i][1], path[i + 1][1], t)),
                          -1);
    // Pixels no deeper than twice the gap are exempt, since rows may miss narrow tips and the
    // strip along an edge.
    for (int y = 0; y < 100; y += 3)
        for (int x = 0; x < 100; x += 2)
            ASSERT_TRUE(depth_inside(polygon, x, y) <= 2 * gap || distance_to_rows(paths, x, y) <= gap)
                << x << ' ' << y;
}

TEST_F(LineFills, RowsCoverTheFigureAndStayInsideIt)
{
    // Strip points zigzag between two sides, so depth is measured against this walk round the
    // border: the even points, then the odd ones backwards.
    Path const zigzag_outline{{3, 4}, {47, 31}, {95, 2}, {90, 55}, {52, 97}, {8, 60}};
    struct {
        Path points, outline;
    } const figures[] = {
        {{{5, 30}, {50, 2}, {97, 41}, {80, 90}, {21, 95}}, {}},
        {{{2, 3}, {96, 8}, {91, 94}, {66, 92}, {50, 35}, {31, 96}, {4, 88}}, {}},
        {{{50, 98}, {20, 3}, {98, 62}, {2, 62}, {80, 3}}, {}},
        {{{3, 4}, {8, 60}, {47, 31}, {52, 97}, {95, 2}, {90, 55}}, zigzag_outline},
    };
    double const root = std::numbers::sqrt2 / 2;
    for (auto const& [points, outline] : figures)
        for (auto const& [pattern, across_x, across_y] : {std::tuple(Face_Pattern_Solid, 0., 1.),
                                                          {Face_Pattern_Vertical, 1, 0},
                                                          {Face_Pattern_Diagonal_Down, root, root},
                                                          {Face_Pattern_Diagonal_Up, -root, root}}) {
            SCOPED_TRACE(testing::PrintToString(std::pair(pattern, points)));
            Style const style{.pattern = pattern, .spacing = 5, .strip = !outline.empty()};
            Paths const rows = pattern == Face_Pattern_Solid ? fill_within_outline(points, style) : fill(points, style);
            expect_covers(rows, style.strip ? outline : points, 2.5 + root);
            // The sum is the distance of a row end from the origin, measured across the rows, and
            // should be a multiple of 5. Rounding x and y by up to 0.5 each shifts it by at most
            // 0.71: (7, 0) on a diagonal gives 4.95.
            for (Path const& row : rows)
                for (auto const& [x, y] : row)
                    ASSERT_LE(std::abs(std::remainder(x * across_x + y * across_y, 5)), root);
        }
}

TEST_F(LineFills, QuadrilateralsAreCoveredFromAnyCornerInEitherDirection)
{
    for (Path figure : {Path{{4, 9}, {95, 2}, {80, 93}, {15, 60}}, Path{{2, 2}, {50, 40}, {98, 5}, {45, 98}},
                        Path{{2, 5}, {97, 90}, {95, 3}, {6, 96}}})
        for (int variant = 0; variant < 8; ++variant) {
            // Four turns bring back the first corner, so with the reversal halfway the eight
            // variants are each start in each direction.
            std::rotate(figure.begin(), figure.begin() + 1, figure.end());
            if (variant == 4)
                std::ranges::reverse(figure);
            SCOPED_TRACE(testing::PrintToString(figure));
            expect_covers(fill_within_outline(figure, {.spacing = 3}), figure, 3);
        }
}

TEST_F(LineFills, LinesAreSolidAndThinWhateverTheRenditionSays)
{
    canvas.rendition.set_color(green);
    canvas.rendition.set_line_pattern(3);
    canvas.rendition.set_line_weight(7);
    canvas.rendition.set_hard_clip({1, 5, 1, 5});
    fill({{0, 0}, {9, 0}, {0, 9}, {9, 9}}, {.spacing = 2, .strip = true});

    ASSERT_EQ(canvas.calls().size(), 2U);
    auto const state = [](ZO_Rendition const& rendition) {
        return std::tuple(rendition.front_color(), rendition.line().pattern, rendition.line().weight,
                          rendition.hard_clip().x1);
    };
    // The joined rows come first, with weight 1 and a clip that reaches the canvas edge at 99; the
    // outline follows with weight 0 and the caller's clip. The caller's own rendition must come
    // back unchanged.
    EXPECT_EQ(state(canvas.calls()[0].rendition), std::tuple(green, 0, 1, 99));
    EXPECT_EQ(state(canvas.calls()[1].rendition), std::tuple(green, 0, 0, 5));
    EXPECT_EQ(state(canvas.rendition), std::tuple(green, 3, 7, 5));

    canvas.configure([](ZO_Renderer_Options& options) { options.set_color_system(ZO_Color_System::Mapped); });
    canvas.rendition.set_color(green, 77);
    fill(rectangle(0, 0, 9, 9), {Face_Pattern_Grid});
    EXPECT_EQ(canvas.calls().at(0).rendition.color().front_color.index, 77);
}

TEST_F(LineFills, TheInsetIsHalfThePenAndComesBeforeRounding)
{
    // Half the spacing is taken in whole pixels, so 3 moves the edges by 1, just as 2 does.
    for (auto const& [spacing, by] : {std::pair(1, 0), {2, 1}, {3, 1}, {4, 2}}) {
        Path outline = rectangle(by, by, 20 - by, 20 - by);
        outline.push_back(outline.front());
        EXPECT_EQ(fill(rectangle(0, 0, 20, 20), {.spacing = spacing, .inset = true}).back(), outline);
    }

    // The corners move along the legs by 1 and 1 + sqrt(2).
    ZO_Point const triangle[] = {{0.4f, 0.4f, 0}, {20.4f, 0.4f, 0}, {0.4f, 20.4f, 0}};
    ZR_Fill_2D_Polygon(canvas.renderer(), &canvas.rendition, 3, triangle, 2, 1, true, true);
    // 0.4 + 1 rounds to 1, and 20.4 - 2.41 = 17.99 rounds to 18. The strip below has no inset, so
    // 20.4 simply becomes 20.
    EXPECT_EQ(drawn().back(), (Path{{1, 1}, {18, 1}, {1, 18}, {1, 1}}));
    ZR_Fill_2D_Polytriangle(canvas.renderer(), &canvas.rendition, 3, triangle, 2, 1, true);
    EXPECT_EQ(drawn().back(), (Path{{0, 0}, {20, 0}, {0, 20}, {0, 0}}));
}

TEST_F(LineFills, BadInputDrawsNothing)
{
    // Spacing and factor must each be positive: -2 times -2 is 4, so a test of the product alone
    // would let that style through.
    for (Style const& style : {Style{.spacing = 0}, Style{.spacing = INT_MIN, .inset = true},
                               Style{Face_Pattern_Dots, 2, 0}, Style{Face_Pattern_Grid, -2, -2}, Style{12}, Style{73}})
        EXPECT_EQ(fill(rectangle(0, 0, 9, 9), style), Paths{});
    EXPECT_EQ(fill({}, {.spacing = 2, .inset = true}), Paths{});

    for (float const bad : {NAN, INFINITY}) {
        ZO_Point const points[] = {{0, 0, 0}, {9, 0, 0}, {9, 9, 0}, {bad, 9, 0}};
        ZR_Fill_2D_Polygon(canvas.renderer(), &canvas.rendition, 4, points, 2, 1, true, true);
        ZR_Fill_2D_Polytriangle(canvas.renderer(), &canvas.rendition, 4, points, 2, 1, true);
        ZR_Fill_2D_Polygon(canvas.renderer(), &canvas.rendition, -4, points, 2, 1, true, true);
    }
    // No clear comes between the direct calls above, so this covers all six of them.
    EXPECT_EQ(drawn(), Paths{});
}

TEST_F(LineFills, HugeFiguresCostWhatCanBeSeenAndCoverTheWindow)
{
    for (int const far : {1'000'000'000, INT_MAX}) {
        Path const triangle{{-far, -far}, {far, -far + 7}, {50, far}};
        Path const pentagon{{-far, -far}, {far, -far}, {far, far}, {0, far / 2}, {-far, far}};
        for (Path const& figure : {triangle, rectangle(-far, -far, far, far), pentagon})
            for (int pattern = Face_Pattern_Solid; pattern <= Face_Pattern_Vertical; ++pattern) {
                SCOPED_TRACE(testing::PrintToString(std::pair(pattern, figure)));
                // The figures are up to twice INT_MAX wide, beyond the range of an int, and the
                // limits below hold the work to what the window needs.
                Paths const paths = fill(figure, {pattern, 8, 3});
                EXPECT_LT(paths.size(), 5000U);
                EXPECT_LT(paths.at(0).size(), 500U);
                // The rectangle serves as a list of the window's corners. Each must lie within
                // half the line distance plus one pixel: 8 / 2 + 1 = 5 for solid, 8 * 3 / 2 + 1 =
                // 13 for the others.
                for (auto const& [x, y] : rectangle(0, 0, 99, 99))
                    EXPECT_LE(distance_to_rows(paths, x, y), pattern == Face_Pattern_Solid ? 5 : 13);
                // The product of these does not fit an int. The paths are not checked; the call
                // only has to return.
                fill(figure, {pattern, INT_MAX, INT_MAX});
            }
    }
}

TEST_F(LineFills, LinesOutOfSightAreKeptWhileAThickPenReachesIntoIt)
{
    auto const set_thickness = [&](float thickness) {
        canvas.configure([&](ZO_Renderer_Options& options) { options.set_line_thickness(thickness); });
    };
    // Rows 30 apart, 620 to 680 pixels above the window.
    Path const above = rectangle(0, 700, 99, 790);
    // A pen of 1400 reaches 700 to each side, past the farthest row at 780, which is 681 above row
    // 99. A pen of 1 reaches none of them.
    set_thickness(1400);
    EXPECT_EQ(fill(above, {Face_Pattern_Horizontal, 30, 1}),
              (Paths{{{0, 720}, {99, 720}}, {{99, 750}, {0, 750}}, {{0, 780}, {99, 780}}}));
    set_thickness(1);
    EXPECT_EQ(fill(above, {Face_Pattern_Horizontal, 30, 1}), Paths{});

    // A pen without a usable width must not keep every row: 4e9 / 64 would be over 62 million.
    for (float const thickness : {1e30f, INFINITY, NAN}) {
        set_thickness(thickness);
        EXPECT_LT(fill(rectangle(-2'000'000'000, -2'000'000'000, 2'000'000'000, 2'000'000'000),
                       {Face_Pattern_Horizontal, 64, 1})
                      .size(),
                  5000U);
    }
}

TEST(PolygonInset, MovesEveryEdgeByTheDistance)
{
    using Polygon = std::vector<std::array<float, 2>>;
    // Either winding shrinks with a positive distance and grows with a negative one. The inner
    // corner (4, 4) of the L moves to (3, 3), away from the notch. Figures without area stay where
    // they are.
    struct {
        Polygon given;
        int distance;
        Polygon moved;
    } const cases[] = {
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1, {{1, 1}, {9, 1}, {9, 9}, {1, 9}}},
        {{{0, 10}, {10, 10}, {10, 0}, {0, 0}}, -2, {{-2, 12}, {12, 12}, {12, -2}, {-2, -2}}},
        {{{0, 0}, {5, 0}, {8, 0}, {8, 4}, {4, 4}, {4, 8}, {0, 8}},
         1,
         {{1, 1}, {5, 1}, {7, 1}, {7, 3}, {3, 3}, {3, 7}, {1, 7}}},
        {{{0, 0}, {8, 0}, {8, 8}, {8, 8}, {0, 8}, {0, 0}}, 1, {{1, 1}, {7, 1}, {7, 7}, {7, 7}, {1, 7}, {1, 7}}},
        {{{0, 0}, {8, 0}, {8, 8}, {0, 8}, {0, 8}}, 1, {{1, 1}, {7, 1}, {7, 7}, {1, 7}, {1, 7}}},
        {{{0, 0}, {8, 0}, {8, 2}, {0, 2}}, 3, {{3, 3}, {5, 2}, {5, -1}, {3, 0}}}, // the short edges limit the slide
        {{{0, 0}, {4, 4}, {8, 8}}, 1, {{0, 0}, {4, 4}, {8, 8}}},
        {{{3, 3}, {3, 3}, {3, 3}}, 1, {{3, 3}, {3, 3}, {3, 3}}},
        {{{0, 0}, {4, 4}}, 1, {{0, 0}, {4, 4}}},
    };
    for (auto const& [given, distance, moved] : cases) {
        SCOPED_TRACE(testing::PrintToString(given));
        std::vector<ZO_Point> points(given.size());
        // A constant depth of 5 goes in and is compared below, so the shift must leave z alone.
        std::ranges::transform(given, points.begin(), [](auto const& xy) { return ZO_Point(xy[0], xy[1], 5); });
        ZR_Shrink_DC_Polygon(int(points.size()), points.data(), distance);
        for (std::size_t i = 0; i < points.size(); ++i)
            EXPECT_LT((points[i] - ZO_Point(moved[i][0], moved[i][1], 5)).length(), 1e-5f) << i;
    }
}

} // namespace
