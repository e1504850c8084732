// One coarse torus, lit for each face, at each vertex and at each pixel.
#include "gallery/studio/gallery.h"
#include "gallery/studio/models.h"

#include <vector>

namespace {

// The torus must be built with these same numbers, because face_normals works out its vertex
// indices from them.
constexpr int columns = 24, rows = 12;
constexpr int panel = 400;

// Both triangles of a quadrilateral get the mean of the normals at its corners.
std::vector<ZO_Vector> face_normals(ZO_Tristrip const& model)
{
    std::vector<ZO_Vector> normals;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // A row has columns + 1 vertices, as the seam is stored twice. With 24 columns, row 1
            // and column 2 give corner 27, and the vertex above it is 25 further on, at 52.
            int const corner = row * (columns + 1) + column;
            ZO_Vector const* const lower = model->vertex_normals + corner;
            ZO_Vector const* const upper = lower + columns + 1;
            // The sum is four times the mean and points the same way. It goes in twice because a
            // quadrilateral has two consecutive face numbers, so 24 by 12 of them make 576
            // normals, in the order in which surface numbers its faces.
            normals.insert(normals.end(), 2, lower[0] + lower[1] + upper[0] + upper[1]);
        }
    return normals;
}

ZO_Shared_Image draw()
{
    Sheet sheet({3 * panel, panel});
    sheet.rendition.set_camera(camera_at({0, 5, -5.5f}, 3.3f, {0, -0.1f, 0}));
    sheet.rendition.set_light_set(studio_lights());
    sheet.rendition.set_color({214, 96, 60});
    ZO_Basic_Material glossy;
    glossy.set_specular_exponent(40);
    sheet.rendition.set_materials(glossy);

    ZO_Tristrip ring = torus(1, 0.45f, columns, rows);
    std::vector<ZO_Vector> const normals = face_normals(ring);
    ring.set_segment_normals(int(normals.size()), normals.data(), true);

    int left = 0;
    for (ZO_Shading_Mode const mode : {ZO_Shading_Mode::Flat, ZO_Shading_Mode::Gouraud, ZO_Shading_Mode::Phong}) {
        // The limits are inclusive: the panels cover 0 to 399, 400 to 799 and 800 to 1199.
        sheet.rendition.set_viewport({left, left + panel - 1, 0, panel - 1});
        sheet.rendition.set_shading_mode(mode);
        sheet.draw(ZO_Slot::draw_3d_tristrip, &ring);
        left += panel;
    }
    return sheet.finish();
}

Picture const picture("shading_modes", draw);

} // namespace
