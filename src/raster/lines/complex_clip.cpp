/*
 * Draws the parts of a thin polyline that the complex clip keeps, each through its family's
 * polyline slot, on a target whose rendition no longer has that clip.
 */
#include "raster/lines/complex_clip.h"

#include "raster/lines/thin_lines.h"

namespace zorel {

void draw_line_inside_complex_clip(Target target, int count, ZO_DCI_Point const* points, Attributes const& attributes)
{
    for_each_part_in_complex_clip(target, count, points, attributes,
                                  [](Target onward, int length, ZO_Point const* piece, auto const& family) {
                                      onward.send_clipped(family.polyline, length, piece, family);
                                  });
}

} // namespace zorel
