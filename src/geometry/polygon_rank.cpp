#include <zorel/geometry/polygon_rank.h>

#include "geometry/contours.h"

namespace {

// A convex polygon goes there and back once along each axis.
constexpr int most_reversals = 6;

// The direction in which a walk last moved along one axis.
class Heading {
public:
    // Whether the step changes it. A step that is level in this axis does not.
    template <class Real> bool is_changed_by(Real step)
    {
        int const sign = (step > 0) - (step < 0);
        bool const changes = sign != 0 && sign != sign_;
        sign_ = changes ? sign : sign_;
        return changes;
    }

private:
    int sign_ = 0;
};

template <class Real, class Point_At> ZO_Polygon_Rank rank(int count, Point_At point_at)
{
    using Wide = zorel::Wider<Real>;
    using Vector = ZO_Vector_Of<Wide>;
    constexpr Vector zero{0, 0, 0};

    if (count <= 3)
        return ZO_Polygon_Rank::Convex;
    auto const edge_to = [&](int i) {
        return ZO_Point_Of<Wide>(point_at(i)) - ZO_Point_Of<Wide>(point_at((i > 0 ? i : count) - 1));
    };
    Heading x, y, z;
    auto const reversals_by = [&](Vector const& edge) {
        return x.is_changed_by(edge.x) + y.is_changed_by(edge.y) + z.is_changed_by(edge.z);
    };

    int last = count - 1;
    while (last > 0 && edge_to(last) == zero)
        --last;
    Vector previous = edge_to(last), previous_turn = zero;
    reversals_by(previous);

    int reversals = 0;
    bool turns_both_ways = false, folds_back = false;
    for (int i = 0; i <= last; ++i) {
        Vector const edge = edge_to(i);
        if (edge == zero)
            continue;
        reversals += reversals_by(edge);
        if (reversals > most_reversals)
            return ZO_Polygon_Rank::Complex;
        if (Vector const turn = ZR_Cross_Product(previous, edge); turn == zero) {
            folds_back = folds_back || ZR_Dot_Product(previous, edge) < 0;
        } else {
            turns_both_ways = turns_both_ways || ZR_Dot_Product(turn, previous_turn) < 0;
            previous_turn = turn;
        }
        previous = edge;
    }
    // A fan to the tip of a spike would leave the polygon, unless that is all one line.
    return turns_both_ways || (folds_back && previous_turn != zero) ? ZO_Polygon_Rank::Concave
                                                                    : ZO_Polygon_Rank::Convex;
}

} // namespace

ZO_Polygon_Rank ZR_Rank_Polygon(int count, ZO_Point const* points)
{
    return rank<float>(count, [&](int i) { return points[i]; });
}

ZO_Polygon_Rank ZR_Rank_Polygon(int count, ZO_Point_D const* points)
{
    return rank<double>(count, [&](int i) { return points[i]; });
}

ZO_Polygon_Rank ZR_Rank_Polygon(ZO_Point const* points, int const* face, int const* end)
{
    int const count = face < end && face[0] < end - face ? face[0] : 0;
    return rank<float>(count, [&](int i) { return points[face[1 + i]]; });
}
