/*
 * Checks a stack of three renderers, a device with two layers on it, through a log of the steps
 * the library asks for. Establishing runs from the device up: each renderer configures itself and
 * takes routines and Global options from the one below. Updates and palettes travel the other way,
 * with rectangles moved into the coordinates of the renderer below and palettes merged into the
 * one the device loads. Changes to a renderer's own options take effect at the next establish, so
 * tests call it between a change and its check.
 */
#include <zorel/state/device.h>

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <climits>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

using testing::ElementsAre;

namespace {

using Log = std::vector<std::string>;

// Writes down every step that the library asks of it.
template <class Base> class Logging : public Base {
public:
    // Passes the rest of its arguments to the base: nothing for a device, the renderer below for a
    // layer. The log is held by reference and must outlive the renderer.
    template <class... Below>
    Logging(std::string name, Log& log, Below... below) : Base(below...), name_(std::move(name)), log_(log)
    {}
    ~Logging() override { note("gone"); }

    void note(std::string const& event) const { log_.push_back(name_ + " " + event); }

    int establish_configuration() override
    {
        note("configure");
        return configuration_result;
    }
    void begin_picture(ZO_Document_Info* given) override
    {
        note("begin");
        info = given;
    }
    void end_picture() override { note("end"); }
    void update(ZO_Int_Rectangle const& r) override
    {
        note(testing::PrintToString(std::vector{r.x0, r.x1, r.y0, r.y1}));
    }

    int configuration_result = 0;
    ZO_Document_Info* info = nullptr;

private:
    std::string name_;
    Log& log_;
};

using Layer = Logging<ZO_Renderer_Data>;

// Counts the palette loads and keeps the last palette, so tests can see what reached the device
// and whether it was loaded at all.
struct Device : Logging<ZO_Device_Data> {
    using Logging::Logging;
    using Logging::set_standard_actions;

    void update_palette() override
    {
        loaded = default_renderer_options.palette();
        ++loads;
    }

    ZO_Palette loaded;
    int loads = 0;
};

class Renderer_Stack : public testing::Test {
protected:
    // Empties the log as it returns it, so each check sees only the steps since the last call.
    Log events() { return std::exchange(log, {}); }

    // Declared first so that it is destroyed last, because the renderers still write to it from
    // their destructors.
    Log log;
    ZO_Pointer<Device> device{new Device("device", log)};
    ZO_Pointer<Layer> middle{new Layer("middle", log, device.get())};
    ZO_Pointer<Layer> top{new Layer("top", log, middle.get())};
};

// Grays from black to white in the `count` entries from `base` on.
ZO_Palette grays(int count, int base)
{
    // The result of install is not looked at, so the range must fit the palette. grays(2, 3) puts
    // black in entry 3 and white in entry 4.
    ZO_Palette palette;
    palette.install(ZO_Gray_Ramp(count, 1, base));
    return palette;
}

// The red of each entry from 0 to 5, or -1 where the entry is not in use.
std::vector<int> reds(ZO_Palette const& palette)
{
    std::vector<int> result;
    for (int index = 0; index < 6; ++index)
        result.push_back(palette.entry(index).use_count ? palette.entry(index).color.red : -1);
    return result;
}

// Calls back through the owner it is given, so the log shows whose table was used.
void clear_both(ZO_Renderer_Data const* owner, ZO_Rendition const* rendition)
{
    owner->call(ZO_Slot::clear_z_buffer, rendition);
}

// The cast is valid only if Owner is the real class of the owner, so a routine set on the device
// must be the Device form.
template <class Owner> void note_clear(ZO_Renderer_Data const* owner, ZO_Rendition const*)
{
    static_cast<Owner const*>(owner)->note("clear");
}

// The name of the routine that a new device should have in each slot, worked out from the order of the slots.
std::vector<std::string> standard_routine_names()
{
    // The groups add up to 7 + 18 * 4 + 5 * 2 + 4 * 2 + 4 = 101 names, and their order must follow
    // the slot numbers.
    std::string const empty = "ZR_Empty_Action", draw = "ZR_Standard_Draw_";
    std::vector<std::string> names;
    for (char const* primitive :
         {"Tristrip", "Linestrip", "Markerstrip", "Polytriangle", "Polyline", "Polymarker", "Polygon"})
        names.push_back(draw + "3D_" + primitive);
    for (std::string const family :
         {"Polytriangle", "Colorized_Polytriangle", "Gouraud_Polytriangle", "Phong_Polytriangle",
          "Textured_Polytriangle", "Polyline", "Colorized_Polyline", "Gouraud_Polyline", "Phong_Polyline",
          "Textured_Polyline", "Polymarker", "Colorized_Polymarker", "Textured_Polymarker", "Polygon", "Ellipse",
          "Elliptical_Arc", "Dot", "Image"}) {
        bool const undrawn = family == "Textured_Polyline" || family == "Textured_Polymarker";
        for (char const* stage : {"2D_", "DC_", "2DI_", "DCI_"})
            names.push_back(undrawn ? empty : draw + stage + family);
    }
    for (char const* format : {"RGB32", "CMYK32", "Index8", "Gray8", "Bitonal"})
        for (char const* stage : {"DC_", "DCI_"})
            names.push_back(draw + stage + format + "_Image");
    for (char const* name : {"Draw_DC_Depth16", "Draw_DC_Depth32", "Read_DC_Color", "Read_DC_Depth"})
        names.insert(names.end(), {std::string("ZR_Standard_") + name + "_Image", empty});
    for (char const* name : {"Clear_Drawing_Buffer", "Clear_Z_Buffer", "Create_Frame_Buffer", "Display_Frame_Buffer"})
        names.push_back(std::string("ZR_Standard_") + name);
    return names;
}

// Asks whether a typed slot accepts a routine. The assertions show that it rejects both another
// slot's type and the general routine type, which only a plain slot number takes.
template <class Routine>
concept Fits_Z_Clear = requires(Layer layer, Routine routine)
{
    layer.set_action(ZO_Slot::clear_z_buffer, routine);
};
static_assert(Fits_Z_Clear<decltype(&clear_both)>);
static_assert(!Fits_Z_Clear<decltype(ZO_Slot::draw_2d_dot)::Routine> && !Fits_Z_Clear<ZO_Action::Routine>);

TEST(Slots, AreNumberedInOrderWithoutGaps)
{
    int next = 0;
    ZO_Slot::for_each([&](int slot) { EXPECT_EQ(slot, next++); });
    EXPECT_EQ(next, 101);
}

TEST_F(Renderer_Stack, StartsWithEverySlotOwnedByTheDevice)
{
    for (int slot = 0; slot < ZO_Slot::count; ++slot) {
        ZO_Action const &own = device->actions[slot], &inherited = top->actions[slot];
        EXPECT_TRUE(own.owner == device.get() && own.routine && own.state == ZO_Action_State::Set) << slot;
        EXPECT_TRUE(inherited.owner == device.get() && inherited.routine == own.routine &&
                    inherited.state == ZO_Action_State::Inherited)
            << slot;
    }
}

// Many routines have the same arguments, so the compiler cannot tell when one stands in another's slot.
TEST_F(Renderer_Stack, EverySlotHoldsTheStandardRoutineOfItsName)
{
    std::vector<std::string> const names = standard_routine_names();
    ASSERT_EQ(std::ssize(names), ZO_Slot::count);
    for (int slot = 0; slot < ZO_Slot::count; ++slot) {
        Dl_info symbol{};
        // symbol starts zeroed, so the name stays null if the lookup finds nothing. With the
        // length in front, as in _Z15ZR_Empty_Action, a longer name that begins the same way does
        // not match.
        dladdr(reinterpret_cast<void*>(device->actions[slot].routine), &symbol);
        // A mangled name begins with the length of the plain one.
        EXPECT_THAT(symbol.dli_sname, testing::StartsWith("_Z" + std::to_string(names[slot].size()) + names[slot]))
            << slot;
    }
}

TEST_F(Renderer_Stack, AClientCanTellAnEmptySlot)
{
    auto const is_empty = [&]<class Slot>(Slot slot) {
        // The pointer must first have the slot's own type, to get the form of the empty routine
        // with that signature; only then is it cast to the general type and compared.
        typename Slot::Routine const empty = ZR_Empty_Action;
        return device->actions[slot].routine == reinterpret_cast<ZO_Action::Routine>(empty);
    };
    EXPECT_TRUE(is_empty(ZO_Slot::draw_2d_textured_polyline));
    EXPECT_TRUE(is_empty(ZO_Slot::draw_dci_textured_polymarker));
    EXPECT_TRUE(is_empty(ZO_Slot::draw_dci_depth32_image));
    EXPECT_TRUE(is_empty(ZO_Slot::read_dci_color_image));
}

TEST_F(Renderer_Stack, TheStandardTableSparesTheDriversOwnSlots)
{
    ZO_Action::Routine const custom = [] {};
    auto const spared = [&](bool with_frame_buffer) {
        // Fills the whole table with one routine, so that whatever still holds it afterwards was
        // left alone. The four slots spared in both cases are those where standard_routine_names
        // expects the empty routine after each depth or read routine; 99 and 100 are the frame
        // buffer pair.
        for (int slot = 0; slot < ZO_Slot::count; ++slot)
            device->set_action(slot, custom);
        device->set_standard_actions(with_frame_buffer);
        std::vector<int> slots;
        for (int slot = 0; slot < ZO_Slot::count; ++slot)
            if (device->actions[slot].routine == custom)
                slots.push_back(slot);
        return slots;
    };
    EXPECT_THAT(spared(true), ElementsAre(90, 92, 94, 96));
    EXPECT_THAT(spared(false), ElementsAre(90, 92, 94, 96, 99, 100));
}

TEST_F(Renderer_Stack, AnInheritedRoutineRunsAsItsOwner)
{
    device->set_action(ZO_Slot::clear_drawing_buffer, clear_both);
    device->set_action(ZO_Slot::clear_z_buffer, note_clear<Device>);
    top->set_action(ZO_Slot::clear_z_buffer, note_clear<Layer>);
    // The layers pick up the device's new routines only here; a routine set on a renderer itself
    // works at once.
    top->establish_all();
    events();

    // The inherited routine runs with the device as owner and so clears through the device's
    // table, although top has its own z-buffer routine. Once top sets the same routine itself, the
    // owner is top.
    top->call(ZO_Slot::clear_drawing_buffer, nullptr);
    top->call(ZO_Slot::clear_z_buffer, nullptr);
    top->set_action(ZO_Slot::clear_drawing_buffer, clear_both);
    top->call(ZO_Slot::clear_drawing_buffer, nullptr);
    EXPECT_THAT(events(), ElementsAre("device clear", "top clear", "top clear"));
}

TEST_F(Renderer_Stack, AnUnsetSlotGoesBackAtTheNextEstablish)
{
    device->set_action(ZO_Slot::clear_z_buffer, note_clear<Device>);
    middle->set_action(ZO_Slot::clear_z_buffer, note_clear<Layer>);
    // A null routine only marks the slot. The old routine keeps running until establish fetches
    // the one from below.
    middle->set_action(ZO_Slot::clear_z_buffer, nullptr);
    EXPECT_EQ(middle->actions[ZO_Slot::clear_z_buffer].state, ZO_Action_State::Unset);

    middle->call(ZO_Slot::clear_z_buffer, nullptr);
    middle->establish();
    middle->call(ZO_Slot::clear_z_buffer, nullptr);
    EXPECT_THAT(events(), ElementsAre("middle clear", "middle configure", "device clear"));
}

TEST_F(Renderer_Stack, IgnoresASlotNumberOutsideTheTable)
{
    for (int slot : {-1, ZO_Slot::count, INT_MIN, INT_MAX})
        top->set_action(slot, [] {});
    EXPECT_FALSE(top->client_handle);
    EXPECT_EQ(top->root_renderer, device.get());
}

TEST_F(Renderer_Stack, IsHeldFromItsTop)
{
    EXPECT_EQ(top->depth, 2);
    EXPECT_EQ(top->copy(), nullptr);
    {
        ZO_Renderer const sibling(new Layer("sibling", log, device.get()));
        EXPECT_EQ(device->layered_renderers.tail->item, sibling.get());
    }
    EXPECT_THAT(std::vector(device->layered_renderers.begin(), device->layered_renderers.end()),
                ElementsAre(middle.get()));

    // Each layer holds the renderer below it, so giving up these two handles destroys nothing.
    // Releasing top then takes down the stack from above.
    device.release();
    middle.release();
    EXPECT_THAT(events(), ElementsAre("sibling gone"));
    top.release();
    EXPECT_THAT(events(), ElementsAre("top gone", "middle gone", "device gone"));
}

TEST_F(Renderer_Stack, OpensFromTheDeviceAndClosesFromTheTop)
{
    // Any address will do, since the renderers here only store and compare the pointer.
    auto* const info = reinterpret_cast<ZO_Document_Info*>(&log);
    EXPECT_EQ(top->establish_all(), 0);
    top->begin_picture_all(info);
    top->end_picture_all();
    EXPECT_THAT(events(), ElementsAre("device configure", "middle configure", "top configure", "device begin",
                                      "middle begin", "top begin", "top end", "middle end", "device end"));
    EXPECT_EQ(device->info, info);
}

TEST_F(Renderer_Stack, AFailedConfigurationStopsTheRenderersAbove)
{
    device->configuration_result = 3;
    device->own_renderer_options.set_palette(grays(2, 0));
    // The device reports its own 3, but a renderer above it reports 1. The palette is still loaded
    // once, even though the configuration failed.
    EXPECT_EQ(top->establish_all(), 1);
    EXPECT_THAT(events(), ElementsAre("device configure"));
    EXPECT_EQ(device->loads, 1);
    EXPECT_EQ(device->establish_all(), 3);
}

TEST_F(Renderer_Stack, GlobalOptionsFlowUpwardAndOwnOnesWin)
{
    device->default_renderer_options.set_buffer_depth(16);
    device->default_renderer_options.set_line_thickness(2);
    device->own_device_options.set_window_id(77);
    // A layer's own option replaces the inherited one for itself and for the layers above, but not
    // for the device. The window ID is Local and does not travel up.
    middle->own_renderer_options.set_line_thickness(3);
    top->establish_all();
    EXPECT_EQ(top->current_renderer_options.buffer_depth(), 16);
    EXPECT_EQ(top->current_renderer_options.line_thickness(), 3);
    EXPECT_EQ(device->current_renderer_options.line_thickness(), 2);
    EXPECT_EQ(device->current_device_options.window_id(), 77);
    EXPECT_EQ(top->current_options.find("Window ID"), nullptr);

    // Clearing the marks is enough to bring back the inherited 2, although the 3 is still stored.
    middle->own_options.unset();
    top->establish_all();
    EXPECT_EQ(top->current_renderer_options.line_thickness(), 2);
}

TEST_F(Renderer_Stack, FitsAWindowIntoOneThatIsSetBelow)
{
    auto const fitted = [&](ZO_Int_Rectangle const& window) {
        middle->own_renderer_options.set_window_extent(window);
        middle->establish_all();
        return middle->current_renderer_options.window_extent();
    };
    // A window that is only a default below does not limit the layer. Set as the device's own, it
    // cuts 200 to 299 down to 200 to 249, and a window wholly outside shrinks to one pixel at the
    // nearest edge.
    device->default_renderer_options.set_window_extent({0, 249, 0, 99});
    EXPECT_EQ(fitted({200, 299, 0, 49}), (ZO_Int_Rectangle{200, 299, 0, 49}));

    device->own_renderer_options.set_window_extent({0, 249, 0, 99});
    EXPECT_EQ(fitted({200, 299, 0, 49}), (ZO_Int_Rectangle{200, 249, 0, 49}));
    EXPECT_EQ(fitted({300, 399, -20, -10}), (ZO_Int_Rectangle{249, 249, 0, 0}));

    middle->own_options.unset();
    // With the size marked but not the origin, nothing is fitted, and 500 by 500 stays although
    // the window below is 250 by 100.
    middle->own_renderer_options.set_window_size({500, 500});
    middle->establish();
    EXPECT_EQ(middle->current_renderer_options.window_size(), (ZO_Int_XY{500, 500}));
}

TEST_F(Renderer_Stack, UpdatesTravelDownward)
{
    device->default_renderer_options.set_window_size({300, 200});
    middle->own_renderer_options.set_window_origin({100, 0});
    top->own_renderer_options.set_window_extent({10, 49, 20, 49});
    top->establish_all();
    events();

    // Each step down adds the origin of the renderer just left: x goes from 1 to 11 to 111, and y
    // from 3 to 23 and stays there because middle's origin has y = 0.
    top->update_all({1, 2, 3, 4});
    EXPECT_THAT(events(),
                ElementsAre("top { 1, 2, 3, 4 }", "middle { 11, 12, 23, 24 }", "device { 111, 112, 23, 24 }"));
    // Without a rectangle, each renderer gets its own full local extent and nothing is moved.
    top->update_all();
    EXPECT_THAT(events(),
                ElementsAre("top { 0, 39, 0, 29 }", "middle { 0, 299, 0, 199 }", "device { 0, 299, 0, 199 }"));
}

TEST_F(Renderer_Stack, MergesPalettesDownToTheDevice)
{
    top->establish_all();
    EXPECT_EQ(device->loads, 0);

    device->default_renderer_options.set_palette(grays(2, 0));
    top->own_renderer_options.set_palette(grays(2, 3));
    top->establish_all();
    EXPECT_THAT(reds(device->loaded), ElementsAre(0, 255, -1, 0, 255, -1));
    EXPECT_EQ(reds(top->current_renderer_options.palette()), reds(device->loaded));
    EXPECT_THAT(reds(top->own_renderer_options.palette()), ElementsAre(-1, -1, -1, 0, 255, -1));
    // Merging must not mark the palette options, or the merged result would count as a choice made
    // by the client.
    EXPECT_FALSE(top->current_renderer_options.palette_->set_);
    EXPECT_FALSE(device->default_renderer_options.palette_->set_);
}

TEST_F(Renderer_Stack, RefusesAPaletteThatWouldChangeAColorInUse)
{
    device->default_renderer_options.set_palette(grays(2, 0));
    // Entry 1 would have to be white for the device and black for top. The merge is refused, yet
    // establishing still succeeds and top keeps its own palette. The second round shows that a
    // refusal leaves nothing behind.
    top->own_renderer_options.set_palette(grays(2, 1));
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(top->establish_all(), 0);
        EXPECT_THAT(reds(device->loaded), ElementsAre(0, 255, -1, -1, -1, -1));
        EXPECT_EQ(reds(middle->current_renderer_options.palette()), reds(device->loaded));
        EXPECT_THAT(reds(top->current_renderer_options.palette()), ElementsAre(-1, 0, 255, -1, -1, -1));
    }
}

TEST_F(Renderer_Stack, ANewPaletteReplacesTheOneMergedBefore)
{
    for (ZO_Renderer const& renderer : {ZO_Renderer(device), ZO_Renderer(middle), ZO_Renderer(top)}) {
        SCOPED_TRACE(renderer->depth);
        renderer->own_renderer_options.set_palette(grays(2, 0));
        renderer->establish_all();
        // Establishing again must not count the palette twice, or one removal would leave its
        // entries in use and the new palette would be refused at entry 1.
        renderer->establish_all();
        renderer->own_renderer_options.set_palette(grays(2, 1));
        renderer->establish_all();
        EXPECT_THAT(reds(device->loaded), ElementsAre(-1, 0, 255, -1, -1, -1));

        // Withdraws the palette, so that the next renderer starts with a device palette free of
        // it.
        renderer->own_renderer_options.palette_->set(ZO_Option_Value());
        renderer->establish_all();
    }
}

TEST_F(Renderer_Stack, APaletteCanBeReplacedWhileOtherLayersHoldTheirs)
{
    middle->own_renderer_options.set_palette(grays(2, 0));
    top->own_renderer_options.set_palette(grays(2, 3));
    top->establish_all();
    top->establish_all();

    // Only top's old entries may go: 3 is freed, 5 is added, and middle's 0 and 1 stay. The swap
    // in middle must likewise spare 4 and 5.
    top->own_renderer_options.set_palette(grays(2, 4));
    top->establish_all();
    EXPECT_THAT(reds(device->loaded), ElementsAre(0, 255, -1, -1, 0, 255));
    middle->own_renderer_options.set_palette(grays(2, 1));
    top->establish_all();
    EXPECT_THAT(reds(device->loaded), ElementsAre(-1, 0, 255, -1, 0, 255));
    EXPECT_EQ(reds(top->current_renderer_options.palette()), reds(device->loaded));
}

TEST_F(Renderer_Stack, TheRasterBufferOnlyGrows)
{
    void* const buffer = top->procure_raster_buffer(100);
    EXPECT_EQ(top->procure_raster_buffer(50), buffer);
    EXPECT_EQ(top->raster_buffer_size, 100);
    // Writes every byte, so the grown buffer must really hold 200.
    std::memset(top->procure_raster_buffer(200), 0, 200);
    EXPECT_EQ(top->raster_buffer_size, 200);
}

} // namespace
