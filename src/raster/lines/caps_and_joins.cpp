/*
 * Draws the caps at the ends of wide lines and the joins at their vertices as small polygons. Both
 * entry points fill a Fan in rim order: one outer radius, then whatever the style puts between,
 * then the other radius. Only then is the fan drawn, which fills it and, unless the rendition
 * forbids it, outlines its rim. Directions are used as unit vectors, scaled by half the width.
 */
#include <zorel/raster/caps_and_joins.h>

#include "core/rounding.h"
#include "raster/lines/inks.h"
#include "raster/polygons/pieces.h"

#include <algorithm>
#include <array>
#include <numbers>

using namespace zorel;

namespace {

constexpr float half_turn = std::numbers::pi_v<float>;

// How many straight pieces stand for half a circle.
constexpr int fewest_cap_steps = 2, fewest_join_steps = 4, most_steps = 36;

ZO_Vector in_plane(float const* direction)
{
    return {direction[0], direction[1], 0};
}

// A quarter turn clockwise where y points up: (1, 0) gives (0, -1).
ZO_Vector right_of(ZO_Vector const& direction)
{
    return {direction.y, -direction.x, 0};
}

// A polygon whose first point is a centre, and whose other points are a rim around that.
class Fan {
public:
    explicit Fan(ZO_Point const& center) { points_[0] = center; }

    void add(ZO_Vector const& offset)
    {
        points_[count_++] = {points_[0].x + offset.x, points_[0].y + offset.y, points_[0].z};
    }

    // The points between the steps of an arc that sets out from `first` towards `second`, two perpendicular radii.
    void add_arc(ZO_Vector const& first, ZO_Vector const& second, float step, int steps)
    {
        // Starts one step in and stops one short, as the callers add the radii at both sides
        // themselves. Four steps give three points, and one step gives none.
        float angle = 0;
        for (int i = 1; i < steps; ++i) {
            angle += step;
            add(first * std::cos(angle) + second * std::sin(angle));
        }
    }

    void draw(Target const& target, ZO_RGB32 const* color) const
    {
        {
            Stroke_Piece_Scope const piece(target.rendition, std::span<ZO_Point const>(points_.data(), count_));
            target.call(ZO_Slot::draw_2d_polygon, count_, points_.data(), color);
        }
        // Without the centre, the outline stays open where the cap or join meets the line.
        if (!target.rendition->line().no_outline)
            draw_outline(target, count_ - 1, &points_[1], color);
    }

private:
    // Holds the fullest fan: the centre, a radius at either side and the 35 points between 36
    // steps make 38.
    std::array<ZO_Point, most_steps + 2> points_;
    int count_ = 1;
};

// The wedge between the outer edges of two segments, measured from their vertex.
struct Wedge {
    ZO_Vector incoming, outgoing;
    ZO_Vector first, last; // where the one edge ends and the other begins
    float angle;
    float half_width;
};

void add_mitre(Fan& fan, Wedge const& wedge, ZO_Line_Data const& line)
{
    if (wedge.angle > half_turn - line.mitre_angle_limit)
        return;
    // In float a half turn is a little more than pi.
    float const cosine = std::abs(std::cos(wedge.angle / 2));
    float const sine = std::sin(wedge.angle / 2);
    float const limit = line.mitre_length_limit;
    if (0.5f / cosine < limit) {
        // The outer edges meet at half the width times the tangent of half the turn, measured from
        // the end of the first edge. In a right-angled turn the tangent is 1, so a half width of 3
        // puts the tip 3 further along `incoming`.
        fan.add(wedge.first + wedge.incoming * std::abs(wedge.half_width * sine / cosine));
    } else if (0.5f * cosine < limit) {
        float const reach = std::abs(2 * limit * wedge.half_width / sine);
        fan.add(wedge.first + wedge.incoming * reach);
        fan.add(wedge.last - wedge.outgoing * reach);
    }
}

void add_rounding(Fan& fan, Wedge const& wedge)
{
    // A half width of 4 gives 8 steps of 22.5 degrees. A turn of 100 degrees holds 4 whole steps,
    // so 3 points are added, and the last side of the rim spans the remaining 32.5 degrees.
    int const steps = std::clamp(truncate(4 * std::sqrt(wedge.half_width)), fewest_join_steps, most_steps);
    float const step = half_turn / float(steps);
    fan.add_arc(wedge.first, wedge.incoming * wedge.half_width, step, std::min(truncate(wedge.angle / step), steps));
}

void add_tip(Fan& fan, Wedge const& wedge)
{
    // For unit directions this points outward along the middle of the wedge. It is zero where the
    // line runs straight on, and then there is no tip.
    ZO_Vector const outward = wedge.incoming - wedge.outgoing;
    if (float const length = outward.length(); length > 0)
        fan.add(outward * (wedge.half_width / length));
}

} // namespace

void ZR_Draw_2D_Line_Cap(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int const* cap,
                         ZO_Point const* end, float const* direction, float half_width, ZO_RGB32 const* color)
{
    if (*cap == Cap_Butt)
        return;
    // The direction leads from the end into the line, so outward is against it.
    ZO_Vector const outward = in_plane(direction) * -half_width;
    ZO_Vector const side = right_of(in_plane(direction)) * half_width;

    Fan fan(*end);
    fan.add(side);
    if (*cap == Cap_Square) {
        fan.add(side + outward);
        fan.add(outward - side);
    } else if (*cap == Cap_Round) {
        // A half width of 9 gives 6 steps of 30 degrees.
        int const steps = std::clamp(round_half_up(2 * std::sqrt(std::abs(half_width))), fewest_cap_steps, most_steps);
        fan.add_arc(side, outward, half_turn / float(steps), steps);
    } else {
        fan.add(outward);
    }
    fan.add(-side);
    fan.draw({renderer, rendition}, color);
}

void ZR_Draw_2D_Line_Join(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int const* join,
                          ZO_Point const* vertex, float const* incoming, float turn, float const* outgoing,
                          float half_width, ZO_RGB32 const* color)
{
    if (*join == Join_None)
        return;
    // A positive turn goes left and has its outer side on the right; a negative one swaps the
    // sides.
    float const outer_side = turn < 0 ? -half_width : half_width;
    Wedge const wedge{.incoming = in_plane(incoming),
                      .outgoing = in_plane(outgoing),
                      .first = right_of(in_plane(incoming)) * outer_side,
                      .last = right_of(in_plane(outgoing)) * outer_side,
                      .angle = std::abs(turn),
                      .half_width = half_width};

    Fan fan(*vertex);
    fan.add(wedge.first);
    if (*join == Join_Mitre)
        add_mitre(fan, wedge, rendition->line());
    else if (*join == Join_Round)
        add_rounding(fan, wedge);
    else if (*join != Join_Bevel)
        add_tip(fan, wedge);
    fan.add(wedge.last);
    fan.draw({renderer, rendition}, color);
}
