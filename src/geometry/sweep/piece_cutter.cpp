#include "geometry/sweep/piece_cutter.h"

namespace zorel {

// One side of the polygon, from its top to its bottom; the other side has these two as well. The piece being gathered
// runs from `top` to `cut`. The corners from there to `cursor` are hidden from the other side, and wait.
struct Piece_Cutter::Flank {
    void append(Sweep_Point const& corner) { corners[++last] = &corner; }
    Sweep_Point const& operator[](int index) const { return *corners[index]; }
    bool is_exhausted() const { return cursor == last; }
    double next_level() const { return is_exhausted() ? -HUGE_VAL : (*this)[cursor + 1].v; }

    Sweep_Point const** corners;
    int last = -1;
    int top = 0, cut = 0, cursor = 0;
};

void Piece_Cutter::close(ZO_Contour_Link* chain, Sweep_Point const& top)
{
    int count = 1;
    for (ZO_Contour_Link const* link = chain; link; link = link->next)
        ++count;
    Scratch<Sweep_Point const*> left_corners(count), right_corners(count);
    if (!left_corners || !right_corners)
        throw Out_Of_Memory{};

    Flank left{left_corners.data()}, right{right_corners.data()};
    left.append(top);
    right.append(top);
    for (ZO_Contour_Link const* link = chain; link; link = link->next) {
        if (link->side == Side::Left)
            left.append(link->corner);
        if (link->side == Side::Right || !link->next)
            right.append(link->corner);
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

    std::span const piece = without_idle_corners(std::span(corners.data(), count), is_spike);
    if (piece.size() >= 3)
        receiver_.receive(piece);
    left.top = left.cut;
    right.top = right.cut;
}

} // namespace zorel
