#include "raster/lines/dash_walk.h"

#include <zorel/core/global.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zorel {

namespace {

// A pattern with more elements paints every pixel anyway. In a vast line each of them is dear, and where its dashes
// have caps, these bury the gaps much sooner.
double finest_element(Line_Reach const& reach)
{
    constexpr double most_per_pixel = 16, most_per_pixel_if_vast = 2, most_per_cap = 128;
    return reach.is_vast() ? std::max(1 / most_per_pixel_if_vast, reach.along / most_per_cap) : 1 / most_per_pixel;
}

} // namespace

Dash_Walk::Dash_Walk(Target const& target)
{
    ZO_Line_Data const& line = target.rendition->line();
    if (line.pattern == Line_Pattern_Solid)
        return;

    short const* const record =
        line.pattern == Line_Pattern_User ? line.dash_pattern->dashes : ZOREL.dash_patterns[line.pattern];
    lengths_ = {record + 2, std::size_t(record[1])};
    sum_ = std::accumulate(lengths_.begin(), lengths_.end(), 0);
    period_ = record[0] > 0 ? record[0] : sum_;
    unit_ = given_unit_ = target.options().pattern_scale() * line.pattern_scale * 0.01f;
    finest_ = finest_element(Line_Reach(target));

    bool const goes_back = std::ranges::any_of(lengths_, [](short length) { return length < 0; });
    if (goes_back || !std::isfinite(unit_) || is_too_fine())
        lengths_ = {};
    if (is_solid())
        return;
    fitted_ = line.fit_pattern;
    end_ = lengths_[0] * unit_;
}

void Dash_Walk::begin_segment(double length)
{
    if (!fitted_)
        return;
    double const periods = std::max(std::floor(length / (period_ * given_unit_) + 0.5), 1.0);
    unit_ = length / (periods * period_);
    index_ = 0;
    in_dash_ = true;
    end_ = is_too_fine() ? endless : lengths_[0] * unit_ / 2;
}

void Dash_Walk::skip(double distance)
{
    end_ = end_ < distance ? -skip_repeats(distance - end_) : end_ - distance;
    while (ends_by(0))
        advance();
}

// The stored period has the first word, even where that shifts the pattern. The true cycle keeps the rest short when
// the period is far too long.
double Dash_Walk::skip_repeats(double distance)
{
    return skip_multiples(skip_multiples(distance, period_ * unit_), cycle());
}

// With an odd number of lengths, dashes and gaps change places at every repeat.
double Dash_Walk::skip_multiples(double distance, double repeat)
{
    if (distance < repeat)
        return distance;
    if (lengths_.size() % 2 == 1 && std::fmod(distance, 2 * repeat) >= repeat)
        in_dash_ = !in_dash_;
    return std::fmod(distance, repeat);
}

bool Dash_Walk::is_too_fine() const
{
    return cycle() < finest_ * double(lengths_.size());
}

} // namespace zorel
