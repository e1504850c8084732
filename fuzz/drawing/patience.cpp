/*
 * Wraps a renderer's 2D actions so that pieces are counted while the current primitive is absurdly
 * wide, and throws once the allowance is used up.
 */
#include "drawing/patience.h"

#include <algorithm>

namespace {

constexpr float absurd_width = 200;
constexpr int pieces_per_input = 150;

bool is_absurdly_wide = false;
// Shared by all slots and primitives until count_pieces fills it up again.
int pieces_left = 0;

template <auto slot> typename decltype(slot)::Routine counted_routine;

template <auto slot, class... Args> void count_piece(ZO_Renderer_Data const* owner, Args... args)
{
    // Narrow lines use up nothing. Of wide ones, 150 pieces are drawn and the next throws.
    if (is_absurdly_wide && --pieces_left < 0)
        throw Out_Of_Patience{};
    counted_routine<slot>(owner, args...);
}

template <auto... slots> void count_calls(ZO_Renderer_Data& renderer)
{
    ((counted_routine<slots> = reinterpret_cast<typename decltype(slots)::Routine>(renderer.actions[slots].routine)),
     ...);
    (renderer.set_action(slots, count_piece<slots>), ...);
}

} // namespace

void count_pieces(ZO_Renderer_Data& renderer)
{
    using namespace ZO_Slot;
    pieces_left = pieces_per_input;
    count_calls<draw_2d_polygon, draw_2d_ellipse, draw_2d_polyline, draw_2d_colorized_polyline,
                draw_2d_gouraud_polyline, draw_2d_phong_polyline, draw_2d_gouraud_polytriangle,
                draw_2d_phong_polytriangle>(renderer);
}

// A weight of 50 at a thickness of 5 makes 250, which is over the limit of 200.
void expect_pieces_of(ZO_Rendition const& rendition)
{
    float const thickness = rendition.transform().renderer->current_renderer_options.line_thickness();
    // Hatches have a weight of their own.
    is_absurdly_wide = std::max(float(rendition.line().weight) * thickness, thickness) > absurd_width;
}
