// A pick through the little square. The nearest object under it is orange, and those behind that one are blue.
#include "gallery/studio/gallery.h"
#include "gallery/studio/models.h"
#include "picking/picker.h"
#include "shading/one_sided.h"

#include <map>

namespace {

constexpr ZO_Int_XY size{960, 640};
constexpr ZO_RGB32 nearest_color{255, 140, 30}, behind_color{110, 165, 240}, missed_color{205, 203, 198};

// A chain with a ball on either side of it. An object's key is its index.
void draw_scene(ZO_Renderer_Data const& renderer, ZO_Rendition rendition, auto prepare)
{
    ZO_Tristrip const link = torus(0.8f, 0.2f), ball = sphere(0.62f);
    int key = 0;
    auto const place = [&](ZO_Tristrip const& model, double tilt, ZO_Point const& center) {
        ZO_Matrix placement;
        placement.rotate_x(tilt);
        placement.translate(center.x, center.y, center.z);
        rendition.set_modelling_matrix(placement);
        // Runs once the matrix is set and just before the draw call, so it can still change the
        // key or colour that this object is drawn with. The keys follow the order of the place
        // calls: 0 to 4 for the links, then 5 and 6 for the balls. Both passes go through this
        // function, so a key means the same object in each.
        prepare(key++, rendition);
        renderer.call(ZO_Slot::draw_3d_tristrip, &rendition, &model);
    };

    // The rendition is taken by value, so the camera, matrices and colours set in here stay out of
    // the caller's rendition.
    rendition.set_camera(camera_at({2.5f, 6, -20}, 4.9f, {0.1f, 0, 0}));
    // For i = -1 the remainder is -1, which still counts as true, so links -1 and 1 get the slight
    // tilt and -2, 0 and 2 stand almost a quarter turn from them.
    for (int i = -2; i <= 2; ++i)
        place(link, i % 2 ? -0.1 : 1.47, {1.15f * float(i), 0, 0});
    place(ball, 0, {-0.45f, 0.4f, 2.2f});
    place(ball, 0, {1.4f, -0.7f, -1.5f});
}

std::map<std::intptr_t, ZO_RGB32> colors_of_hits(Picker& picker)
{
    picker.begin_picture_all(nullptr);
    draw_scene(picker, ZO_Rendition(&picker), [&](int key, ZO_Rendition&) { picker.key = key; });
    picker.end_picture_all();

    std::map<std::intptr_t, ZO_RGB32> colors;
    // Relies on the picker giving the nearest hit first: the map is empty only for the first item.
    // If a key comes again, emplace keeps its earlier colour.
    for (ZO_Selector_Item item; picker.show_next_selection_item(&item);)
        colors.emplace(item.key, colors.empty() ? nearest_color : behind_color);
    return colors;
}

ZO_Shared_Image draw()
{
    ZO_Pointer const picker(new Picker(size));
    picker->establish_all();
    picker->aim({462, 420}, 6);
    // The picking pass has to be complete before the visible one, which looks up its colours here.
    auto const colors = colors_of_hits(*picker);

    Sheet sheet(size);
    sheet.rendition.set_light_set(studio_lights());
    sheet.rendition.set_materials(one_sided<ZO_Basic_Material_Data>({1, 1, 1}));
    draw_scene(*sheet.device, sheet.rendition, [&](int key, ZO_Rendition& rendition) {
        rendition.set_color(colors.contains(key) ? colors.at(key) : missed_color);
    });

    auto const [x0, x1, y0, y1] = picker->aperture;
    // The first corner is repeated at the end, since a polyline doesn't close itself.
    ZO_DCI_Point const outline[] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}, {x0, y0, 0}};
    sheet.rendition.set_line_weight(2);
    sheet.draw_points(ZO_Slot::draw_2di_polyline, outline);
    return sheet.finish();
}

Picture const picture("picking", draw);

} // namespace
