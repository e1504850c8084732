#include "picking/picker.h"

#include <algorithm>

namespace {

void test_rows(ZO_Renderer_Data const* owner, ZO_Rendition const* rendition, ZO_DCI_Point const* p1,
               ZO_DCI_Point const* p2, int row_bytes, unsigned char const* grays, int resolution)
{
    // An action is handed its device as const, though no device is.
    auto& picker = static_cast<Picker&>(const_cast<ZO_Renderer_Data&>(*owner));
    ZO_Int_Rectangle const& aperture = picker.aperture;
    ZO_Int_Rectangle const overlap{std::max(p1->x, aperture.x0), std::min(p2->x, aperture.x1),
                                   std::max(p2->y, aperture.y0), std::min(p1->y, aperture.y1)};
    if (overlap.empty())
        return;
    // The standard routine sends back what the region lets through.
    if (rendition->transform().complex_clip)
        return ZR_Standard_Draw_DCI_Gray8_Image(owner, rendition, p1, p2, row_bytes, grays, resolution);

    double const slope = p1->x == p2->x ? 0 : (double(p2->z) - p1->z) / (p2->x - p1->x);
    int const nearest_column = slope < 0 ? overlap.x1 : overlap.x0;
    auto const depth = float(p1->z + slope * (nearest_column - p1->x));
    picker.hit_depth = picker.hit ? std::min(picker.hit_depth, depth) : depth;
    picker.hit = true;
}

} // namespace

Picker::Picker(ZO_Int_XY size, int depth_bits)
{
    own_renderer_options.set_window_origin({0, 0});
    own_renderer_options.set_window_size(size);
    default_renderer_options.set_buffer_depth(depth_bits);
    set_selector_actions();
    set_action(ZO_Slot::draw_dci_gray8_image, test_rows);
}

// The sink of a Gray device is a slot that the selector leaves free, so the test displaces none of its actions.
int Picker::establish_configuration()
{
    current_renderer_options.set_color_system(ZO_Color_System::Gray);
    return 0;
}
