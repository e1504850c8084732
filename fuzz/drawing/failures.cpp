/*
 * Replaces some of a renderer's actions by wrappers that share one count of calls and throw at
 * every multiple of the interval.
 */
#include "drawing/failures.h"

namespace {

int calls_per_failure = 0;
int calls = 0;

template <auto slot> typename decltype(slot)::Routine sound_routine;

// With an interval of 3, calls 3, 6 and 9 throw and draw nothing, whichever slots they reach.
template <auto slot, class... Args> void fail_or_draw(ZO_Renderer_Data const* owner, Args... args)
{
    if (++calls % calls_per_failure == 0)
        throw Driver_Failure{};
    sound_routine<slot>(owner, args...);
}

// All routines are saved before any is replaced; otherwise a wrapper could call itself.
template <auto... slots> void make_unreliable(ZO_Renderer_Data& renderer)
{
    ((sound_routine<slots> = reinterpret_cast<typename decltype(slots)::Routine>(renderer.actions[slots].routine)),
     ...);
    (renderer.set_action(slots, fail_or_draw<slots>), ...);
}

} // namespace

void fail_at_intervals(ZO_Renderer_Data& renderer, int interval)
{
    using namespace ZO_Slot;
    calls_per_failure = interval;
    // Starting over makes the same input fail at the same calls.
    calls = 0;
    if (interval > 0)
        make_unreliable<draw_2d_polygon, draw_2d_polyline, draw_2d_gouraud_polytriangle, draw_dc_polygon,
                        draw_dc_polytriangle, draw_dci_rgb32_image>(renderer);
}
