#pragma once

#include "raster/clip_region.h"
#include "raster/images/formats.h"

#include <algorithm>

// Cuts rows at the rendition's complex clip, and sends the pieces on without it.
namespace zorel {

// Calls visit(row, first, last) for each run of columns that lies in the region. All are counted from p1.
void for_each_run_inside(ZO_Contour_Set const& region, Rows const& rows, auto visit)
{
    for (int row = 0; row < rows.height(); ++row) {
        auto const y = float(rows.p1.y - row);
        ZO_Point const ends[] = {{float(rows.p1.x), y, 0}, {float(rows.p2.x), y, 0}};
        // A line without length would have no pieces.
        if (rows.width() == 1) {
            if (region.point_inside(ends[0]))
                visit(row, 0, 0);
            continue;
        }

        auto const column = [&](ZO_Point const& point) {
            return saturate(std::int64_t(std::clamp(round_half_up(point.x), rows.p1.x, rows.p2.x)) - rows.p1.x);
        };
        for_each_contour(region.keep_inside(device_contour(2, ends)), [&](int count, ZO_Point const* piece) {
            auto const [first, last] = std::minmax({column(piece[0]), column(piece[count - 1])});
            visit(row, first, last);
        });
    }
}

template <class Format> void send_inside_complex_clip(Target target, Rows const& rows, Format format)
{
    ZO_Rendition const unclipped = without_complex_clip(*target.rendition);
    for_each_run_inside(target.rendition->transform().complex_clip, rows, [&](int row, int first, int last) {
        format.send(target.with(unclipped), rows.run(row, first, last, Format::pixel_bytes));
    });
}

// No pointer can address a run that starts inside a byte, so each run becomes a hard clip for the 2D stage to cut at.
inline void send_inside_complex_clip(Target target, Rows const& rows, Bitonal_Format format)
{
    ZO_Shared_Image const image(rows.width(), rows.height(), ZO_Image_Format::Bitonal, rows.row_bytes, rows.pixels,
                                format.flags, true);
    if (!image || (rows.height() > 1 && image->row_bytes != rows.row_bytes))
        return;
    ZO_Rendition one_run = without_complex_clip(*target.rendition);
    for_each_run_inside(target.rendition->transform().complex_clip, rows, [&](int row, int first, int last) {
        int const y = rows.p1.y - row;
        one_run.set_hard_clip_unrestricted({rows.p1.x + first, rows.p1.x + last, y, y});
        target.with(one_run).call(ZO_Slot::draw_2di_image, &rows.p1, &image);
    });
}

} // namespace zorel
