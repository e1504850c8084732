#include "stage2d/lines/wide_lines.h"

namespace zorel {

void ZR_Draw_Wide_2D_Polyline(Target const&, int, ZO_Point const*, Plain const&) {}
void ZR_Draw_Wide_2DI_Polyline(Target const&, int, ZO_DCI_Point const*, Plain const&) {}
void ZR_Draw_Wide_2D_Colorized_Polyline(Target const&, int, ZO_Point const*, Colorized const&) {}
void ZR_Draw_Wide_2DI_Colorized_Polyline(Target const&, int, ZO_DCI_Point const*, Colorized const&) {}
void ZR_Draw_Wide_2D_Gouraud_Polyline(Target const&, int, ZO_Point const*, Gouraud const&) {}
void ZR_Draw_Wide_2DI_Gouraud_Polyline(Target const&, int, ZO_DCI_Point const*, Gouraud const&) {}
void ZR_Draw_Wide_2D_Phong_Polyline(Target const&, int, ZO_Point const*, Phong const&) {}
void ZR_Draw_Wide_2DI_Phong_Polyline(Target const&, int, ZO_DCI_Point const*, Phong const&) {}

} // namespace zorel
