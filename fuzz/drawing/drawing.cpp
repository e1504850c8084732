// Drawing: the input chooses a device, and then changes settings and draws primitives until it runs out.

#include "drawing/failures.h"
#include "drawing/host.h"
#include "picking/picker.h"

namespace {

constexpr int max_steps = 32;

ZO_Palette palette(Input& input)
{
    ZO_Palette palette;
    if (input.flag())
        palette.install(ZO_Color_Cube({input.integer(1, 6), input.integer(1, 6), input.integer(1, 6)}, input.real(1, 3),
                                      input.integer(0, 40)));
    if (input.flag())
        palette.install(ZO_Gray_Ramp(input.integer(1, 32), input.real(1, 3), input.integer(0, 191)));
    return palette;
}

// Small, so that inputs are quick; but some are wider than the buffers in which rows are put together, and none much
// wider, since a dashed line across the window may have sixteen pieces to the pixel. All lie within 32,767 pixels of
// (0, 0).
void choose_window(Input& input, ZO_Renderer_Options& options)
{
    ZO_Int_XY const size = input.rarely() ? ZO_Int_XY{input.below(256) * 17, input.below(4)}
                                          : ZO_Int_XY{32 - input.below(34), 32 - input.below(34)};
    options.set_window_size(size);
    auto const edge = [&](int length) {
        return std::min(input.one_of({0, 0, 0, 0, 3, -20, 1000, -30'000, 30'000}), SHRT_MAX + 1 - length);
    };
    options.set_window_origin({edge(size.x), edge(size.y)});
}

void choose_option(Input& input, ZO_Renderer_Options& options)
{
    switch (input.below(9)) {
    case 0: return options.set_color_resolution(input.integer(-32, 159));
    case 1: return options.set_packing_order(input.raw<ZO_Packing>());
    case 2: return options.set_bitonal_format(ZO_Bitonal_Format(input.integer(0, 3)));
    case 3: return options.set_palette(palette(input));
    case 4: return options.set_alpha_blending(true);
    case 5: return options.set_line_thickness(input.real(0, 6));
    case 6: return options.set_pattern_scale(input.real(0, 192));
    case 7: return options.set_pixel_aspect(input.real(0, 3));
    default: return options.set_local_coordinates(true);
    }
}

void configure(Input& input, ZO_Renderer_Options& options)
{
    choose_window(input, options);
    options.set_color_system(ZO_Color_System(input.integer(0, 4)));
    options.set_buffer_depth(input.integer(0, 32));
    for (int remaining = input.below(4); remaining > 0; --remaining)
        choose_option(input, options);
}

// A renderer that draws as the one below does, with options of its own that are fitted into those below.
struct Layer : ZO_Renderer_Data {
    explicit Layer(ZO_Renderer_Data const* below) : ZO_Renderer_Data(below) {}

    int establish_configuration() override { return 0; }
    void begin_picture(ZO_Document_Info*) override {}
    void end_picture() override {}
    void update(ZO_Int_Rectangle const&) override {}
};

// Mostly 0. The last byte chooses, so that any input is one mutation away from the same calls with a failure in them.
int failure_interval(std::span<std::uint8_t const> bytes)
{
    int const choice = bytes.empty() ? 0 : bytes.back();
    return choice % 8 == 7 ? 1 + choice / 8 : 0;
}

// Now and then, chosen in the same way.
bool is_layered(std::span<std::uint8_t const> bytes)
{
    return !bytes.empty() && bytes.back() % 8 == 3;
}

void draw(Host& host)
try {
    if (host.input.rarely())
        call_driver_routine(host);
    else
        call_action(host);
} catch (Driver_Failure const&) {
    // The renderer and the rendition have to be fit for the next primitive.
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    Input input(data, size);
    ZO_Pointer const device(new Checking_Device);
    ZO_Pointer<Picker> picker;
    if (input.rarely()) {
        picker = new Picker({0, 0});
        picker->aim({input.below(32), input.below(32)}, input.below(32));
        picker->keep_nearest = input.flag();
    }

    ZO_Renderer const bottom = picker ? ZO_Renderer(picker) : ZO_Renderer(device);
    configure(input, bottom->own_renderer_options);
    fail_at_intervals(*bottom, failure_interval({data, size}));
    ZO_Renderer renderer = bottom;
    if (is_layered({data, size})) {
        renderer = ZO_Renderer(new Layer(bottom.get()));
        configure(input, renderer->own_renderer_options);
    }
    renderer->establish_all();
    Host host{input, device, renderer, ZO_Rendition(renderer)};

    renderer->begin_picture_all(nullptr);
    for (int step = 0; step < max_steps && !input.exhausted(); ++step) {
        if (input.below(3) > 0)
            change_setting(host);
        else
            draw(host);
        if (picker)
            picker->key = step % 3;
    }
    renderer->end_picture_all();

    for (ZO_Selector_Item item{}; picker && input.flag() && picker->show_next_selection_item(&item);)
        require(item.primitive <= picker->primitive_count, "an item is of a primitive that was drawn");
    return 0;
}
