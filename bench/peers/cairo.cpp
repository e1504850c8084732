// Cairo's image backend without anti-aliasing, at its default tolerance of a tenth of a pixel.
#include "harness.h"

#include <cairo.h>

#include <algorithm>

using namespace scenes;

namespace {

Measurement draw(std::vector<Figure> const& figures, void (*paint)(cairo_t*))
{
    Frame frame = blank_frame();
    // Cairo draws in the frame's own memory, which must stay in place until the surface is
    // destroyed. On a little-endian machine the first byte of an ARGB32 pixel is blue.
    cairo_surface_t* const surface =
        cairo_image_surface_create_for_data(&frame[0].red, CAIRO_FORMAT_ARGB32, width, height, width * sizeof(Color));
    cairo_t* const context = cairo_create(surface);
    cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
    // The line settings matter to cairo_stroke only, and cairo_fill ignores them.
    cairo_set_line_width(context, line_width);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);

    auto const clear = [&] {
        std::ranges::fill(frame, Color{});
        // The frame was changed without Cairo's knowledge, so Cairo has to be told before it draws
        // again.
        cairo_surface_mark_dirty(surface);
    };
    auto const draw_figures = [&] {
        for (auto const& [points, color] : figures) {
            // Cairo keeps blue where a frame has red.
            cairo_set_source_rgb(context, color.blue / 255.0, color.green / 255.0, color.red / 255.0);
            for (auto const [x, y] : points)
                cairo_line_to(context, x, y); // the first only moves
            // Stroking and filling both use up the current path, so the next figure starts with an
            // empty one.
            paint(context);
        }
        // Finishes any pending drawing while the clock still runs, and before the frame is read.
        cairo_surface_flush(surface);
    };
    double const time = best_time(clear, draw_figures);

    cairo_destroy(context);
    cairo_surface_destroy(surface);
    return of_frame(time, frame);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<Workload> const workloads = {
        {"wide_lines", [] { return draw(wide_lines(), cairo_stroke); }},
        {"polygons", [] { return draw(stars(), cairo_fill); }},
    };
    return run_workloads("cairo", workloads, argc, argv);
}
