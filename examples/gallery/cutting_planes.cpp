// A torus round three nested spheres, opened up by cutting planes.
#include "gallery/studio/gallery.h"
#include "gallery/studio/models.h"

namespace {

// Keeps the side that the normal points away from.
ZO_Cutting_Plane plane(ZO_Vector const& normal, ZO_Point const& through)
{
    return ZO_Cutting_Plane(ZO_Plane(normal, through));
}

ZO_Shared_Image draw()
{
    Sheet sheet({960, 640});
    sheet.rendition.set_camera(camera_at({1, 4.2f, -6}, 3.2f, {0, -0.15f, 0}));
    sheet.rendition.set_light_set(studio_lights());

    ZO_Tristrip ring = torus(1.6f, 0.42f);
    paint(ring, [](float u, float) { return hue(u); });
    // With its normal pointing up, this plane keeps what lies below y = 0.27.
    ZO_Cutting_Plane_Set planes(plane({0, 1, 0}, {0, 0.27f, 0}));
    planes.add(plane({1, 0, -1}, {0.8f, 0, -0.8f}));
    sheet.rendition.set_cutting_planes(planes);
    sheet.draw(ZO_Slot::draw_3d_tristrip, &ring);

    for (int shell = 0; shell < 3; ++shell) {
        float const inward = float(shell);
        ZO_Tristrip ball = sphere(0.95f - 0.22f * inward);
        paint(ball, [&](float, float v) { return hue(0.55f + 0.25f * inward + 0.15f * v); });
        ZO_Vector const opening{-0.3f, 0.75f, -0.6f};
        // Replaces the planes used for the ring. The opening vector is about 1 long, so the cuts
        // lie about 0.20, 0.29 and 0.38 from the centre of balls with radii 0.95, 0.73 and 0.51.
        // An outer ball is cut nearer the centre than the next one in, so the inner ones show
        // through the opening.
        sheet.rendition.set_cutting_planes(
            ZO_Cutting_Plane_Set(plane(opening, ZO_Point(0, 0, 0) + opening * (0.2f + 0.09f * inward))));
        sheet.draw(ZO_Slot::draw_3d_tristrip, &ball);
    }
    return sheet.finish();
}

Picture const picture("cutting_planes", draw);

} // namespace
