#pragma once

#include "core/points.h"
#include "raster/lines/dash_walk.h"

#include <zorel/state/clip_codes.h>

#include <optional>

// The geometry of a wide or dashed line. It is worked out in double, which holds both kinds of points exactly and keeps
// the phase of a pattern over any length that an int can hold.
namespace zorel {

// The points of a polyline, float or integer.
class Line_Path {
public:
    Line_Path(int count, ZO_Point const* points) : count_(count), floats_(points) {}
    Line_Path(int count, ZO_DCI_Point const* points) : count_(count), integers_(points) {}

    int last() const { return count_ - 1; }
    bool empty() const { return count_ <= 0; }
    ZO_Point_D operator[](int i) const
    {
        return floats_ ? point_as<double>(floats_[i]) : point_as<double>(integers_[i]);
    }

    // The first point from `i` on that the next one does not hide, or the last of all.
    int skip_coincident(int i) const
    {
        while (i < last() && (*this)[i].x == (*this)[i + 1].x && (*this)[i].y == (*this)[i + 1].y)
            ++i;
        return i;
    }

private:
    int count_;
    ZO_Point const* floats_ = nullptr;
    ZO_DCI_Point const* integers_ = nullptr;
};

// From one point of a path to the next, which must differ from it in x or y.
struct Line_Segment {
    Line_Segment(Line_Path const& path, int index) : index(index), from(path[index]), to(path[index + 1])
    {
        ZO_Vector_D const span = to - from;
        length = std::sqrt(span.x * span.x + span.y * span.y);
        direction = {span.x / length, span.y / length, span.z / length};
    }

    bool is_finite() const { return zorel::is_finite(from) && zorel::is_finite(to); }

    int index;
    ZO_Point_D from, to;
    double length;         // in x and y
    ZO_Vector_D direction; // the change over one pixel of that length
};

// The part of a segment that is walked. Distances are measured from its origin.
struct Line_Stretch {
    ZO_Point_D origin, end;
    double skipped;   // from the segment's start to the origin
    double length;    // to the stretch's end
    double remaining; // to the segment's end, which may lie farther
    double horizon;   // a dash that starts farther off adds nothing to the picture
};

// Where the centre of a line must pass for anything of it to show: the hard clip rectangle and a margin around it.
class Line_View {
public:
    // The target's hard clip is not empty. The margin may be infinite.
    Line_View(Target const& target, double margin)
        : clip_(target.rendition->hard_clip()), reach_(target), x0_(clip_.x0 - margin), x1_(clip_.x1 + margin),
          y0_(clip_.y0 - margin), y1_(clip_.y1 + margin)
    {}

    bool contains(ZO_Point_D const& point) const { return is_finite(point) && code(point) == 0; }
    // Whether all the points lie beyond one edge.
    bool misses(ZO_Point_D const& a, ZO_Point_D const& b) const { return code(a) & code(b); }
    bool misses(Line_Path const& path) const;
    // Whether a line that has come through these two points has left for good.
    bool is_left_behind(ZO_Point_D const& a, ZO_Point_D const& b, ZO_Vector_D const& direction) const;

    // The part of a segment that may show, if any. The walk, which stands at the segment's start, is taken to its
    // origin.
    std::optional<Line_Stretch> approach(Line_Segment const& segment, Dash_Walk& dashes) const;

private:
    // How far it is from a point on the segment's line to where the segment has passed the edges that it starts behind.
    double entry_from(ZO_Point_D const& point, Line_Segment const& segment) const;

    int code(ZO_Point_D const& point) const
    {
        return (point.x < x0_) * Clip_Left | (point.x > x1_) * Clip_Right | (point.y < y0_) * Clip_Bottom |
               (point.y > y1_) * Clip_Top;
    }

    ZO_Int_Rectangle clip_;
    Line_Reach reach_;
    double x0_, x1_, y0_, y1_;
};

} // namespace zorel
