#pragma once

#include "raster/lines/line_reach.h"

#include <limits>
#include <span>

namespace zorel {

// Steps through the dashes and gaps of a line pattern, its elements, along one segment after another.
//
//     start of the segment      end()
//             |                   |
//       ======|====     ==========|     ======
//                       |- size() |
//
// Distances are in pixels from the start of the current segment. A solid line is one dash without an end, and so is a
// line whose pattern could not be walked, or is too fine to be seen.
class Dash_Walk {
public:
    // Stands in the first dash. The target's dash record must outlive the walk.
    explicit Dash_Walk(Target const& target);

    bool is_solid() const { return lengths_.empty(); }
    bool starts_with_dot() const { return !is_solid() && lengths_[0] == 0; }

    // A fitted pattern starts again, in the middle of its first dash. Any other goes on where it stood.
    void begin_segment(double length);
    // Moves the start of the segment ahead, to its end for instance, and stands in the element that goes on from there.
    void skip(double distance);

    bool is_unbroken() const { return end_ == endless; }
    bool in_dash() const { return in_dash_; }
    double end() const { return end_; }
    double size() const { return is_unbroken() ? endless : lengths_[index_] * unit_; }
    // How much of the current element lies before a distance.
    double size_before(double distance) const { return is_unbroken() ? distance : distance - (end_ - size()); }
    bool ends_by(double distance) const { return end_ <= distance + rounding_allowance; }
    // The distance after which the lengths repeat.
    double cycle() const { return sum_ * unit_; }

    void advance()
    {
        in_dash_ = !in_dash_;
        index_ = index_ + 1 < lengths_.size() ? index_ + 1 : 0;
        end_ += size();
    }

    // Moves the start of the segment ahead by as many whole repeats as fit into a distance, and returns the rest.
    double skip_repeats(double distance);

private:
    static constexpr double endless = std::numeric_limits<double>::infinity();
    // Lets an element end at a vertex where, but for rounding, it does.
    static constexpr double rounding_allowance = 1e-6;

    bool is_too_fine() const;
    double skip_multiples(double distance, double repeat);

    std::span<short const> lengths_;
    double sum_ = 0;    // of the lengths
    double period_ = 0; // as the record has it, which need not be the sum
    double given_unit_ = 0;
    double unit_ = 0;
    double finest_ = 0; // the least average size of the elements that can be seen
    bool fitted_ = false;

    std::size_t index_ = 0;
    bool in_dash_ = true;
    double end_ = endless;
};

} // namespace zorel
