// Anti-Grain Geometry with binary scanlines: a pixel is drawn when at least half of it is covered.
#include "harness.h"

#include <agg_conv_stroke.h>
#include <agg_gamma_functions.h>
#include <agg_path_storage.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_scanline.h>
#include <agg_scanline_bin.h>

#include <algorithm>
#include <span>

using namespace scenes;

namespace {

// Puts each figure into `path`, and fills `outline`: the path itself, or something that is made from it.
template <class Outline> Measurement fill(std::vector<Figure> const& figures, agg::path_storage& path, Outline& outline)
{
    Frame frame = blank_frame();
    // AGG writes straight into the frame, with row 0 first. The frame must therefore keep its
    // memory for as long as the renderer is used.
    agg::rendering_buffer buffer(&frame[0].red, width, height, width * sizeof(Color));
    agg::pixfmt_rgba32 pixels(buffer);
    agg::renderer_base<agg::pixfmt_rgba32> renderer(pixels);
    agg::rasterizer_scanline_aa<> rasterizer;
    // Binary scanlines take in every pixel with any coverage left, so the threshold has to remove
    // the lesser ones beforehand.
    rasterizer.gamma(agg::gamma_threshold(0.5));
    agg::scanline_bin scanline;

    auto const draw = [&] {
        for (auto const& [points, color] : figures) {
            path.remove_all();
            // A figure needs at least one point.
            path.move_to(points[0].x, points[0].y);
            for (auto const [x, y] : std::span(points).subspan(1))
                path.line_to(x, y);
            // Empties the rasterizer, so that each figure is filled alone in its own colour.
            rasterizer.reset();
            // The outline is read only now, so the path must be complete. Making the stroke is
            // thus part of the timed work.
            rasterizer.add_path(outline);
            agg::render_scanlines_bin_solid(rasterizer, scanline, renderer,
                                            agg::rgba8(color.red, color.green, color.blue));
        }
    };
    double const time = best_time([&] { std::ranges::fill(frame, Color{}); }, draw);
    return of_frame(time, frame);
}

Measurement draw_wide_lines()
{
    agg::path_storage path;
    // The stroke refers to `path` and works out its outline anew at each reading, so it follows
    // whatever fill puts there.
    agg::conv_stroke<agg::path_storage> stroke(path);
    stroke.width(line_width);
    stroke.line_join(agg::round_join);
    stroke.line_cap(agg::round_cap);
    return fill(wide_lines(), path, stroke);
}

Measurement draw_stars()
{
    agg::path_storage path;
    // The path is its own outline, and the rasterizer closes it.
    return fill(stars(), path, path);
}

} // namespace

int main(int argc, char** argv)
{
    return run_workloads("agg", {{"wide_lines", draw_wide_lines}, {"polygons", draw_stars}}, argc, argv);
}
