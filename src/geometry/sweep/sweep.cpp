#include "geometry/sweep/sweep.h"

#include "core/rounding.h"
#include "geometry/contour_projection.h"
#include "geometry/sweep/event_order.h"

namespace zorel {
namespace {

int turn(Sweep_Segment const& a, Sweep_Segment const& b)
{
    return turn(*a.lower, *a.upper, *b.lower, *b.upper);
}

constexpr auto is_spike_or_within_run = [](Planar_Point const& before, Planar_Point const& corner,
                                           Planar_Point const& after) {
    return is_spike(before, corner, after) || (before.v == corner.v && corner.v == after.v);
};

void start_at(ZO_Contour_Event* lower, Sweep_Segment* segment)
{
    segment->lower = lower;
    segment->next = std::exchange(lower->starting, segment);
}

void place(Sweep_Segment* segment, ZO_Contour_Edge* edge)
{
    edge->lower = *segment->lower;
    edge->upper = *segment->upper;
    edge->segment = segment;
    segment->edge = edge;
}

} // namespace

Sweep::Sweep(Arena& arena, Monotone_Filler& filler, int capacity, Options options, int& created_count)
    : arena_(arena), filler_(filler), options_(options), vertices_(arena.array<ZO_Contour_Event>(capacity)),
      segments_(arena.array<Sweep_Segment>(capacity)), leaving_(arena.array<Sweep_Segment*>(capacity)),
      active_edges_(arena), crossing_sources_(arena, capacity, created_count)
{}

// The ring lies just behind the vertices so far.
void Sweep::add_ring(std::span<ZO_Contour_Event> ring)
{
    if (follows_runs()) {
        std::span const kept = without_idle_corners(ring, is_spike_or_within_run);
        std::shift_left(ring.begin(), ring.end(), kept.data() - ring.data());
        ring = ring.first(kept.size());
    }
    if (ring.size() < 3)
        return;
    vertex_count_ += int(ring.size());

    ZO_Contour_Event* previous = &ring.back();
    for (ZO_Contour_Event& vertex : ring) {
        ZO_Contour_Event* const from = std::exchange(previous, &vertex);
        if (coincide(*from, vertex))
            continue;
        bool const rises = precedes(*from, vertex);
        ZO_Contour_Event* const lower = rises ? from : &vertex;
        ZO_Contour_Event* const upper = rises ? &vertex : from;
        Sweep_Segment* const segment = &segments_[segment_count_++];
        *segment = {nullptr, upper, nullptr, nullptr, rises ? -1 : 1};
        start_at(lower, segment);
        bool const is_flat = from->v == vertex.v;
        if (!upper->ending || !is_flat)
            upper->ending = segment;
        if (!is_flat)
            ++lower->rising_count;
        else if (follows_runs())
            lower->starts_run = upper->ends_run = true;
    }
}

void Sweep::run()
{
    if (vertex_count_ == 0)
        return;
    // Any order but that by position can bring triangles without area, for which a mesh has no use.
    Level_Order const order = follows_runs() ? Level_Order::By_Kind : Level_Order::By_Position;
    for (Events ahead = sorted_events({vertices_, std::size_t(vertex_count_)}, order, arena_); !ahead.empty();) {
        prefetch_trails(ahead);
        if (!crossings_.empty() && ahead.front()->v != level_)
            begin_level(first_level(ahead));
        Sweep_Point const& vertex = *ahead.front();
        visit_crossings_before(vertex);
        level_ = vertex.v;

        std::size_t count = 1;
        while (count < ahead.size() && coincide(*ahead[count], vertex))
            ++count;
        if (count == 1 && visit_leftward_run(ahead))
            count = 2;
        else
            visit_vertex(ahead.first(count));
        ahead = ahead.subspan(count);
    }
}

// The queue yields crossings from left to right, so vertices that have some between them must keep in step.
void Sweep::begin_level(Events level)
{
    auto const ends = std::ranges::minmax(level, {}, &Planar_Point::u);
    visit_crossings_before(*ends.min);
    if (has_crossing_before(*ends.max))
        sort_by_position(level);
}

bool Sweep::has_crossing_before(Planar_Point vertex) const
{
    return !crossings_.empty() && compare(crossings_.front().point, Exact_Point(vertex)) < 0;
}

// A crossing that falls on the vertex is left to the vertex, whose visit makes it void.
void Sweep::visit_crossings_before(Planar_Point vertex)
{
    while (has_crossing_before(vertex)) {
        std::pop_heap(crossings_.begin(), crossings_.end());
        Crossing const crossing = crossings_.back();
        crossings_.pop_back();
        ZO_Contour_Edge const* const edge = crossing.left->edge;
        if (edge && edge->next && edge->next->segment == crossing.right)
            visit_crossing(crossing, vertex.v);
    }
}

void Sweep::visit_crossing(Crossing const& crossing, double ceiling)
{
    Planar_Point position = crossing.point.rounded();
    ZO_Contour_Event const &lower = *crossing.left->lower, &upper = *crossing.left->upper;
    double const depth = std::lerp(lower.depth, upper.depth, share_along(lower, upper, position));
    int const source = crossing_sources_.pass(numbers_of(crossing), position);
    bool const ends_run = is_run(lower, upper);
    if (options_.is_single_precision)
        position = {nearest_float(position.u), nearest_float(position.v)};
    level_ = position.v = std::clamp(position.v, level_, ceiling);

    leaving_count_ = 0;
    visit(crossing.left->edge->prev, crossing.point, {position, depth, source, ends_run});
}

void Sweep::visit_vertex(Events coincident)
{
    Planar_Point const point = *coincident.front();
    ZO_Contour_Edge* arriving = nullptr;
    leaving_count_ = 0;
    for (ZO_Contour_Event const* const vertex : coincident) {
        if (vertex->ending && vertex->ending->edge)
            arriving = vertex->ending->edge;
        for (Sweep_Segment* segment = vertex->starting; segment; segment = segment->next)
            leaving_[leaving_count_++] = segment;
    }
    visit(arriving ? arriving->prev : active_edges_.left_of(point), point, *coincident.front());
}

// A boundary that steps to the left along a flat run would open a region at the run's left end, only to merge it at
// the right end. When nothing else touches the run, the boundary is led along it instead, and the region stays whole.
bool Sweep::visit_leftward_run(Events ahead)
{
    if (ahead.size() < 3 || ahead[0]->v != ahead[1]->v || !follows_runs())
        return false;
    ZO_Contour_Event &first = *ahead[0], &last = *ahead[1];
    if (last.starting || !last.ending || coincide(last, *ahead[2]))
        return false;

    Sweep_Segment* run = first.starting;
    if (!run || !run->next || run->next->next)
        return false;
    Sweep_Segment* onward = run->next;
    if (run->upper != &last)
        std::swap(run, onward);
    if (run->upper != &last || onward->upper->v == last.v)
        return false;

    ZO_Contour_Edge* const edge = last.ending->edge;
    if (!edge || edge->lower.v == last.v)
        return false;
    ZO_Contour_Edge* const left = edge->prev;
    if ((left->prev && left->side_of<Planar_Point>(first) >= 0) ||
        (edge->next && edge->next->side_of<Planar_Point>(last) == 0))
        return false;

    std::swap(first.ends_run, last.ends_run); // it is followed from right to left
    for (Sweep_Point const* const corner : {&last, &first}) {
        left->region.extend(filler_, *corner, Side::Right);
        edge->region.extend(filler_, *corner, Side::Left);
    }
    edge->segment->edge = nullptr;
    place(onward, edge);
    check_crossing(left);
    check_crossing(edge);
    return true;
}

// Replaces the edges that reach the point by those that leave it, of which leaving_ so far holds the ones that start
// there. `left` is the last edge before the point, or one that reaches it.
template <class Point> void Sweep::visit(ZO_Contour_Edge* left, Point const& point, Sweep_Point const& corner)
{
    constexpr bool is_vertex = std::is_same_v<Point, Planar_Point>;
    auto const ends_here = [&](ZO_Contour_Edge const* edge) { return is_vertex && edge->upper == corner; };
    auto const reaches = [&](ZO_Contour_Edge const* edge) { return ends_here(edge) || edge->side_of(point) == 0; };

    while (left->prev && reaches(left))
        left = left->prev;
    ZO_Contour_Edge* right = left->next;
    for (; right && reaches(right); right = right->next) {
        right->segment->edge = nullptr;
        if (!ends_here(right))
            leaving_[leaving_count_++] = right->segment;
    }
    if (leaving_count_ > 1)
        order_leaving_segments();
    if (leaving_count_ == 0 && left->next == right)
        return;

    Sweep_Region const outer_region = gather_regions(left, right, corner);
    ZO_Contour_Edge* edge = left;
    for (int i = 0; i < leaving_count_; ++i) {
        edge = edge->next == right ? active_edges_.insert_after(edge) : edge->next;
        place(leaving_[i], edge);
        edge->winding = edge->prev->winding + leaving_[i]->weight;
        lowest_winding_ = std::min(lowest_winding_, edge->winding);
        highest_winding_ = std::max(highest_winding_, edge->winding);
        edge->region = {};
        if (i + 1 < leaving_count_ && counts(edge->winding))
            edge->region.open(filler_, corner);
    }
    while (edge->next != right)
        active_edges_.erase(edge->next);

    check_crossing(left);
    if (edge == left) {
        left->region.merge(outer_region);
    } else {
        edge->region = outer_region;
        check_crossing(edge);
    }
}

// Brings the regions from `left` to `right` up to the corner, and gives the one that goes on to the right of it.
Sweep_Region Sweep::gather_regions(ZO_Contour_Edge* left, ZO_Contour_Edge const* right, Sweep_Point const& corner)
{
    if (left->next == right)
        return left->region.split(filler_, corner);

    left->region.extend(filler_, corner, Side::Right);
    ZO_Contour_Edge* edge = left->next;
    for (; edge->next != right; edge = edge->next)
        edge->region.close(filler_, corner);
    edge->region.extend(filler_, corner, Side::Left);
    return edge->region;
}

// Sorts them from left to right. Of two that overlap, the shorter carries both weights, and the longer starts anew
// where the shorter ends. A segment whose weight has cancelled bounds nothing, and is dropped.
void Sweep::order_leaving_segments()
{
    std::span const segments(leaving_, leaving_count_);
    bool may_overlap = false;
    std::ranges::sort(segments, [&](Sweep_Segment const* a, Sweep_Segment const* b) {
        int const bend = a == b ? 1 : turn(*a, *b);
        may_overlap = may_overlap || bend == 0;
        return bend != 0 ? bend < 0 : precedes(*a->upper, *b->upper);
    });
    if (!may_overlap)
        return;

    for (std::size_t i = segments.size() - 1; i > 0; --i) {
        Sweep_Segment &shorter = *segments[i - 1], &longer = *segments[i];
        if (turn(shorter, longer) != 0)
            continue;
        shorter.weight += longer.weight;
        if (counts(longer.weight) && !coincide(*shorter.upper, *longer.upper))
            start_at(shorter.upper, &longer);
        segments[i] = nullptr;
    }
    auto const is_dropped = [&](Sweep_Segment const* segment) { return !segment || !counts(segment->weight); };
    leaving_count_ = int(std::remove_if(segments.begin(), segments.end(), is_dropped) - segments.begin());
}

void Sweep::check_crossing(ZO_Contour_Edge const* left)
{
    if (!left->crosses_next())
        return;
    Sweep_Segment const *a = left->segment, *b = left->next->segment;
    Crossing const crossing{Exact_Point(a->lower, a->upper, b->lower, b->upper), a, b};
    crossing_sources_.sight(numbers_of(crossing), crossing.point.rounded());
    crossings_.push_back(crossing);
    std::push_heap(crossings_.begin(), crossings_.end());
}

Crossing_Sources::Segments Sweep::numbers_of(Crossing const& crossing) const
{
    return {std::size_t(crossing.left - segments_), std::size_t(crossing.right - segments_)};
}

} // namespace zorel
