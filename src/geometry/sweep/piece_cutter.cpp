#include "geometry/sweep/piece_cutter.h"

namespace zorel {
namespace {

struct Stop {
    Sweep_Point const* corner;
    int depth; // how many corners of the polygon the sweep met after this one
};

} // namespace

// One side of the polygon, from its top to its bottom; the other side has these two as well. The piece being gathered
// runs from `top` to `cut`. The corners from there to `cursor` are hidden from the other side, and wait.
struct Piece_Cutter::Flank {
    void append(Sweep_Point const& corner, int depth) { stops[++last] = {&corner, depth}; }
    Sweep_Point const& operator[](int index) const { return *stops[index].corner; }
    bool is_exhausted() const { return cursor == last; }
    double next_level() const { return is_exhausted() ? -HUGE_VAL : (*this)[cursor + 1].v; }

    Stop* stops;
    int last = -1;
    int top = 0, cut = 0, cursor = 0;
};

void Piece_Cutter::close(ZO_Contour_Link* chain, Sweep_Point const& top)
{
    int count = 1;
    for (ZO_Contour_Link const* link = chain; link; link = link->next)
        ++count;
    Scratch<Stop> left_stops(count), right_stops(count);
    if (!left_stops || !right_stops)
        throw Out_Of_Memory{};

    Flank left{left_stops.data()}, right{right_stops.data()};
    left.append(top, 0);
    right.append(top, 0);
    int depth = 1;
    for (ZO_Contour_Link const* link = chain; link; link = link->next, ++depth) {
        if (link->side == Side::Left)
            left.append(link->corner, depth);
        if (link->side == Side::Right || !link->next)
            right.append(link->corner, depth);
    }

    if (count > max_points_)
        cut(left, right);
    left.cut = left.last;
    right.cut = right.last;
    report(left, right);
    while (chain)
        chain = pop(chain);
}

// Walks down both flanks by level, and reports every piece but the last.
void Piece_Cutter::cut(Flank& left, Flank& right)
{
    auto const size_down_to = [&](int left_end, int right_end) {
        int const shared = (left.top == 0 && right.top == 0) + (left_end == left.last && right_end == right.last);
        return (left_end - left.top + 1) + (right_end - right.top + 1) - shared;
    };
    // A tie goes to the flank that has not had the turn.
    auto const next_flank = [&](Flank const* current) {
        bool const is_tie = left.next_level() == right.next_level();
        return (is_tie ? current == &right : left.next_level() > right.next_level()) ? &left : &right;
    };

    Flank const* current = left.next_level() < right.next_level() ? &left : &right;
    while (!left.is_exhausted() || !right.is_exhausted()) {
        Flank& own = *next_flank(current);
        Flank& other = &own == &left ? right : left;
        ++own.cursor;
        if (size_down_to(left.cut, right.cut) >= 3 && size_down_to(left.cursor, right.cursor) > max_points_)
            report(left, right);

        // Nothing stands between two corners that follow each other from opposite flanks.
        int const inward = &own == &left ? 1 : -1;
        if (&own == current && orientation(other[other.cursor], own[own.cut], own[own.cursor]) != inward)
            continue;
        own.cut = own.cursor;
        other.cut = other.cursor;
        bool const keeps_turn = own[own.cursor].v == other[other.cursor].v && next_flank(&right) == &own;
        if (!keeps_turn)
            current = &own;
    }
}

// The piece's lower edge becomes the upper edge of the next.
void Piece_Cutter::report(Flank& left, Flank& right)
{
    Scratch<Sweep_Point> corners((left.cut - left.top + 1) + (right.cut - right.top + 1));
    if (!corners)
        throw Out_Of_Memory{};
    std::size_t count = 0;
    for (int i = left.top; i <= left.cut; ++i)
        corners[count++] = left[i];
    for (int i = right.cut; i >= right.top; --i)
        corners[count++] = right[i];

    std::span const piece = without_idle_corners(std::span(corners.data(), count));
    if (std::ssize(piece) > max_points_)
        triangulate(left, right);
    else if (piece.size() >= 3)
        receiver_.receive(piece);
    left.top = left.cut;
    right.top = right.cut;
}

// Replays the piece from the bottom up, in the order of the sweep.
void Piece_Cutter::triangulate(Flank const& left, Flank const& right)
{
    ZO_Contour_Link* chain = nullptr;
    for (int l = left.cut, r = right.cut;;) {
        int const left_depth = l >= left.top ? left.stops[l].depth : -1;
        int const right_depth = r >= right.top ? right.stops[r].depth : -1;
        Side const side = left_depth >= right_depth ? Side::Left : Side::Right;
        Sweep_Point const& corner = side == Side::Left ? left[l] : right[r];
        l -= left_depth >= right_depth;
        r -= right_depth >= left_depth;
        if (!chain)
            chain = triangulator_.open(corner);
        else if (l >= left.top || r >= right.top)
            chain = triangulator_.extend(chain, corner, side);
        else
            return triangulator_.close(chain, corner);
    }
}

} // namespace zorel
