#include "raster/lines/wide_lines.h"

namespace zorel {

void ZR_Draw_Wide_DC_Polyline(Target const&, int, ZO_Point const*, Plain const&) {}
void ZR_Draw_Wide_DCI_Polyline(Target const&, int, ZO_DCI_Point const*, Plain const&) {}
void ZR_Draw_Wide_DC_Colorized_Polyline(Target const&, int, ZO_Point const*, Colorized const&) {}
void ZR_Draw_Wide_DCI_Colorized_Polyline(Target const&, int, ZO_DCI_Point const*, Colorized const&) {}
void ZR_Draw_Wide_DC_Gouraud_Polyline(Target const&, int, ZO_Point const*, Gouraud const&) {}
void ZR_Draw_Wide_DCI_Gouraud_Polyline(Target const&, int, ZO_DCI_Point const*, Gouraud const&) {}
void ZR_Draw_Wide_DC_Phong_Polyline(Target const&, int, ZO_Point const*, Phong const&) {}
void ZR_Draw_Wide_DCI_Phong_Polyline(Target const&, int, ZO_DCI_Point const*, Phong const&) {}

} // namespace zorel
