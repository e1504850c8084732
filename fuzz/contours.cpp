// Triangulation, polygonization, face triangulation, ranking, the inset and the boolean operations. Contours on a small
// grid, which is rich in coincidences, must give the right areas. Any others must merely do no harm.

#include "input.h"

#include <cmath>
#include <numeric>

namespace {

using Operation = ZO_Contour_Operation;
using Rule = ZO_Contour_Fill_Rule;

constexpr int grid_size = 8;
// Each operation may square the number of points, so a chain of them can make a million triangles of 93 points.
constexpr int most_points_fed_back = 2000;
// Crossings are rounded to the precision of the points. The smallest triangle on the grid has the area 0.5.
template <class Real> constexpr double area_tolerance = std::is_same_v<Real, float> ? 1e-3 : 1e-8;

// The area of two sets in combination, measured in a way that shares nothing with the library: between the heights of
// the corners and crossings no edges cross, so the width of the area at the middle of such a band is its mean width.
class Area_Gauge {
public:
    // Collects the heights at which the outline can change: the corners of both sets and the
    // points where two edges cross. Every pair of edges is tried, also two of the same set, since
    // a contour may cross itself. A lone set is paired with an empty one, which adds nothing.
    explicit Area_Gauge(ZO_Contour_Set const& a, ZO_Contour_Set const& b = {}) : rules_{a.fill_rule(), b.fill_rule()}
    {
        add_edges(a, 0);
        add_edges(b, 1);
        for (std::size_t i = 0; i < edges_.size(); ++i)
            for (std::size_t k = 0; k < i; ++k)
                add_crossing(edges_[i], edges_[k]);
        std::ranges::sort(heights_);
    }

    // Sums the bands between neighbouring heights. These are sorted, and equal ones make an empty
    // band that is skipped. The triangle (0, 0), (4, 0), (0, 4) has one band from 0 to 4, which is
    // 2 wide at height 2, so the area is 2 * 4 = 8.
    double area(Operation operation = Operation::Unite) const
    {
        double sum = 0;
        for (std::size_t i = 1; i < heights_.size(); ++i)
            if (double const height = heights_[i] - heights_[i - 1]; height > 0)
                sum += height * width_at(heights_[i] - height / 2, operation);
        return sum;
    }

private:
    // An edge runs upwards from `low` to `high` and is never level, or x_at would divide by zero.
    // The direction keeps which way the contour went: 1 for up, -1 for down.
    struct Edge {
        double x_at(double y) const { return low.x + (high.x - low.x) * (y - low.y) / (high.y - low.y); }

        ZO_Point_D low, high;
        int direction;
        int set;
    };

    // A level edge gives its height but no Edge, as the width is measured across the others. The
    // remainder joins the last point to the first, and a contour of one point yields a height
    // alone.
    void add_edges(ZO_Contour_Set const& set, int number)
    {
        auto const point = [&](int i) { return set.points() ? ZO_Point_D(set.points()[i]) : set.points_d()[i]; };
        int first = 0;
        for (int const count : std::span(set.point_counts(), set.contour_count())) {
            for (int i = 0; i < count; ++i) {
                ZO_Point_D const from = point(first + i), to = point(first + (i + 1) % count);
                heights_.push_back(from.y);
                if (from.y != to.y)
                    edges_.push_back(from.y < to.y ? Edge{from, to, 1, number} : Edge{to, from, -1, number});
            }
            first += count;
        }
    }

    // Two edges cross if the gap between them changes sign over the heights they share. For (0,
    // 0)-(4, 4) and (4, 0)-(0, 4) it goes from -4 to 4, so they meet at 0 + 4 * -4 / -8 = 2. A gap
    // of 0 at either end needs no entry, since that end is a corner and listed already.
    void add_crossing(Edge const& a, Edge const& b)
    {
        double const low = std::max(a.low.y, b.low.y), high = std::min(a.high.y, b.high.y);
        if (low >= high)
            return;
        double const gap_below = a.x_at(low) - b.x_at(low), gap_above = a.x_at(high) - b.x_at(high);
        if (gap_below * gap_above < 0)
            heights_.push_back(low + (high - low) * gap_below / (gap_below - gap_above));
    }

    // Walks along the line at y from left to right and adds each stretch between neighbouring
    // edges that the operation keeps. Beyond the last edge the windings of closed contours are
    // back to 0, so the loop can stop one short.
    double width_at(double y, Operation operation) const
    {
        std::vector<std::pair<double, Edge const*>> crossings;
        for (Edge const& edge : edges_)
            if (edge.low.y <= y && y < edge.high.y)
                crossings.emplace_back(edge.x_at(y), &edge);
        std::sort(crossings.begin(), crossings.end());

        int windings[2] = {};
        auto const inside = [&](int set) {
            // An odd negative winding leaves -1, which still counts as odd. A winding of 2 is a
            // hole under Parity and inside under the other rules.
            return (rules_[set] == Rule::Parity ? windings[set] % 2 : windings[set]) != 0;
        };
        double width = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            windings[crossings[i].second->set] += crossings[i].second->direction;
            if (keeps(operation, inside(0), inside(1)))
                width += crossings[i + 1].first - crossings[i].first;
        }
        return width;
    }

    // The default joins the two sets, and also serves a single one, because the empty second set
    // has no inside.
    static bool keeps(Operation operation, bool in_a, bool in_b)
    {
        switch (operation) {
        case Operation::Intersect: return in_a && in_b;
        case Operation::A_Minus_B: return in_a && !in_b;
        case Operation::B_Minus_A: return in_b && !in_a;
        default: return in_a || in_b;
        }
    }

    Rule rules_[2];
    std::vector<Edge> edges_;
    std::vector<double> heights_;
};

// Receives triangles or polygons, with or without the sources of their points, and adds up their areas.
template <class Point> struct Pieces {
    static void add_polygon(int count, Point const* points, ZO_Contour_Point_Source const* sources, void* user)
    {
        auto& pieces = *static_cast<Pieces*>(user);
        for (int i = 0; i < count; ++i) {
            // A negative source marks a point that is none of the set's own, but a crossing.
            require(sources[i] < pieces.source_limit, "a source is one of the set's points, or negative");
            pieces.has_crossing |= sources[i] < 0;
        }
        add_unsourced_polygon(count, points, user);
    }

    static void add_unsourced_polygon(int count, Point const* points, void* user)
    {
        auto& pieces = *static_cast<Pieces*>(user);
        require(count >= 3 && (pieces.max < 3 || count <= pieces.max), "a piece has from 3 to `max` points");
        double twice = 0;
        for (int i = 0; i < count; ++i) {
            ZO_Point_D const from(points[i]), to(points[(i + 1) % count]);
            twice += from.x * to.y - to.x * from.y;
        }
        // Each piece counts with its absolute area, whichever way round it goes. Pieces that
        // overlap therefore add up to too much instead of cancelling out.
        pieces.area += std::abs(twice) / 2;
    }

    static void add_triangle(Point const* p1, Point const* p2, Point const* p3, ZO_Contour_Point_Source const* s1,
                             ZO_Contour_Point_Source const* s2, ZO_Contour_Point_Source const* s3, void* user)
    {
        add_polygon(3, std::array{*p1, *p2, *p3}.data(), std::array{*s1, *s2, *s3}.data(), user);
    }

    static void add_unsourced_triangle(Point const* p1, Point const* p2, Point const* p3, void* user)
    {
        add_unsourced_polygon(3, std::array{*p1, *p2, *p3}.data(), user);
    }

    int source_limit;
    int max = 0;
    double area = 0;
    bool has_crossing = false;
};

// Likewise for the triangles of faces.
struct Face_Triangles {
    static void add(void* user, long /*flags*/, long a, long b, long c)
    {
        auto& triangles = *static_cast<Face_Triangles*>(user);
        std::vector<ZO_Point> const& points = triangles.points;
        // Half the z of the cross product is the area seen along the z axis; at() throws for an
        // index that is no point's.
        triangles.area += std::abs(ZR_Cross_Product(points.at(b) - points.at(a), points.at(c) - points.at(a)).z) / 2;
    }

    std::vector<ZO_Point> points;
    double area = 0;
};

template <class Real> class Contour_Trial {
public:
    Contour_Trial(Input& input, bool on_grid) : input_(input), on_grid_(on_grid) {}

    void run()
    {
        switch (input_.below(5)) {
        case 0: return cut_into_pieces(contour_set());
        case 1: {
            ZO_Contour_Set const set = contour_set();
            return combine(set, input_.rarely() ? with_own_rule(set) : contour_set());
        }
        case 2: return normalize(contour_set());
        case 3: return rank_and_inset();
        default: return triangulate_faces();
        }
    }

private:
    using Point = ZO_Point_Of<Real>;

    template <class Result = Point> Result point()
    {
        if (!on_grid_)
            return input_.triple<Result, decltype(Result::x)>(-24, 24);
        // One number picks the cell: 19 is column 3 of row 2.
        int const cell = input_.below(grid_size * grid_size), column = cell % grid_size, row = cell / grid_size;
        return Result(column, row, 0);
    }

    ZO_Contour_Set contour_set()
    {
        // At most 3 contours of 31 points, which makes 93, or of 11 points on the grid.
        std::vector const counts = input_.array(
            input_.below(4), [&] { return on_grid_ || !input_.rarely() ? input_.below(12) : input_.below(32); });
        std::vector const points = input_.array(std::reduce(counts.begin(), counts.end()), [&] { return point(); });
        // The last argument makes the set own its arrays, which it must, as the vectors end with
        // this function. A lone contour may also go in by the constructor that takes its count
        // directly.
        ZO_Contour_Set set = counts.size() == 1 && input_.flag()
                                 ? ZO_Contour_Set(counts[0], points.data(), true)
                                 : ZO_Contour_Set(int(counts.size()), counts.data(), points.data(), true);
        // The Oriented rule is right only for contours that keep to it.
        set.set_fill_rule(Rule(on_grid_ ? input_.below(2) : input_.integer(0, 2)));
        // Seen along the z axis the grid keeps its areas, so they can still be compared with the
        // gauge's.
        if (input_.flag())
            set.force_projection(on_grid_ ? ZO_Vector{0, 0, 1} : input_.triple<ZO_Vector>(-1, 1));
        return set;
    }

    // The same points, in a copy that may fill them by another rule.
    ZO_Contour_Set with_own_rule(ZO_Contour_Set const& set)
    {
        ZO_Contour_Set copy = set;
        if (input_.flag())
            copy.set_fill_rule(Rule(on_grid_ ? input_.below(2) : input_.integer(0, 2)));
        return copy;
    }

    static void require_area(double found, double expected, char const* promise)
    {
        // An area that is not a number fails too, since the comparison is then false.
        require(std::abs(found - expected) <= area_tolerance<Real>, promise);
    }

    void cut_into_pieces(ZO_Contour_Set const& set)
    {
        // Under the Winding rule the limit is out of reach, which in effect waives the upper check
        // on the sources.
        int const source_limit = set.fill_rule() == Rule::Winding ? INT_MAX : set.point_count();
        Pieces<Point> triangles{source_limit}, polygons{source_limit, input_.integer(0, 11)};
        if (input_.flag()) {
            set.triangulate(&Pieces<Point>::add_triangle, &triangles);
            set.polygonize(&Pieces<Point>::add_polygon, &polygons, polygons.max);
        } else {
            set.triangulate(&Pieces<Point>::add_unsourced_triangle, &triangles);
            set.polygonize(&Pieces<Point>::add_unsourced_polygon, &polygons, polygons.max);
        }
        set.point_inside(point());
        if (!on_grid_)
            return;
        double const area = Area_Gauge(set).area();
        require_area(triangles.area, area, "the triangles cover the area");
        require_area(polygons.area, area, "the polygons cover the area");
    }

    void combine(ZO_Contour_Set const& a, ZO_Contour_Set const& b)
    {
        Operation const operation(input_.below(7));
        ZO_Contour_Set const result = a.process(operation, b);
        // The gauge knows no rule for the operations from Keep_Inside on, so their areas are not
        // compared.
        if (on_grid_ && operation < Operation::Keep_Inside && a.precision() == b.precision())
            require_area(Area_Gauge(result).area(), Area_Gauge(a, b).area(operation), "an operation keeps its area");
        // On the grid the gauge measures the result again and tries every pair of its edges: 2000
        // make about two million pairs.
        if (result.point_count() <= most_points_fed_back)
            cut_into_pieces(result);
    }

    void normalize(ZO_Contour_Set const& set)
    {
        ZO_Contour_Set const result = set.normalized();
        if (on_grid_)
            require_area(Area_Gauge(result).area(), Area_Gauge(set).area(), "normalizing keeps the area");
        // The rounded crossings of a result are all but on the edges that they came from.
        combine(result, set);
    }

    // Neither result is compared with anything, even on the grid.
    void rank_and_inset()
    {
        std::vector const points = input_.array(input_.count(), [&] { return point(); });
        ZR_Rank_Polygon(int(points.size()), points.data());
        std::vector polygon = input_.array(input_.count(), [&] { return point<ZO_Point>(); });
        ZR_Shrink_DC_Polygon(int(polygon.size()), polygon.data(), input_.integer(-4, 7));
    }

    void triangulate_faces()
    {
        // There is at least one point, so that each index has one to name.
        Face_Triangles triangles{input_.array(1 + input_.below(24), [&] { return point<ZO_Point>(); })};
        std::vector const counts = input_.array(1 + input_.below(3), [&] { return input_.below(12); });
        std::vector<int> faces;
        std::vector<ZO_Point> corners;
        for (int const count : counts) {
            // The list holds each count followed by its indices, so contours of 3 and 4 points
            // take 4 + 5 = 9 entries. The first count is never negative, a later one may be.
            faces.push_back(!faces.empty() && input_.flag() ? -count : count);
            for (int i = 0; i < count; ++i) {
                faces.push_back(input_.below(int(triangles.points.size())));
                corners.push_back(triangles.points[faces.back()]);
            }
        }
        // Without spare capacity, a read past the end leaves the allocation, where a memory
        // checker can notice it.
        faces.shrink_to_fit();
        ZR_Rank_Polygon(triangles.points.data(), faces.data(), faces.data() + 1 + counts[0]);

        auto const normal = on_grid_ ? ZO_Vector{0, 0, 1} : input_.triple<ZO_Vector>(-1, 1);
        ZR_Triangulate_Face(triangles.points.data(), on_grid_ || input_.flag() ? &normal : nullptr, faces.data(),
                            faces.data() + faces.size(), Face_Triangles::add, &triangles);
        if (!on_grid_ || counts[0] < 3)
            return;
        // Triangles that need a crossing are missing.
        ZO_Contour_Set const set(int(counts.size()), counts.data(), corners.data(), false);
        // The pieces of the same corners tell whether a crossing is needed. The faces' triangles
        // name given points by index and cannot have one, so the areas are compared only if none
        // turned up.
        Pieces<ZO_Point> pieces{set.point_count()};
        set.triangulate(&Pieces<ZO_Point>::add_triangle, &pieces);
        if (!pieces.has_crossing)
            require_area(triangles.area, Area_Gauge(set).area(), "the triangles cover the faces");
    }

    Input& input_;
    bool on_grid_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    // What a byte means depends on the reads before it: the first flag chooses the grid, the
    // second the precision. Adding or moving a read gives stored inputs another meaning.
    Input input(data, size);
    bool const on_grid = input.flag();
    if (input.flag())
        Contour_Trial<double>(input, on_grid).run();
    else
        Contour_Trial<float>(input, on_grid).run();
    return 0;
}
