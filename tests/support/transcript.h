#pragma once

#include "support/canvas.h"

#include <cmath>
#include <map>
#include <sstream>

// The pieces of wide and dashed lines as text that a test can be read from.

// Intercepts every action that such a piece goes to. The line itself must then be given to a standard routine.
inline void intercept_line_pieces(Canvas& canvas)
{
    using namespace ZO_Slot;
    canvas.intercept<draw_2d_polygon, draw_2d_ellipse, draw_2d_elliptical_arc, draw_2d_dot, draw_dc_dot,
                     draw_2d_colorized_polytriangle, draw_2d_gouraud_polytriangle, draw_2d_phong_polytriangle,
                     draw_2d_polyline, draw_2d_colorized_polyline, draw_2d_gouraud_polyline, draw_2d_phong_polyline,
                     draw_dc_polyline, draw_dc_colorized_polyline, draw_dc_gouraud_polyline, draw_dc_phong_polyline>();
}

// A user pattern whose unit is one pixel.
inline void set_dashes(ZO_Rendition& rendition, std::vector<short> const& lengths, short period = 0)
{
    rendition.set_dash_pattern(ZO_Dash_Pattern(int(lengths.size()), lengths.data(), period));
    rendition.set_line_pattern_scale(2);
}

using Transcript = std::vector<std::string>;

// Takes the recorded calls: for each its action, the x and y of its points to two places, and its colours. These are
// named, or given as their red, with their alpha unless that is 255.
inline Transcript take_transcript(Canvas& canvas)
{
    using namespace ZO_Slot;
    std::map<int, char const*> const actions{{draw_2d_polygon, "polygon"},
                                             {draw_2d_ellipse, "ellipse"},
                                             {draw_2d_elliptical_arc, "arc"},
                                             {draw_2d_dot, "dot"},
                                             {draw_dc_dot, "dc dot"},
                                             {draw_2d_colorized_polytriangle, "colorized strip"},
                                             {draw_2d_gouraud_polytriangle, "gouraud strip"},
                                             {draw_2d_phong_polytriangle, "phong strip"},
                                             {draw_2d_polyline, "line"},
                                             {draw_2d_colorized_polyline, "colorized line"},
                                             {draw_2d_gouraud_polyline, "gouraud line"},
                                             {draw_2d_phong_polyline, "phong line"},
                                             {draw_dc_polyline, "dc line"},
                                             {draw_dc_colorized_polyline, "dc colorized line"},
                                             {draw_dc_gouraud_polyline, "dc gouraud line"},
                                             {draw_dc_phong_polyline, "dc phong line"}};
    auto const tidy = [](double value) { return std::round(value * 100) / 100 + 0.0; };

    Transcript lines;
    for (Call const& call : canvas.calls()) {
        std::ostringstream line;
        line << actions.at(call.slot);
        for (ZO_Point_D const& point : call.points)
            line << ' ' << tidy(point.x) << ',' << tidy(point.y);
        for (ZO_RGB32 const color : call.colors) {
            if (color == red || color == green || color == blue)
                line << (color == red ? " red" : color == green ? " green" : " blue");
            else
                line << " r" << +color.red << (color.alpha == 255 ? "" : "a" + std::to_string(color.alpha));
        }
        lines.push_back(line.str());
    }
    canvas.clear();
    return lines;
}
