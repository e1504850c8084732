// The one walk under all the generators of wide and dashed lines.
//
// A Dash_Walk cuts each segment into pieces, a Line_View says which of them may show, and an ink draws them. The
// pieces of a thin line are two-point polylines or dots. Those of a wide line are rectangles, one pixel narrower than
// the line, whose outlines make up the rest:
//
//                 left
//           .  +--------+  .       .  +-------+--.
//     cap  (   | center |   )     (   |       |   \  join
//           '  +--------+  '       '  +---+---+----+
//                 right                   |        |
#include "raster/lines/stroke.h"

#include "raster/lines/line_reach.h"
#include "raster/polygons/pieces.h"

#include <zorel/core/shared_tables.h>
#include <zorel/raster/caps_and_joins.h>

#include <algorithm>
#include <numbers>

namespace zorel {

namespace {

// An element up to this size is a dot in a thin line, and no more than an outline in a wide one.
constexpr float longest_dot = 1.5f;
constexpr float longest_unfilled = 1.25f;

// Between these widths it is the larger of a line's extents in x and in y that is kept, so that a slanted line covers
// as many pixels of each row or column as a straight one.
constexpr float narrowest_squared = 1.5f, widest_squared = 3;

// The walk along one segment, which thin and wide lines have in common.
class Stroke {
public:
    Stroke(Stroke const&) = delete;
    Stroke& operator=(Stroke const&) = delete;

protected:
    Stroke(Target const& caller, Pen const& pen, Line_Path const& path, Ink& ink)
        : pen_(pen), path_(path), ink_(ink), dashes_(caller), view_(caller, pen.rules.margin),
          opaque_(has_opaque_gaps(*caller.rendition))
    {}
    ~Stroke() = default;

    void draw_segment(Line_Segment const& segment)
    {
        direction_ = segment.direction;
        dashes_.begin_segment(segment.length);
        std::optional<Line_Stretch> const stretch = view_.approach(segment, dashes_);
        if (stretch)
            draw_stretch(segment, *stretch);
        dashes_.skip(stretch ? stretch->remaining : segment.length);
    }

    Pen const& pen_;
    Line_Path const& path_;
    Ink& ink_;
    Dash_Walk dashes_;
    Line_View view_;
    bool opaque_; // gaps are drawn too, in the contrast colour

    ZO_Point_D start_{};             // of the current piece
    ZO_Vector_D direction_{1, 0, 0}; // of the current segment

private:
    // Draws from `start_` to `end`, in the current dash or gap.
    virtual void draw_piece(ZO_Point_D const& end, float size) = 0;
    // Likewise, up to the end of the segment, which cuts the element off at this size.
    virtual void draw_last_piece(ZO_Point_D const& end, float size) = 0;
    // Moves `start_`, the ink and the dashes on to the next element, whether or not this one was drawn.
    virtual void pass_piece(ZO_Point_D const& end, float size) = 0;

    // Whether an element of this size is drawn when it begins, rather than as a piece.
    virtual bool is_disc(float size) const = 0;

    void draw_stretch(Line_Segment const& segment, Line_Stretch const& stretch)
    {
        ink_.begin_segment(segment, stretch.skipped);
        start_ = stretch.origin;
        draw_whole_elements(stretch);
        if (!starts_by(stretch.horizon))
            return;
        if (stretch.length < stretch.remaining)
            ink_.end_piece_at(stretch.length);
        else
            ink_.end_piece_with_segment();
        if (float const size = float(dashes_.size_before(stretch.length)); !is_disc(size))
            draw_last_piece(stretch.end, size);
    }

    void draw_whole_elements(Line_Stretch const& stretch)
    {
        while (dashes_.ends_by(stretch.length) && starts_by(stretch.horizon)) {
            double const distance = std::min(dashes_.end(), stretch.length);
            ZO_Point_D const end = stretch.origin + direction_ * distance;
            float const size = float(dashes_.size());
            if (!is_disc(size)) {
                if (view_.is_left_behind(start_, end, direction_))
                    return;
                ink_.end_piece_at(distance);
                if (!view_.misses(start_, end))
                    draw_piece(end, size);
            }
            pass_piece(end, size);
        }
    }

    bool starts_by(double distance) const { return dashes_.size_before(distance) >= 0; }
};

class Thin_Stroke final : Stroke {
public:
    Thin_Stroke(Target const& caller, Pen const& pen, Line_Path const& path, Ink& ink) : Stroke(caller, pen, path, ink)
    {}

    void draw()
    {
        for (int i = path_.skip_coincident(0); i < path_.last(); i = path_.skip_coincident(i + 1)) {
            if (Line_Segment const segment(path_, i); segment.is_finite())
                draw_segment(segment);
        }
    }

private:
    bool is_disc(float /*size*/) const override { return false; }

    void draw_piece(ZO_Point_D const& end, float size) override
    {
        std::array const ends{ZO_Point(start_), ZO_Point(end)};
        ZO_Rendition const& rendition = *pen_.target.rendition;
        if (dashes_.in_dash()) {
            if (size > longest_dot)
                ink_.draw_thin_dash(ends);
            else
                pen_.draw_dot(ends[0], ink_.at_piece_start().value_or(rendition.front_color()));
        } else if (opaque_) {
            ZO_RGB32 const contrast = rendition.contrast_color();
            if (size > longest_dot)
                pen_.draw_thin(ends, Colorized{&contrast, true});
            else
                pen_.draw_dot(ends[0], contrast);
        }
    }

    // What is cut off a long dash is a line, however short.
    void draw_last_piece(ZO_Point_D const& end, float /*size*/) override { draw_piece(end, float(dashes_.size())); }

    void pass_piece(ZO_Point_D const& end, float /*size*/) override
    {
        start_ = end;
        ink_.begin_next_piece();
        dashes_.advance();
    }
};

class Wide_Stroke final : Stroke {
public:
    Wide_Stroke(Target const& caller, Pen const& pen, Line_Path const& path, Ink& ink)
        : Stroke(caller, pen, path, ink), line_(pen.target.rendition->line()), width_(line_width(caller)),
          half_width_((width_ - 1) / 2), dash_caps_(has_dash_caps(*caller.rendition)),
          round_dots_(dash_caps_ && line_.dash_start_cap == Cap_Round && line_.dash_end_cap == Cap_Round)
    {}

    void draw()
    {
        int const first = path_.skip_coincident(0), last = path_.last();
        bool const closed = first < last && path_[first] == path_[last] && ink_.can_close(first, last);
        if (first < last)
            direction_ = Line_Segment(path_, first).direction;
        ZO_Vector_D const first_direction = direction_;
        bool const has_start = first == last || is_finite(path_[first + 1]);

        if (has_start && view_.contains(path_[first]))
            draw_start(first, closed);
        std::optional<int> const reached = first < last ? draw_segments(first) : last;

        if (!closed) {
            if (reached && view_.contains(path_[last]))
                draw_end();
        } else if (has_start) {
            bool const joined = reached && draw_join(*reached, last, first_direction);
            direction_ = first_direction;
            if (!joined && line_.dash_start_cap != Cap_Butt && view_.contains(path_[0]))
                draw_cap(line_.dash_start_cap, path_[0], half_width_, ink_.at_closure(first));
        }
    }

private:
    // Returns the point at which the last segment ends, unless that segment is not finite.
    std::optional<int> draw_segments(int first)
    {
        std::optional<int> reached;
        for (int i = first; i < path_.last(); i = path_.skip_coincident(i + 1)) {
            Line_Segment const segment(path_, i);
            if (!segment.is_finite()) {
                reached.reset();
                continue;
            }
            if (reached)
                draw_join(*reached, i, segment.direction);
            to_left_ = offset_to_left(segment.direction);
            draw_segment(segment);
            reached = i + 1;
        }
        return reached;
    }

    ZO_Vector_D offset_to_left(ZO_Vector_D const& direction) const
    {
        bool const squared = width_ >= narrowest_squared && width_ < widest_squared;
        double const extent = squared ? std::max(std::abs(direction.x), std::abs(direction.y)) : 1;
        return ZO_Vector_D(-direction.y / extent, direction.x / extent, 0) * half_width_;
    }

    Line_Edge edge_at(ZO_Point_D const& center) const
    {
        return {ZO_Point(center + to_left_), ZO_Point(center), ZO_Point(center - to_left_)};
    }

    bool is_disc(float size) const override { return round_dots_ && size <= 0; }

    void draw_piece(ZO_Point_D const& end, float size) override
    {
        if (dashes_.in_dash())
            ink_.draw_dash(edge_at(start_), edge_at(end), size > longest_unfilled);
        else if (opaque_)
            ink_.draw_gap(edge_at(start_), edge_at(end), size > longest_unfilled);
    }

    void draw_last_piece(ZO_Point_D const& end, float size) override { draw_piece(end, size); }

    void pass_piece(ZO_Point_D const& end, float size) override
    {
        if (!is_disc(size)) {
            // The outline of a short piece takes up a pixel, which the next piece leaves free.
            if (size > longest_unfilled)
                start_ = end;
            else if (!dash_caps_)
                start_ = end + direction_;
            ink_.begin_next_piece();
            if (dashes_.in_dash())
                draw_dash_cap(line_.dash_end_cap, -half_width_);
        }
        dashes_.advance();
        if (dashes_.in_dash() && is_disc(float(dashes_.size())))
            draw_disc(start_, ink_.at_piece_start());
        else if (dashes_.in_dash())
            draw_dash_cap(line_.dash_start_cap, half_width_);
    }

    void draw_dash_cap(int cap, float half_width) const
    {
        if (dash_caps_ && cap != Cap_Butt)
            draw_cap(cap, start_, half_width, ink_.at_piece_start());
    }

    void draw_start(int first, bool closed) const
    {
        if (round_dots_ && dashes_.starts_with_dot() && line_.start_cap == Cap_Round)
            draw_disc(path_[first], ink_.at_start(first));
        else if (!closed && line_.start_cap != Cap_Butt)
            draw_cap(line_.start_cap, path_[first], half_width_, ink_.at_start(first));
    }

    void draw_end() const
    {
        int const last = path_.last();
        bool const inked = dashes_.in_dash() || line_.caps_in_gaps;
        if (line_.end_cap != Cap_Butt && (inked || opaque_))
            draw_cap(line_.end_cap, path_[last], -half_width_, inked ? ink_.at_vertex(last, last) : contrast_color());
    }

    // Says whether the vertex is one that takes a join.
    bool draw_join(int reached, int vertex, ZO_Vector_D const& next) const
    {
        bool const inked = dashes_.in_dash() || line_.joins_in_gaps;
        if (!(inked || opaque_) || !view_.contains(path_[vertex]))
            return false;
        float const angle = ZR_ACos(float(next.x * direction_.x + next.y * direction_.y));
        if (angle == 0)
            return false;

        if (int const join = line_.join; join != Join_None) {
            bool const clockwise = next.x * direction_.y > next.y * direction_.x;
            ZO_Point const point(path_[vertex]);
            Spot_Color const color = inked ? ink_.at_vertex(reached, vertex) : contrast_color();
            ZR_Draw_2D_Line_Join(pen_.target.renderer, pen_.target.rendition, &join, &point, heading(direction_).data(),
                                 clockwise ? -angle : angle, heading(next).data(), half_width_, or_null(color));
        }
        return true;
    }

    void draw_cap(int cap, ZO_Point_D const& where, float half_width, Spot_Color const& color) const
    {
        ZO_Point const point(where);
        ZR_Draw_2D_Line_Cap(pen_.target.renderer, pen_.target.rendition, &cap, &point, heading(direction_).data(),
                            half_width, or_null(color));
    }

    void draw_disc(ZO_Point_D const& where, Spot_Color color) const
    {
        constexpr double full_turn = 2 * std::numbers::pi_v<float>;
        if (!color && pen_.rules.colors_plain_discs)
            color = pen_.target.rendition->front_color();
        ZO_Point const center(where), radii(half_width_, half_width_, 0);
        {
            Stroke_Piece_Scope const piece(pen_.target.rendition, center, radii);
            pen_.target.call(ZO_Slot::draw_2d_ellipse, &center, &radii, 0.0, full_turn, 0.0, or_null(color));
        }
        if (pen_.outlines)
            pen_.target.call(ZO_Slot::draw_2d_elliptical_arc, &center, &radii, 0.0, full_turn, 0.0, or_null(color));
    }

    static std::array<float, 2> heading(ZO_Vector_D const& direction)
    {
        return {float(direction.x), float(direction.y)};
    }
    Spot_Color contrast_color() const { return pen_.target.rendition->contrast_color(); }

    ZO_Line_Data const& line_;
    float width_;
    float half_width_; // without the outline
    bool dash_caps_;
    bool round_dots_;
    ZO_Vector_D to_left_{}; // from the centre of the current segment to its left edge
};

} // namespace

template <class Family>
void stroke_polyline(Target const& target, Line_Path const& path, Family const& family, Stroke_Rules const& rules)
{
    if (path.empty() || target.rendition->hard_clip().empty() || Line_View(target, rules.margin).misses(path))
        return;

    bool const wide = line_width(target) > 1;
    ZO_Rendition plain = *target.rendition;
    if (wide) {
        plain.use_plain_form(0);
    } else {
        plain.set_line_pattern(Line_Pattern_Solid);
        plain.set_line_weight(0);
    }
    Pen const pen{target.with(plain), rules, !plain.line().no_outline};
    // When memory has run out the copy is unchanged, and its pieces would come back here without end.
    if (is_wide_or_dashed(pen.target))
        return;

    constexpr bool flat = std::same_as<Family, Plain> || std::same_as<Family, Colorized>;
    std::conditional_t<flat, Flat_Ink, Blended_Ink> ink(pen, path, family);
    if (wide) {
        Stroke_Fill_Scope const filling(&plain);
        Wide_Stroke(target, pen, path, ink).draw();
    } else {
        Thin_Stroke(target, pen, path, ink).draw();
    }
}

template void stroke_polyline(Target const&, Line_Path const&, Plain const&, Stroke_Rules const&);
template void stroke_polyline(Target const&, Line_Path const&, Colorized const&, Stroke_Rules const&);
template void stroke_polyline(Target const&, Line_Path const&, Gouraud const&, Stroke_Rules const&);
template void stroke_polyline(Target const&, Line_Path const&, Phong const&, Stroke_Rules const&);

} // namespace zorel
