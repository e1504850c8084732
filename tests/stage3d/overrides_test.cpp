// Which routines a strip meets on its way down, when a driver or a renderer above it has set slots of its own.
#include "shading/image_texture.h"
#include "shading/lights.h"
#include "support/canvas.h"

using testing::ElementsAre;

namespace {

constexpr int size = 21;

// The first triangle lies inside the view, and the second crosses its right edge.
ZO_Tristrip strip_across_the_edge()
{
    // On 21 pixels x lands at 10 + 10 x. The first triangle covers columns 10 to 15, while the
    // second reaches column 30, well past the last one, 20.
    ZO_Point const points[] = {{0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {2, 0.5f, 0}};
    return {4, points, true};
}

// Checks one family of slots, given by its four stages. The strip passes the 2D and 2DI slots as a
// whole. From 2DI the inner triangle goes straight to DCI, while the one across the edge is
// clipped and goes to DC, which calls DCI in turn; hence the order 2D, 2DI, DCI, DC, DCI.
template <auto at_2d, auto at_dc, auto at_2di, auto at_dci>
void expect_every_stage_caught(void (*prepare)(ZO_Rendition&, ZO_Tristrip&))
{
    SCOPED_TRACE(int(at_2d));
    ZO_Tristrip strip = strip_across_the_edge();
    auto const draw = [&](auto override_slots) {
        Canvas canvas(size, size);
        prepare(canvas.rendition, strip);
        override_slots(canvas);
        canvas.draw(ZO_Slot::draw_3d_tristrip, &strip);
        return std::pair(canvas.called_slots(), canvas.art());
    };
    Art const standard = draw([](Canvas&) {}).second, blank = Canvas(size, size).art();
    // If the two were equal, the comparisons with blank below would prove nothing.
    ASSERT_NE(standard, blank);

    // watch records a call and still passes it on, so the picture must not change.
    auto const [slots, passed_on] = draw([](Canvas& canvas) { canvas.watch<at_2d, at_dc, at_2di, at_dci>(); });
    EXPECT_THAT(slots, ElementsAre(at_2d, at_2di, at_dci, at_dc, at_dci));
    EXPECT_EQ(passed_on, standard);
    // Nothing finds a way round a slot.
    EXPECT_EQ(draw([](Canvas& canvas) { canvas.intercept<at_2d>(); }).second, blank);
    EXPECT_EQ(draw([](Canvas& canvas) { canvas.intercept<at_2di>(); }).second, blank);
    // DC is not tried in this way: the inner triangle does not pass through it and would still be
    // painted.
    EXPECT_EQ(draw([](Canvas& canvas) { canvas.intercept<at_dci>(); }).second, blank);
}

TEST(Overrides, CatchEveryFamilyAtEveryStage)
{
    using namespace ZO_Slot;
    // Static, so that the lambdas can use it without a capture. A lambda with a capture would not
    // convert to the plain function pointer that expect_every_stage_caught takes.
    static constexpr ZO_RGB32 colors[] = {red, green, blue, white};
    expect_every_stage_caught<draw_2d_polytriangle, draw_dc_polytriangle, draw_2di_polytriangle, draw_dci_polytriangle>(
        [](ZO_Rendition&, ZO_Tristrip&) {});
    expect_every_stage_caught<draw_2d_colorized_polytriangle, draw_dc_colorized_polytriangle,
                              draw_2di_colorized_polytriangle, draw_dci_colorized_polytriangle>(
        [](ZO_Rendition&, ZO_Tristrip& strip) { strip.set_segment_colors(2, colors, true); });
    expect_every_stage_caught<draw_2d_gouraud_polytriangle, draw_dc_gouraud_polytriangle, draw_2di_gouraud_polytriangle,
                              draw_dci_gouraud_polytriangle>(
        [](ZO_Rendition&, ZO_Tristrip& strip) { strip.set_vertex_colors(colors, true); });
    expect_every_stage_caught<draw_2d_phong_polytriangle, draw_dc_phong_polytriangle, draw_2di_phong_polytriangle,
                              draw_dci_phong_polytriangle>([](ZO_Rendition& rendition, ZO_Tristrip& strip) {
        rendition.set_light_set(ZO_Light_Set(ambient_light({1, 1, 1})));
        rendition.set_shading_mode(ZO_Shading_Mode::Phong);
        // The vector lasts only to the end of this statement, so the strip has to copy the
        // normals.
        strip.set_vertex_normals(std::vector(4, ZO_Vector(0, 0, -1)).data(), true);
    });
    expect_every_stage_caught<draw_2d_textured_polytriangle, draw_dc_textured_polytriangle,
                              draw_2di_textured_polytriangle, draw_dci_textured_polytriangle>(
        [](ZO_Rendition& rendition, ZO_Tristrip& strip) {
            rendition.set_materials(textured_material(image_of(1, 1, [](int, int) { return green; })));
            strip.set_vertex_parameters(std::vector(4, ZO_Parameter(0, 0, 0)).data(), true);
        });
}

// A renderer that draws in green the plain DCI triangles that reach it.
struct Green_Layer : ZO_Renderer_Data {
    explicit Green_Layer(ZO_Renderer_Data const* below) : ZO_Renderer_Data(below)
    {
        set_action(ZO_Slot::draw_dci_polytriangle, draw_green);
    }

    static void draw_green(ZO_Renderer_Data const* owner, ZO_Rendition const* rendition, int count,
                           ZO_DCI_Point const* points)
    {
        // This goes to the colorized slot, which the layer does not set, so the call ends up in
        // the renderer below. The plain slot of owner would lead straight back here.
        owner->call(ZO_Slot::draw_dci_colorized_polytriangle, rendition, count, points, &green, true);
    }

    int establish_configuration() override { return 0; }
    void begin_picture(ZO_Document_Info*) override {}
    void end_picture() override {}
    void update(ZO_Int_Rectangle const&) override {}
};

TEST(Overrides, OfALayerAreReachedOnlyThroughTheSlotsThatItOwns)
{
    Canvas canvas(size, size);
    // Declared after the canvas and so destroyed before it, as the layer is built on the canvas's
    // renderer.
    ZO_Renderer const layer(new Green_Layer(canvas.renderer()));
    ZO_Tristrip const strip = strip_across_the_edge();
    // Of a pixel in the triangle inside, and of one in the triangle that is clipped.
    auto const colors_drawn = [&] {
        canvas.clear();
        layer->establish_all();
        layer->call(ZO_Slot::draw_3d_tristrip, &canvas.rendition, &strip);
        // Column 11 lies in the inner triangle. In row 13 the other one runs from column 12 to 24,
        // so the last column shows its clipped part.
        return std::vector{canvas.at(11, 10).color, canvas.at(size - 1, 13).color};
    };

    // An inherited routine goes on through the device's slots, wherever the chain of the layer's own ends.
    EXPECT_THAT(colors_drawn(), ElementsAre(red, red));
    layer->set_action(ZO_Slot::draw_3d_tristrip, ZR_Standard_Draw_3D_Tristrip);
    layer->set_action(ZO_Slot::draw_2d_polytriangle, ZR_Standard_Draw_2D_Polytriangle);
    EXPECT_THAT(colors_drawn(), ElementsAre(red, red));
    // The inner triangle now goes from the layer's 2DI slot to its DCI slot and turns green. The
    // clipped one still leaves through the inherited DC slot, until that is set as well.
    layer->set_action(ZO_Slot::draw_2di_polytriangle, ZR_Standard_Draw_2DI_Polytriangle);
    EXPECT_THAT(colors_drawn(), ElementsAre(green, red));
    layer->set_action(ZO_Slot::draw_dc_polytriangle, ZR_Standard_Draw_DC_Polytriangle);
    EXPECT_THAT(colors_drawn(), ElementsAre(green, green));
}

} // namespace
