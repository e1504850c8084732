#include "raster/blended_row.h"

namespace zorel {

void blend_row(ZO_RGB32* row, int count, ZO_RGB32 left, ZO_RGB32 right)
{
    ZO_Span_Edge walk;
    start_colors(walk, left, right, count);
    for (int k = 0; k < count; ++k, advance_colors(walk))
        row[k] = color_of(walk);
}

} // namespace zorel
