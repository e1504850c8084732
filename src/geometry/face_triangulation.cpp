/*
 * Splits a face list, a run of records that each hold a count and that many point indices, into
 * triangles reported to a callback by index. A single convex face is fanned directly; anything
 * else loses one axis and goes through the sweep. Face_List reads, checks and projects the
 * records, while Face_Output receives the finished triangles and winds them like the outer face.
 * Each projected corner carries its point index as source, which leads the output back to the
 * caller's numbering.
 */
#include <zorel/geometry/face_triangulation.h>
#include <zorel/geometry/polygon_rank.h>

#include "geometry/contours.h"
#include "geometry/convex_fan.h"
#include "geometry/sweep/sweep.h"

#include <climits>

using namespace zorel;

namespace {

using Face = std::span<int const>;

// Passed with the triangles of a convex face of four or more corners. A lone triangle and the
// output of the sweep get 0.
constexpr long fan_flags = 1;

class Face_List {
public:
    Face_List(ZO_Point const* points, int const* begin, int const* end) : points_(points), begin_(begin), end_(end) {}

    // Calls visit(Face) for the faces that can enclose an area. The list ends at a count that overruns it.
    template <class Visit> void for_each_closed(Visit visit) const
    {
        // A count may be negative here, and its magnitude is the length. The list 4 0 1 2 3 -3 4 5
        // 6 gives a face of four and then, as 3 is less than the 4 entries left, one of three. A
        // count of zero just moves on by one entry.
        for (int const* record = begin_; record < end_ && std::abs(long(*record)) < end_ - record;) {
            Face const face(record + 1, std::abs(long(*record)));
            if (encloses_area(face))
                visit(face);
            record += face.size() + 1;
        }
    }

    bool encloses_area(Face face) const
    {
        return face.size() >= 3 && std::ranges::all_of(face, [&](int i) { return i >= 0 && is_finite(points_[i]); });
    }

    // The axis of the normal's greatest magnitude.
    static int axis_along(ZO_Vector const& normal)
    {
        float const x = std::abs(normal.x), y = std::abs(normal.y), z = std::abs(normal.z);
        return z > std::max(x, y) ? 2 : x > y ? 0 : 1;
    }

    // The axis along which the face extends least, unless the face is seen edge-on from there, as a long wall on a
    // diagonal is from above.
    int axis_across(Face face) const
    {
        constexpr double edge_on_share = 1e-3;

        ZO_Point_D const origin(points_[face.front()]);
        double low[3] = {}, high[3] = {}, shadow[3] = {};
        ZO_Vector_D previous{0, 0, 0};
        for (int const index : face) {
            ZO_Vector_D const spoke = ZO_Point_D(points_[index]) - origin;
            ZO_Vector_D const triangle = ZR_Cross_Product(std::exchange(previous, spoke), spoke);
            double const offsets[] = {spoke.x, spoke.y, spoke.z}, areas[] = {triangle.x, triangle.y, triangle.z};
            for (int axis = 0; axis < 3; ++axis) {
                low[axis] = std::min(low[axis], offsets[axis]);
                high[axis] = std::max(high[axis], offsets[axis]);
                shadow[axis] += std::abs(areas[axis]);
            }
        }
        double const x = high[0] - low[0], y = high[1] - low[1], z = high[2] - low[2];
        int const thinnest = z < std::min(x, y) ? 2 : x < y ? 0 : 1;
        int const clearest = int(std::ranges::max_element(shadow) - shadow);
        // A wall with corners (0, 0, 0), (10, 10, 0), (10, 10, 3) and (0, 0, 3) is thinnest along
        // z, but its shadows are 60, 60 and 0, so x is dropped instead. If all shadows are zero,
        // the thinnest axis stands.
        return shadow[thinnest] < edge_on_share * shadow[clearest] ? clearest : thinnest;
    }

    // The kept axes follow the dropped one cyclically.
    Sweep_Point corner(int index, int dropped_axis) const
    {
        ZO_Point const& point = points_[index];
        return {
            {coordinate(point, (dropped_axis + 1) % 3), coordinate(point, (dropped_axis + 2) % 3)}, 0, index, false};
    }

    // Whether the face with the lowest corner, which cannot be a hole, runs counterclockwise.
    bool runs_counterclockwise(int dropped_axis) const
    {
        Planar_Point lowest{0, HUGE_VAL};
        bool counterclockwise = true;
        for_each_closed([&](Face face) {
            Sweep_Point const origin = corner(face.front(), dropped_axis);
            Planar_Point previous = origin, bottom = origin;
            double area = 0;
            for (int const index : face) {
                Planar_Point const point = corner(index, dropped_axis);
                // The triangles from the first corner add up to twice the signed area. The closing
                // edge ends at that corner and would add nothing.
                area += Cross_Estimate(origin, std::exchange(previous, point), origin, point).value;
                bottom = std::min(bottom, point, precedes);
            }
            // A face without area has no direction to offer. On a tie the earlier face stays.
            if (area != 0 && precedes(bottom, lowest)) {
                lowest = bottom;
                counterclockwise = area > 0;
            }
        });
        return counterclockwise;
    }

private:
    ZO_Point const* points_;
    int const* begin_;
    int const* end_;
};

class Face_Output final : public Piece_Receiver {
public:
    Face_Output(ZO_Face_Triangle_Callback callback, void* user, bool counterclockwise)
        : callback_(callback), user_(user), winding_(counterclockwise ? 1 : -1)
    {}

    void receive(std::span<Sweep_Point const> triangle) override
    {
        int const a = triangle[0].source, b = triangle[1].source, c = triangle[2].source;
        int const winding = orientation(triangle[0], triangle[1], triangle[2]);
        if (std::min({a, b, c}) < 0) // a crossing has no index
            return;
        // A triangle of zero area matches neither branch and is dropped.
        if (winding == winding_)
            callback_(user_, 0, a, b, c);
        else if (winding == -winding_)
            callback_(user_, 0, a, c, b);
    }

private:
    ZO_Face_Triangle_Callback callback_;
    void* user_;
    int winding_;
};

void sweep_faces(Face_List const& faces, int capacity, int dropped_axis, ZO_Face_Triangle_Callback callback, void* user)
try {
    // Declared first so that it outlives the triangulator and the sweep, which are built on it.
    Arena arena;
    Face_Output output(callback, user, faces.runs_counterclockwise(dropped_axis));
    Triangulator triangulator(arena, output, Straight_Corners::Kept);
    int created_count = 0;
    Sweep sweep(arena, triangulator, capacity,
                {.is_parity = true, .is_single_precision = true, .straight_corners = Straight_Corners::Kept},
                created_count);
    faces.for_each_closed([&](Face face) {
        sweep.add_contour(int(face.size()), [&](int i) { return faces.corner(face[i], dropped_axis); });
    });
    sweep.run();
} catch (Out_Of_Memory const&) { // NOLINT(bugprone-empty-catch): the triangles reported so far stand
}

} // namespace

void ZR_Triangulate_Face(ZO_Point const* points, ZO_Vector const* normal, int const* face, int const* end,
                         ZO_Face_Triangle_Callback callback, void* user)
{
    // The first count must be positive, unlike later ones. The last test keeps the length within
    // the int that becomes the sweep's capacity.
    if (face >= end || *face < 3 || *face >= end - face || end - face > INT_MAX)
        return;
    // Held until return, so the callback runs under the lock.
    Global_Lock const lock;
    Face_List const faces(points, face, end);
    Face const first(face + 1, *face);
    if (!faces.encloses_area(first))
        return;

    // Further records may be holes, which a fan would cover. A lone record of three corners ranks
    // as convex whatever its shape, so it never reaches the sweep.
    if (first.data() + first.size() == end && ZR_Rank_Polygon(points, face, end) == ZO_Polygon_Rank::Convex) {
        long const flags = first.size() > 3 ? fan_flags : 0;
        for_each_fan_triangle(*face, [&](int a, int b, int c) { callback(user, flags, first[a], first[b], first[c]); });
        return;
    }
    // Only the magnitudes of the normal count. Reversing it changes nothing, since the winding is
    // read from the corners.
    bool const has_normal = normal && *normal != ZO_Vector(0, 0, 0);
    sweep_faces(faces, int(end - face), has_normal ? Face_List::axis_along(*normal) : faces.axis_across(first),
                callback, user);
}
