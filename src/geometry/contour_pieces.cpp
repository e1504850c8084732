// Triangulation and polygonization of contour sets. The first is the second with a limit of 3 points.
#include <zorel/geometry/contour_set.h>
#include <zorel/geometry/polygon_rank.h>

#include "geometry/contour_projection.h"
#include "geometry/convex_fan.h"
#include "geometry/sweep/piece_cutter.h"
#include "geometry/sweep/sweep.h"

#include <array>
#include <numeric>
#include <optional>

using namespace zorel;

namespace {

using Source = ZO_Contour_Point_Source;

// Takes the place of a limit below 3, which no polygon could meet: a max of 0 gives pieces of up
// to this many points.
constexpr int default_max_points = 65'535;

// For a sweep that is run only to learn the winding numbers.
class Idle_Filler final : public Monotone_Filler {
public:
    // close() does nothing, so a sweep with this filler reports no piece and leaves only its
    // findings about the winding.
    explicit Idle_Filler(Arena& arena) : Monotone_Filler(arena) {}
    void close(ZO_Contour_Link*, Sweep_Point const&) override {}
};

// Some or all of the contours of a set, in the set's kept axes.
template <class Real> struct Projected_Contours {
    // The same view of a single contour, whose count is held by the caller.
    Projected_Contours only(Contour<Real> contour, int const& count) const
    {
        // The span refers to the caller's count, which must therefore outlive the view. set_points
        // stays that of the whole set, so a contour keeps its source numbers when it is swept
        // alone.
        return {{{&count, 1}, contour.data()}, set_points, projection};
    }

    // Gives whether the contours wind once about all of their area.
    bool sweep(Arena& arena, Monotone_Filler& filler, bool is_parity, int& created_count) const
    {
        // The total includes the points of contours that for_each_closed leaves out below, so it
        // can exceed the number that is added.
        Sweep sweep(arena, filler, std::reduce(contours.counts.begin(), contours.counts.end()),
                    {is_parity, std::is_same_v<Real, float>, Straight_Corners::Dropped}, created_count);
        contours.for_each_closed([&](Contour<Real> contour) {
            sweep.add_contour(int(contour.size()), [&](int i) {
                ZO_Point_Of<Real> const& point = contour[i];
                // The source is the point's place in the whole set's array: in a contour that
                // follows a square, the second point has source 5.
                return Sweep_Point{projection.position_of(point), projection.depth_of(point), int(&point - set_points),
                                   false};
            });
        });
        sweep.run();
        return sweep.winds_once();
    }

    bool winds_once() const
    {
        Arena arena;
        Idle_Filler filler(arena);
        // A counter of its own, so that this trial leaves an output's created_count_ as it was.
        int created_count = 0;
        return sweep(arena, filler, false, created_count);
    }

    // Whether every contour bounds an area of its own, all running the same way.
    bool are_separate_boundaries() const
    {
        bool separate = true;
        std::optional<ZO_Vector_D> first_normal;
        contours.for_each_closed([&](Contour<Real> contour) {
            ZO_Vector_D const normal = newell_normal(contour);
            // The first contour is measured against itself, which still turns away one whose
            // normal is zero. A hole that runs against its outline gives a negative product, and
            // from then on no further contour is swept.
            first_normal = first_normal.value_or(normal);
            int const count = int(contour.size());
            separate = separate && ZR_Dot_Product(normal, *first_normal) > 0 && only(contour, count).winds_once();
        });
        // Contours that pass singly can still overlap. Where two that run the same way do, the
        // winding is 2, and only a sweep of all of them together shows it.
        return separate && winds_once();
    }

    Contours<Real> contours;
    ZO_Point_Of<Real> const* set_points; // what the sources count from
    Contour_Projection projection;
};

// The client's end of a run.
template <class Real> class Piece_Output final : Piece_Receiver {
public:
    using Point = ZO_Point_Of<Real>;

    Piece_Output(ZO_Sourced_Polygon_Callback<Point> polygon_callback, void* user_data, int max_points)
        : polygon_callback_(polygon_callback), user_data_(user_data),
          max_points_(max_points < 3 ? default_max_points : max_points)
    {}

    // False, with nothing reported, when the contour needs the sweep.
    bool report_convex(Contour<Real> contour, int first_source) const
    {
        int const count = int(contour.size());
        // Under a limit above 3, a contour with too many points is left to the sweep. Under a
        // limit of 3, a convex contour of any size is taken, because the fan below can divide it.
        if ((max_points_ > 3 && count > max_points_) ||
            ZR_Rank_Polygon(count, contour.data()) != ZO_Polygon_Rank::Convex)
            return false;
        // After the test above this fails only under a limit of 3, so the fan may give out
        // triangles at once. Six points make 0 1 5, 1 2 5, 5 2 4 and 2 3 4.
        if (!report_whole(contour, first_source))
            for_each_fan_triangle(count, [&](int a, int b, int c) {
                Point const points[] = {contour[a], contour[b], contour[c]};
                Source const sources[] = {Source(first_source + a), Source(first_source + b), Source(first_source + c)};
                polygon_callback_(3, points, sources, user_data_);
            });
        return true;
    }

    void report_separately(Projected_Contours<Real> const& all)
    {
        all.contours.for_each_closed([&](Contour<Real> contour) {
            int const count = int(contour.size()), first_source = int(contour.data() - all.set_points);
            // A contour within the limit goes out as it is, convex or not, since it is known to
            // bound an area of its own. One that must be swept winds once, so parity finds its
            // whole area.
            if (!report_whole(contour, first_source) && !report_convex(contour, first_source))
                report_swept(all.only(contour, count), true);
        });
    }

    void report_swept(Projected_Contours<Real> const& contours, bool is_parity)
    {
        // Set before the sweep starts, because receive() needs it to turn pieces back into points.
        // It points into the argument, which must last until the sweep has ended.
        projection_ = &contours.projection;
        Arena arena;
        Triangulator triangulator(arena, *this, Straight_Corners::Dropped);
        Piece_Cutter cutter(arena, *this, max_points_);
        contours.sweep(arena, max_points_ == 3 ? static_cast<Monotone_Filler&>(triangulator) : cutter, is_parity,
                       created_count_);
    }

private:
    bool report_whole(Contour<Real> contour, int first_source) const
    {
        int const count = int(contour.size());
        if (count > max_points_)
            return false;
        Scratch<Source> sources(count);
        if (!sources)
            throw Out_Of_Memory{};
        for (int i = 0; i < count; ++i)
            sources[i] = Source(first_source + i);
        // The points come straight from the set's array, while the sources last only until this
        // method returns, so a callback has to copy those that it wants to keep.
        polygon_callback_(count, contour.data(), sources.data(), user_data_);
        return true;
    }

    // Gets pieces in the projected axes. One within the limit goes to the client; a larger one is
    // divided, and its parts come back through here. Since max_points_ is at least 3, a triangle
    // ends the recursion.
    void receive(std::span<Sweep_Point const> piece) override
    {
        int const count = int(piece.size());
        Scratch<Point> piece_points(count);
        Scratch<Source> piece_sources(count);
        if (!piece_points || !piece_sources)
            throw Out_Of_Memory{};
        for (int i = 0; i < count; ++i) {
            piece_points[i] = projection_->point_of<Real>(piece[i], piece[i].depth);
            piece_sources[i] = Source(piece[i].source);
        }
        if (count <= max_points_)
            polygon_callback_(count, piece_points.data(), piece_sources.data(), user_data_);
        else if (ZR_Rank_Polygon(count, piece_points.data()) == ZO_Polygon_Rank::Convex)
            for_each_fan_triangle(count, [&](int a, int b, int c) {
                receive(std::array{piece[a], piece[b], piece[c]});
            });
        else
            triangulate(piece);
    }

    // Where rounded crossings have made the piece cross itself, this creates further points.
    void triangulate(std::span<Sweep_Point const> piece)
    {
        int const count = int(piece.size());
        // A separate arena and triangulator, because the sweep that delivered the piece may still
        // be at work with its own.
        Arena arena;
        Triangulator triangulator(arena, *this, Straight_Corners::Dropped);
        Sweep sweep(arena, triangulator, count, {true, std::is_same_v<Real, float>, Straight_Corners::Dropped},
                    created_count_);
        // The piece already lies in the projected axes and carries its depths and sources, so it
        // goes in unchanged, and projection_ still fits what comes out.
        sweep.add_contour(count, [&](int i) { return piece[i]; });
        sweep.run();
    }

    ZO_Sourced_Polygon_Callback<Point> polygon_callback_;
    void* user_data_;
    int max_points_;
    // Passed to each sweep of this output, nested ones included, instead of starting at 0 for
    // every contour.
    int created_count_ = 0;
    Contour_Projection const* projection_ = nullptr; // of the sweep that is running
};

// Lets a callback of one of the three other kinds stand in for a ZO_Sourced_Polygon_Callback.
template <class Point, class Callback> struct Adapter {
    // Static, so that it converts to a plain function pointer; the adapter itself travels as the
    // user pointer. The triangle branches ignore the count, which works because triangulate() asks
    // for a limit of 3.
    static void receive(int count, Point const* points, Source const* sources, void* adapter)
    {
        auto const [callback, user] = *static_cast<Adapter const*>(adapter);
        if constexpr (std::is_same_v<Callback, ZO_Polygon_Callback<Point>>)
            callback(count, points, user);
        else if constexpr (std::is_same_v<Callback, ZO_Triangle_Callback<Point>>)
            callback(points, points + 1, points + 2, user);
        else
            callback(points, points + 1, points + 2, sources, sources + 1, sources + 2, user);
    }

    Callback callback;
    void* user;
};

} // namespace

// Tries the cheaper ways first: a lone convex contour needs neither axes nor a sweep. The winding
// rule goes through a united set, and the rest is swept, whole or contour by contour.
template <class Real>
void ZO_Contour_Set_Data::report_pieces(ZO_Point_Of<Real> const* set_points,
                                        ZO_Sourced_Polygon_Callback<ZO_Point_Of<Real>> callback, void* user,
                                        int max) const
try {
    // The pointer is null when the set holds the other precision, so a ZO_Point callback gets
    // nothing from a set of ZO_Point_D.
    if (!set_points || point_count == 0)
        return;
    Piece_Output<Real> output(callback, user, max);
    // The span is one real contour only when contour_count is 1. If that contour has fewer than 3
    // points, or one that is not finite, the run ends with nothing reported.
    if (Contour<Real> const all(set_points, point_count);
        contour_count == 1 && (!encloses_area(all) || output.report_convex(all, 0)))
        return;

    if (fill_rule == ZO_Contour_Fill_Rule::Winding) {
        // The united set reports for itself, so the sources count from its points, not from this
        // set's. Without one, nothing is reported.
        if (ZO_Contour_Set_Data const* const set = normalized_set())
            set->polygonize(callback, user, max);
        return;
    }

    Projected_Contours<Real> const contours{
        {std::span(point_counts, contour_count), set_points}, set_points, Contour_Projection(projected_workspace())};
    bool const is_parity = fill_rule == ZO_Contour_Fill_Rule::Parity;
    // The test can cost a sweep for each contour and one for all together, so parity skips it. In
    // return, contours within the limit go out uncut.
    if (!is_parity && contours.are_separate_boundaries())
        output.report_separately(contours);
    else
        output.report_swept(contours, is_parity);
} catch (Out_Of_Memory const&) { // NOLINT(bugprone-empty-catch): the pieces reported so far stand
}

// Null when memory has run out.
ZO_Contour_Set_Data const* ZO_Contour_Set_Data::normalized_set() const
{
    // Made at first use and kept until the fill rule or the projection changes. After a failure it
    // is still null, and the next call tries again.
    if (!normalized) {
        normalized = process(ZO_Contour_Operation::Unite, nullptr);
        // Its contours are free of overlaps only in the axes that they were made in.
        if (normalized) {
            // With its axes filled in, the united set does not choose others in its own
            // projected_workspace().
            normalized->workspace.first_axis = projected_workspace().first_axis;
            normalized->workspace.sweep_axis = projected_workspace().sweep_axis;
        }
    }
    return normalized.get();
}

void ZO_Contour_Set_Data::triangulate(ZO_Triangle_Callback<ZO_Point> callback, void* user) const
{
    // The adapter may live on the stack because the pieces are reported before polygonize returns.
    // The type of the callback selects the branch in Adapter::receive.
    Adapter<ZO_Point, decltype(callback)> adapter{callback, user};
    polygonize(adapter.receive, &adapter, 3);
}

void ZO_Contour_Set_Data::triangulate(ZO_Triangle_Callback<ZO_Point_D> callback, void* user) const
{
    Adapter<ZO_Point_D, decltype(callback)> adapter{callback, user};
    polygonize(adapter.receive, &adapter, 3);
}

void ZO_Contour_Set_Data::triangulate(ZO_Sourced_Triangle_Callback<ZO_Point> callback, void* user) const
{
    Adapter<ZO_Point, decltype(callback)> adapter{callback, user};
    polygonize(adapter.receive, &adapter, 3);
}

void ZO_Contour_Set_Data::triangulate(ZO_Sourced_Triangle_Callback<ZO_Point_D> callback, void* user) const
{
    Adapter<ZO_Point_D, decltype(callback)> adapter{callback, user};
    polygonize(adapter.receive, &adapter, 3);
}

void ZO_Contour_Set_Data::polygonize(ZO_Polygon_Callback<ZO_Point> callback, void* user, int max) const
{
    Adapter<ZO_Point, decltype(callback)> adapter{callback, user};
    polygonize(adapter.receive, &adapter, max);
}

void ZO_Contour_Set_Data::polygonize(ZO_Polygon_Callback<ZO_Point_D> callback, void* user, int max) const
{
    Adapter<ZO_Point_D, decltype(callback)> adapter{callback, user};
    polygonize(adapter.receive, &adapter, max);
}

void ZO_Contour_Set_Data::polygonize(ZO_Sourced_Polygon_Callback<ZO_Point> callback, void* user, int max) const
{
    report_pieces(points, callback, user, max);
}

void ZO_Contour_Set_Data::polygonize(ZO_Sourced_Polygon_Callback<ZO_Point_D> callback, void* user, int max) const
{
    report_pieces(points_d, callback, user, max);
}
