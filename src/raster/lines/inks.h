#pragma once

#include "raster/families.h"
#include "raster/lines/line_view.h"

#include <array>
#include <optional>

// How the pieces of a wide or dashed line are coloured, and which actions they go to.
namespace zorel {

// All that tells the generators of the DC and DCI stages from those of the 2D and 2DI stages.
struct Stroke_Rules {
    // Pixels around the hard clip rectangle, beyond which pieces are left out.
    double margin;
    // The pieces of a thin line go to the DC actions, which do not clip, rather than to the 2D actions.
    bool lies_inside;
    // Alpha changes along a segment like the other channels, rather than at its end.
    bool blends_alpha;
    // The normal at the end of a segment is given length 1, like those before it.
    bool normalizes_end_normal;
    // The round dots of a plain line are given the front colour, rather than none.
    bool colors_plain_discs;
};

// Across a wide line, as seen by someone who travels along it.
struct Line_Edge {
    ZO_Point left, center, right;
};

// The one colour of a cap, a join or a dot. None stands for the rendition's.
using Spot_Color = std::optional<ZO_RGB32>;

inline ZO_RGB32 const* or_null(Spot_Color const& color)
{
    return color ? &*color : nullptr;
}

inline void draw_outline(Target const& target, int count, ZO_Point const* points, ZO_RGB32 const* color)
{
    if (color)
        target.call(ZO_Slot::draw_2d_colorized_polyline, count, points, color, true);
    else
        target.call(ZO_Slot::draw_2d_polyline, count, points);
}

// Draws the thin and solid primitives that a line is taken apart into.
struct Pen {
    template <class Family> void draw_thin(std::array<ZO_Point, 2> const& ends, Family const& family) const
    {
        if (rules.lies_inside)
            target.send_clipped(Family::polyline, 2, ends.data(), family);
        else
            target.send_unclipped(Family::polyline, 2, ends.data(), family);
    }

    void draw_dot(ZO_Point const& point, ZO_RGB32 color) const
    {
        target.call(rules.lies_inside ? ZO_Slot::draw_dc_dot : ZO_Slot::draw_2d_dot, &point, &color);
    }

    Target target; // with a rendition in its plain form
    Stroke_Rules rules;
    bool outlines;
};

// Draws the pieces of a line as its family asks. It follows the walk, so it knows the current segment and the part of
// it that the current piece covers.
class Ink {
public:
    Ink() = default;
    Ink(Ink const&) = delete;
    Ink& operator=(Ink const&) = delete;

    // Whether a line that returns to its first point looks there as it did at the start.
    virtual bool can_close(int first, int last) const = 0;

    // The first piece starts `skipped` pixels into the segment, and distances count from there.
    virtual void begin_segment(Line_Segment const& segment, double skipped) = 0;
    virtual void end_piece_at(double distance) = 0;
    virtual void end_piece_with_segment() = 0;
    virtual void begin_next_piece() = 0;

    virtual Spot_Color at_piece_start() const = 0;
    virtual Spot_Color at_start(int point) const = 0;
    // The line arrives at point `reached`, and goes on from `vertex`, the last of the points that coincide with it.
    virtual Spot_Color at_vertex(int reached, int vertex) const = 0;
    // For the cap of a closed line that has no join where it closes. Its first segment starts at point `first`.
    virtual Spot_Color at_closure(int first) const = 0;

    virtual void draw_thin_dash(std::array<ZO_Point, 2> const& ends) const = 0;
    virtual void draw_dash(Line_Edge const& start, Line_Edge const& end, bool filled) const = 0;
    virtual void draw_gap(Line_Edge const& start, Line_Edge const& end, bool filled) const = 0;

protected:
    ~Ink() = default;
};

// Plain and colorized lines, whose segments have one colour each. The wide pieces are polygons.
class Flat_Ink final : public Ink {
public:
    Flat_Ink(Pen const& pen, Line_Path const& path, Colorized const& family)
        : pen_(pen), family_(family), last_segment_(path.last() - 1)
    {}
    Flat_Ink(Pen const& pen, Line_Path const& path, Plain) : Flat_Ink(pen, path, Colorized{nullptr, true}) {}

    bool can_close(int /*first*/, int /*last*/) const override { return true; }

    void begin_segment(Line_Segment const& segment, double /*skipped*/) override { color_ = of_segment(segment.index); }
    void end_piece_at(double /*distance*/) override {}
    void end_piece_with_segment() override {}
    void begin_next_piece() override {}

    Spot_Color at_piece_start() const override { return color_; }
    Spot_Color at_start(int point) const override { return of_segment(point); }
    Spot_Color at_vertex(int /*reached*/, int vertex) const override { return of_segment(vertex - 1); }
    Spot_Color at_closure(int /*first*/) const override { return of_segment(0); }

    void draw_thin_dash(std::array<ZO_Point, 2> const& ends) const override;
    void draw_dash(Line_Edge const& start, Line_Edge const& end, bool filled) const override;
    void draw_gap(Line_Edge const& start, Line_Edge const& end, bool filled) const override;

private:
    Spot_Color of_segment(int segment) const;
    void draw_piece(Line_Edge const& start, Line_Edge const& end, bool filled, ZO_RGB32 const* color) const;

    Pen const& pen_;
    Colorized family_;
    int last_segment_;
    Spot_Color color_;
};

// Gouraud and Phong lines, whose colours or normals change along each segment. The wide pieces are triangle strips.
class Blended_Ink final : public Ink {
public:
    Blended_Ink(Pen const& pen, Line_Path const&, Phong const& family) : pen_(pen), family_(family) {}
    Blended_Ink(Pen const& pen, Line_Path const&, Gouraud const& family)
        : pen_(pen), family_{nullptr, family.colors, nullptr, nullptr}
    {}

    bool can_close(int first, int last) const override { return tint_of(first).color == tint_of(last).color; }

    void begin_segment(Line_Segment const& segment, double skipped) override;
    void end_piece_at(double distance) override { end_ = tint_at(distance); }
    void end_piece_with_segment() override;
    void begin_next_piece() override { start_ = end_; }

    Spot_Color at_piece_start() const override { return shaded(start_, nullptr); }
    Spot_Color at_start(int point) const override { return shaded(tint_of(point), advanced(family_.positions, point)); }
    Spot_Color at_vertex(int reached, int vertex) const override { return at_start(is_lit() ? vertex : reached); }
    Spot_Color at_closure(int first) const override { return at_start(is_lit() ? first : 0); }

    void draw_thin_dash(std::array<ZO_Point, 2> const& ends) const override;
    void draw_dash(Line_Edge const& start, Line_Edge const& end, bool filled) const override;
    void draw_gap(Line_Edge const& start, Line_Edge const& end, bool filled) const override;

private:
    struct Tint {
        ZO_RGB32 color;
        ZO_Vector normal;
    };

    bool is_lit() const { return family_.normals != nullptr; }
    Tint tint_of(int point) const;
    Tint tint_at(double distance) const;
    ZO_RGB32 shaded(Tint const& tint, ZO_Point const* position) const;
    // Calls `draw` with a Gouraud or Phong family whose points have the tint of the piece's start or of its end.
    template <std::size_t count> void with_tints(std::array<bool, count> const& at_end, auto draw) const;

    Pen const& pen_;
    Phong family_;

    Tint from_{}, to_{}; // the ends of the segment
    double length_ = 0;
    double skipped_ = 0;
    ZO_RGB32 base_color_{}; // where the skip ends
    Tint start_{}, end_{};  // the ends of the piece
};

} // namespace zorel
