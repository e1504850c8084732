// One scene on a device of each colour system. Above: RGB, Mapped with 216 colours, and CMYK with 4 levels of each ink.
// Below: Gray and Bitonal.
#include "gallery/studio/gallery.h"
#include "gallery/studio/models.h"
#include "shading/one_sided.h"

namespace {

constexpr ZO_Int_XY panel{320, 280};
constexpr int gap = 12;

ZO_Shared_Image scene_on(ZO_Color_System system, int resolution = 256)
{
    Sheet sheet(panel, paper, system, resolution);

    // The backdrop lies at depth 2^24 - 1 = 16,777,215, the greatest 24-bit value and one that a
    // float holds exactly, so the models drawn after it appear in front.
    float const right = panel.x, top = panel.y, far = (1 << 24) - 1;
    // The corners go left, right, left, right from the bottom up, the order of a triangle strip.
    // The colours pair with them, dusk below and night above.
    ZO_Point const corners[] = {{0, 0, far}, {right, 0, far}, {0, top, far}, {right, top, far}};
    ZO_RGB32 const dusk{250, 225, 190}, night{40, 60, 120};
    ZO_RGB32 const colors[] = {dusk, dusk, night, night};
    sheet.draw_points(ZO_Slot::draw_2d_gouraud_polytriangle, corners, colors);

    sheet.rendition.set_camera(camera_at({0, 3.5f, -6}, 3.9f));
    sheet.rendition.set_light_set(studio_lights());
    sheet.rendition.set_materials(one_sided<ZO_Basic_Material_Data>({1, 1, 1}));
    ZO_Tristrip ring = torus(1.5f, 0.45f, 64, 32), ball = sphere(0.85f, 48, 24);
    paint(ring, [](float u, float) { return hue(u); });
    paint(ball, [](float, float) { return ZO_RGB(0.9f, 0.9f, 0.85f); });
    sheet.draw(ZO_Slot::draw_3d_tristrip, &ring);
    sheet.draw(ZO_Slot::draw_3d_tristrip, &ball);
    return sheet.finish();
}

ZO_Shared_Image draw()
{
    constexpr ZO_Int_XY pitch{panel.x + gap, panel.y + gap};
    Sheet const sheet({3 * pitch.x + gap, 2 * pitch.y + gap});
    auto const place = [&](float column, int row, ZO_Shared_Image const& image) {
        // The corner is an image's top left pixel. Row 0 starts at 2 x 292 - 1 = 583 on a sheet
        // 596 high, which leaves 12 pixels above it. Columns 0.5 and 1.5 start at 178 and 510,
        // which centres the lower pair.
        ZO_Point const corner{gap + column * pitch.x, float((2 - row) * pitch.y - 1), 0};
        sheet.draw(ZO_Slot::draw_2d_image, &corner, &image);
    };
    place(0, 0, scene_on(ZO_Color_System::RGB));
    place(1, 0, scene_on(ZO_Color_System::Mapped));
    place(2, 0, scene_on(ZO_Color_System::CMYK, 4));
    place(0.5f, 1, scene_on(ZO_Color_System::Gray));
    place(1.5f, 1, scene_on(ZO_Color_System::Bitonal));
    return sheet.finish();
}

Picture const picture("color_systems", draw);

} // namespace
