// Lights two balls on the terminal, and picks where one hides the other.
#include "terminal_device.h"

#include <cmath>
#include <numbers>

namespace {

constexpr ZO_Int_XY window_size{64, 20};

// A unit sphere, as one strip for each band of latitude.
ZO_Tristrip make_ball(int bands, int sectors)
{
    std::vector<ZO_Point> points;
    std::vector<ZO_Vector> normals;
    for (int band = 0; band <= bands; ++band)
        for (int sector = 0; sector <= sectors; ++sector) {
            float const down = std::numbers::pi_v<float> * float(band) / float(bands);
            float const round = std::numbers::pi_v<float> * float(2 * sector) / float(sectors);
            normals.emplace_back(std::sin(down) * std::cos(round), std::cos(down), std::sin(down) * std::sin(round));
            points.push_back(ZO_Point(0, 0, 0) + normals.back());
        }

    std::vector<int> list;
    int face = 0;
    for (int band = 0; band < bands; ++band) {
        int const upper = band * (sectors + 1), lower = upper + sectors + 1;
        list.insert(list.end(), {upper, lower});
        for (int sector = 1; sector <= sectors; ++sector)
            list.insert(list.end(), {upper + sector, face++, lower + sector, face++});
        list.end()[-2] = ~list.end()[-2]; // the last vertex of a strip
    }
    list.back() = ~list.back(); // the last face of all

    ZO_Tristrip ball(int(points.size()), points.data(), /*copy=*/true);
    ball.set_vertex_normals(normals.data(), /*copy=*/true);
    ball.set_connectivity(int(list.size()), list.data(), /*paired=*/true, /*copy=*/true);
    return ball;
}

struct Sun : ZO_Light_Data {
    ZO_Counted* copy() const override { return new Sun(*this); }
    ZO_Lighting_Info illuminate(ZO_Rendition const*, ZO_Vector const*, ZO_Point const*,
                                ZO_Parameter const*) const override
    {
        return {color, {-0.48f, 0.6f, -0.64f}}; // a unit vector towards the light
    }
};

ZO_Rendition view_on(ZO_Renderer_Data const* renderer)
{
    ZO_Rendition rendition(renderer);
    rendition.set_color({200, 200, 200});
    rendition.set_background_color({0, 0, 0});

    ZO_Camera_Single camera;
    camera.modify()->set_position({0, 0, -10}, {0, 0, 0}, {0, 1, 0}); // the eye, the target, and up
    camera.modify()->set_field({3.6f, 2.2f});
    rendition.set_camera(camera);
    return rendition;
}

// Ball 0 stands on the left, and ball 1 on the right and nearer.
void draw_ball(ZO_Renderer_Data const& renderer, ZO_Rendition rendition, ZO_Tristrip const& ball, int number)
{
    ZO_Matrix placement;
    placement.translate(number == 0 ? -0.7 : 0.7, 0, number == 0 ? 1.5 : -0.5);
    rendition.set_modelling_matrix(placement);
    renderer.call(ZO_Slot::draw_3d_tristrip, &rendition, &ball);
}

bool show(ZO_Tristrip const& ball)
{
    ZO_Renderer const device(new Terminal_Device(window_size));
    if (device->establish_all() != 0)
        return false;
    ZO_Rendition rendition = view_on(device.get());

    rendition.set_light_set(ZO_Light_Set(ZO_Light(new Sun)));
    rendition.set_shading_mode(ZO_Shading_Mode::Phong);

    device->begin_picture_all(nullptr);
    device->call(ZO_Slot::clear_drawing_buffer, &rendition); // the hard clip, in the background colour, at depth 0
    device->call(ZO_Slot::clear_z_buffer, &rendition);       // so the depths come after it
    for (int number : {0, 1})
        draw_ball(*device, rendition, ball, number);
    device->end_picture_all();
    return true;
}

// Whatever reaches the sink is a hit, so the hard clip is the aperture.
struct Clip_Picker : ZO_Selector_Data {
    Clip_Picker()
    {
        own_renderer_options.set_window_size(window_size);
        own_renderer_options.set_pixel_aspect(0.5f);
        own_renderer_options.set_buffer_depth(24);
        own_renderer_options.set_color_system(ZO_Color_System::Gray); // the selector leaves this sink free
        set_selector_actions();
        set_action(ZO_Slot::draw_dci_gray8_image, note_hit);
    }
    int establish_configuration() override { return 0; }

    static void note_hit(ZO_Renderer_Data const* owner, ZO_Rendition const*, ZO_DCI_Point const* p1,
                         ZO_DCI_Point const* p2, int, unsigned char const*, int)
    {
        auto& picker = static_cast<Clip_Picker&>(const_cast<ZO_Renderer_Data&>(*owner));
        auto const depth = float(std::min(p1->z, p2->z));
        picker.hit_depth = picker.hit ? std::min(picker.hit_depth, depth) : depth;
        picker.hit = true;
    }
};

void pick(ZO_Tristrip const& ball, int x, int y)
{
    ZO_Pointer const picker(new Clip_Picker);
    picker->establish_all();
    ZO_Rendition rendition = view_on(picker.get());
    rendition.set_hard_clip({x, x, y, y});

    picker->begin_picture_all(nullptr);
    for (int number : {0, 1}) {
        picker->key = number;
        draw_ball(*picker, rendition, ball, number);
    }
    picker->end_picture_all();
    for (ZO_Selector_Item item; picker->show_next_selection_item(&item);)
        std::printf("Hit ball %d\n", int(item.key));
}

} // namespace

int main()
{
    ZO_Tristrip const ball = make_ball(12, 24);
    if (!show(ball))
        return 1;
    pick(ball, window_size.x / 2, window_size.y / 2);
}
