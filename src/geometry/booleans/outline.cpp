/*
 * Turns the contours of both operands into one flat array of linked vertices in the projection
 * plane, those of A before those of B. `read_outline` makes sure that an int can number the
 * points, then a `Reader` appends contour after contour. `add_vertices` links each vertex to its
 * neighbours in the array, and `join_ends` afterwards corrects the two ends, which either meet or
 * stop there. Rings left with too few corners are taken back, and polylines that shrink to one
 * point move to `lone_points`.
 */
#include "geometry/booleans/outline.h"

#include "geometry/booleans/selection.h"

#include <climits>

namespace zorel::booleans {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

struct Box {
    void include(Planar_Point point)
    {
        // The stored bound is the first argument, so a NaN coordinate compares false and leaves it
        // as it was.
        low = {std::min(low.u, point.u), std::min(low.v, point.v)};
        high = {std::max(high.u, point.u), std::max(high.v, point.v)};
    }

    // A bit for each side that the point lies beyond.
    unsigned outcode(Planar_Point point) const
    {
        return (point.u < low.u ? 1U : 0U) | (point.u > high.u ? 2U : 0U) | (point.v < low.v ? 4U : 0U) |
               (point.v > high.v ? 8U : 0U);
    }

    // Empty at first: every finite point lies beyond all four sides, with outcode 15. Against an
    // operand without points, a ring of finite points thus keeps at most its first and last
    // corner, and `add_rings` drops it.
    Planar_Point low{infinity, infinity};
    Planar_Point high{-infinity, -infinity};
};

constexpr Box everywhere{{-infinity, -infinity}, {infinity, infinity}};

template <class Real> class Reader {
public:
    Reader(Contour_Projection projection, std::size_t point_count) : projection_(projection)
    {
        outline_.vertices.reserve(point_count);
    }

    Outline read(Contours<Real> const& a, Contours<Real> const& b, Selection const& selection) &&
    {
        add_rings(a, selection.is_confined(0) ? bounds_of(b) : everywhere);
        // `operand_of` compares with this index, so it is taken after the last vertex of A and
        // before the first of B.
        outline_.first_of_b = size();
        if (selection.is_open())
            b.for_each([&](Contour<Real> contour) { add_open_contour(contour); });
        else
            add_rings(b, selection.is_confined(1) ? bounds_of(a) : everywhere);
        return std::move(outline_);
    }

private:
    int size() const { return int(outline_.vertices.size()); }
    Planar_Point at(ZO_Point_Of<Real> const& point) const { return projection_.position_of(point); }

    Box bounds_of(Contours<Real> const& contours) const
    {
        Box box;
        contours.for_each([&](Contour<Real> contour) {
            for (auto const& point : contour)
                box.include(at(point));
        });
        return box;
    }

    Contour<Real> without_repeated_start(Contour<Real> contour) const
    {
        // Positions are compared in the plane, so points that differ only in depth count as
        // repeated. Dropping one can bring up another, hence the loop.
        while (contour.size() > 2 && at(contour.front()) == at(contour.back()))
            contour = contour.subspan(1);
        return contour;
    }

    // Cuts the corners that lie, with both their neighbours, beyond one side of the window. No winding changes inside
    // it, and a large region that clips a small figure shrinks to the few edges that come near.
    void add_vertices(Contour<Real> contour, Box const& window)
    {
        Array<Vertex>& vertices = outline_.vertices;
        // The outcode of the last corner that was not cut. Zero at first, so the first corner
        // always stays.
        unsigned beyond_kept = 0;
        int const first = size();
        for (std::size_t i = 0; i < contour.size(); ++i) {
            Corner const corner{at(contour[i]), projection_.depth_of(contour[i])};
            unsigned const beyond = window.outcode(corner.at);
            // Measured from the last kept corner, so the segment that replaces the cut ones lies
            // beyond one side as a whole. With a window from u = 0 to 10 and corners at u = 12,
            // 15, 20 and 5 on level heights inside it, 15 is cut, but 20 stays because 5 is not
            // beyond that side.
            unsigned const shared = beyond & beyond_kept;
            if (shared != 0 && i + 1 < contour.size() && (shared & window.outcode(at(contour[i + 1]))) != 0)
                continue;
            // `size()` is still the index of the new vertex here, so its links lead one back and
            // one ahead. Of successive corners at one position, the first gives the depth.
            if (size() == first || corner.at != vertices.back().at)
                vertices.push_back({corner, size() - 1, size() + 1});
            beyond_kept = beyond;
        }
    }

    void join_ends(int first, bool closed)
    {
        outline_.vertices[first].previous = closed ? size() - 1 : none;
        outline_.vertices.back().next = closed ? first : none;
    }

    void add_rings(Contours<Real> const& contours, Box const& window)
    {
        contours.for_each_closed([&](Contour<Real> contour) {
            int const first = size();
            add_vertices(without_repeated_start(contour), window);
            if (size() - first < 3)
                outline_.vertices.resize(first);
            else
                join_ends(first, true);
        });
    }

    // A point that is not finite takes only its own two segments with it.
    void add_open_contour(Contour<Real> contour)
    {
        for (auto first = contour.begin(); first != contour.end();) {
            auto const end = std::find_if_not(first, contour.end(), [](auto const& point) { return is_finite(point); });
            Contour<Real> const run(first, end);
            // A run of one point has lost its segments to points that are not finite, and counts
            // only if it is the whole contour.
            if (run.size() > 1 || run.size() == contour.size())
                add_polyline(run);
            first = end == contour.end() ? end : end + 1;
        }
    }

    void add_polyline(Contour<Real> polyline)
    {
        // Compared in space: a polyline that comes back to its start at another depth stays open.
        bool const closed = polyline.front() == polyline.back();
        int const first = size();
        add_vertices(closed ? without_repeated_start(polyline) : polyline, everywhere);
        if (size() - first > 1) {
            join_ends(first, closed);
            return;
        }
        // The first point of a run is never cut or merged, so exactly one vertex is left to move.
        outline_.lone_points.push_back(outline_.vertices.back());
        outline_.vertices.pop_back();
    }

    Contour_Projection projection_;
    Outline outline_;
};

} // namespace

template <class Real>
Outline read_outline(Contours<Real> const& a, Contours<Real> const& b, Contour_Projection projection,
                     Selection const& selection)
{
    std::size_t point_count = 0;
    for (auto const counts : {a.counts, b.counts})
        for (int const count : counts)
            point_count += count;
    // No point gives more than one vertex, so this bounds every index. `Booleans::run` turns the
    // exception into null.
    if (point_count > INT_MAX)
        throw Out_Of_Memory{};
    return Reader<Real>(projection, point_count).read(a, b, selection);
}

template Outline read_outline(Contours<float> const&, Contours<float> const&, Contour_Projection, Selection const&);
template Outline read_outline(Contours<double> const&, Contours<double> const&, Contour_Projection, Selection const&);

} // namespace zorel::booleans
