/*
 * Checks how a selector turns drawing calls into selection items. One template wraps both a plain
 * Gray device and the selector, so that the rows in which a drawing ends are listed, and a hook
 * run on each row lets a test play the part of a hit. Arguments for a slot are made from its
 * signature, which lets one loop drive many slots and compare the rows of both devices. The
 * fixture's hit depth runs on from one drawing to the next, so the expected depths depend on the
 * order of the calls.
 */
#include "shading/lights.h"
#include "support/canvas.h"

#include <map>
#include <stdexcept>

namespace {

using Rows = std::vector<std::pair<ZO_DCI_Point, ZO_DCI_Point>>;
using Items = std::vector<ZO_Selector_Item>;

// A Gray device that lists the ends of its rows, and tells a test of each.
template <class Base> struct Row_Listing : Base {
    // The options and the row routine are in place before establish_all runs, and the rendition is
    // made last, from the finished device.
    Row_Listing()
    {
        this->own_renderer_options.set_window_size({12, 12});
        this->own_renderer_options.set_color_system(ZO_Color_System::Gray);
        this->set_action(ZO_Slot::draw_dci_gray8_image, list_rows);
        this->establish_all();
        rendition = ZO_Rendition(this);
    }
    int establish_configuration() override { return 0; }

    static void list_rows(ZO_Renderer_Data const* owner, ZO_Rendition const*, ZO_DCI_Point const* p1,
                          ZO_DCI_Point const* p2, int, unsigned char const*, int)
    {
        // The cast holds because the constructor installs this routine on its own object. The
        // owner arrives as const, which is why rows is mutable.
        auto const& device = static_cast<Row_Listing const&>(*owner);
        device.rows.emplace_back(*p1, *p2);
        device.on_row();
    }

    ZO_Rendition rendition;
    mutable Rows rows;
    std::function<void()> on_row = [] {};
};

constexpr bool within(int slot, int first, int last)
{
    return slot >= first && slot <= last;
}

// The ranges hold 4 + 4 + 2 + 2 + 4 + 2 = 18 slots, which set_selector_actions leaves as the
// client set them.
constexpr bool is_untouched(int slot)
{
    return within(slot, 19, 22) || within(slot, 39, 42) || within(slot, 81, 82) || within(slot, 85, 86) ||
           within(slot, 93, 96) || within(slot, 99, 100);
}

// The ranges hold 4 + 4 + 4 + 2 = 14 slots, which end up with ZR_Empty_Action.
constexpr bool is_emptied(int slot)
{
    return within(slot, 43, 46) || within(slot, 55, 58) || within(slot, 89, 92) || within(slot, 97, 98);
}

// The plain slot of the same stage and kind of primitive.
int plain_slot_of(int slot)
{
    // Each range repeats the same four kinds, the plain ones first: slot 33 is in the second
    // range, (33 - 27) % 4 is 2, and so its plain slot is 29.
    for (auto const& [first, last] : {std::pair{7, 26}, {27, 46}, {47, 58}})
        if (within(slot, first, last))
            return first + (slot - first) % 4;
    return slot;
}

// An argument of every type that a wrapped slot takes. The figures reach out of the window.
struct Samples {
    operator ZO_Rendition const*() const { return rendition; }
    // Also the length of each array below, so that a count of points stays within them.
    operator int() const { return 4; }
    operator bool() const { return false; }
    // Each conversion moves on by 2, so the doubles of one call are 2, 4, 6 and so on.
    operator double() const { return angle += 2; }
    operator ZO_Point const*() const { return points; }
    operator ZO_DCI_Point const*() const { return pixels; }
    operator ZO_RGB32 const*() const { return colors; }
    operator unsigned char const*() const { return &colors[0].red; }
    operator ZO_Packing const*() const { return &packing; }
    operator ZO_Bitonal_Format const*() const { return &format; }
    operator ZO_Shared_Image const*() const { return &image; }
    operator ZO_Segment_Set const*() const { return &strip; }
    operator ZO_Vertex_Set const*() const { return &vertices; }
    operator ZO_Point_Set const*() const { return &point_set; }
    operator ZO_Polygon const*() const { return &polygon; }
    // Other pointers are null. Where a conversion above fits exactly, overload resolution prefers
    // it to this template.
    template <class Other> operator Other*() const { return nullptr; }

    ZO_Rendition const* rendition = nullptr;
    mutable double angle = 0; // so that an arc does not end where it starts
    ZO_Point points[4] = {{11, 8, 1}, {2, 3, 2}, {5, 1, 3}, {16, 2, 4}};
    ZO_DCI_Point pixels[4] = {{11, 8, 1}, {2, 3, 2}, {5, 1, 3}, {16, 2, 4}};
    ZO_Point model[4] = {{0.5f, 0.8f, 0}, {-0.8f, 0, 0}, {0, -0.8f, 0}, {2, -0.5f, 0}};
    ZO_RGB32 colors[4] = {red, green, blue, white};
    ZO_Packing packing = ZO_Packing::Default;
    ZO_Bitonal_Format format = ZO_Bitonal_Format::Default;
    ZO_Shared_Image image{2, 2, ZO_Image_Format::RGB32, 0, colors, false};
    ZO_Segment_Set strip{4, model, false};
    ZO_Vertex_Set vertices{4, model, false};
    ZO_Point_Set point_set{4, model, false};
    ZO_Polygon polygon{4, model, false};
};

template <class Device, class... Args> Rows rows_of_sample(Device& device, ZO_Slot_Of<Args...> slot)
{
    Samples samples;
    samples.rendition = &device.rendition;
    // Braces make the tuple's elements from left to right, so the angles follow the order of the
    // parameters. As Samples is new in each call, two devices get the same angles for a slot.
    std::apply([&](auto... args) { device.call(slot, args...); }, std::tuple<Args...>{static_cast<Args>(samples)...});
    return std::exchange(device.rows, {});
}

// Every row is a hit, one nearer than the last.
class Selector_Actions : public testing::Test {
protected:
    Selector_Actions()
    {
        selector->set_selector_actions();
        selector->hit_depth = 100;
        // The first row gives depth 99, as the count goes down before an item is made. Nothing
        // here sets it back between primitives.
        selector->on_row = [this] {
            selector->hit = true;
            --selector->hit_depth;
        };
    }

    // At x = 0 the dot gives one row; at -1 it lies outside the window, gives none and so is a
    // miss.
    void draw_dot(int x) const
    {
        ZO_DCI_Point const point{x, 0, 0};
        selector->call(ZO_Slot::draw_2di_dot, &selector->rendition, &point, &red);
    }

    Items take_all() const
    {
        Items taken;
        for (ZO_Selector_Item item; selector->show_next_selection_item(&item);)
            taken.push_back(item);
        return taken;
    }

    ZO_Pointer<Row_Listing<ZO_Selector_Data>> const selector{new Row_Listing<ZO_Selector_Data>};
};

TEST_F(Selector_Actions, EachDrawsAsItsPlainStandardRoutineAndIsOnePrimitive)
{
    Row_Listing<Idle_Device> device;
    std::map<int, Rows> standard_rows;
    ZO_Slot::for_each([&](auto slot) {
        if (is_untouched(slot) || is_emptied(slot))
            return;
        SCOPED_TRACE(slot.number);
        if (plain_slot_of(slot) == slot)
            standard_rows[slot] = rows_of_sample(device, slot);
        // The lookup throws unless the plain slot came earlier, so for_each has to visit it before
        // the slots that map to it.
        Rows const& expected = standard_rows.at(plain_slot_of(slot));
        ASSERT_FALSE(expected.empty());

        // The depth drops by one per row, and the item must carry that of the last, nearest row:
        // three rows from 100 would give 97.
        int const ordinal = selector->primitive_count + 1;
        float const last_depth = selector->hit_depth - float(expected.size());
        selector->key = slot;
        EXPECT_EQ(rows_of_sample(*selector, slot), expected);
        EXPECT_EQ(take_all(), (Items{{slot, ordinal, last_depth}}));
    });
    // Slots 7 to 58 account for 36 of the primitives but only 12 plain slots, so 69 - 24 = 45
    // lists are kept.
    EXPECT_EQ(selector->primitive_count, 69);
    EXPECT_EQ(standard_rows.size(), 45u);
}

TEST_F(Selector_Actions, EmptyFourteenSlotsAndLeaveEighteenToTheClient)
{
    // Never called: its address marks the slots that still hold the client's action.
    ZO_Action::Routine const clients = [] {};
    for (int slot = 0; slot < ZO_Slot::count; ++slot)
        selector->set_action(slot, clients);
    selector->set_selector_actions();

    ZO_Slot::for_each([&]<class... Args>(ZO_Slot_Of<Args...> slot) {
        ZO_Action::Routine const routine = selector->actions[slot].routine;
        auto const empty = reinterpret_cast<ZO_Action::Routine>(&ZR_Empty_Action<Args...>);
        EXPECT_EQ(routine == clients, is_untouched(slot)) << slot.number;
        EXPECT_EQ(routine == empty, is_emptied(slot)) << slot.number;
    });
}

TEST_F(Selector_Actions, AMissIsCountedAndNoFlagCarriesOver)
{
    draw_dot(0);
    draw_dot(-1);
    // A flag that stayed set would keep the next hit out, so the item of the next dot shows that a
    // new primitive clears it. The miss took number 2, hence the 3.
    selector->hit_flagged = true;
    draw_dot(0);
    EXPECT_EQ(take_all(), (Items{{0, 3, 98}, {0, 1, 99}}));
}

TEST_F(Selector_Actions, WhatAClientsRoutineDrawsBelongsToTheRunningPrimitive)
{
    selector->on_row = [&] {
        selector->hit = true;
        // The nested dot has to miss, since a row from it would run this hook again without end.
        // Were it a primitive of its own, the count would be 2.
        draw_dot(-1);
    };
    draw_dot(0);
    EXPECT_EQ(take_all(), (Items{{0, 1, 100}}));
    EXPECT_EQ(selector->primitive_count, 1);
}

TEST_F(Selector_Actions, APhongStripIsAPrimitiveOnlyAsPartOfA3dOne)
{
    Samples samples;
    ZO_Vector const normals[] = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    selector->rendition.set_light_set(ZO_Light_Set(ambient_light({1, 1, 1})));
    selector->rendition.set_shading_mode(ZO_Shading_Mode::Phong);
    samples.strip.set_vertex_normals(normals, false);
    selector->call(ZO_Slot::draw_3d_tristrip, &selector->rendition, &samples.strip);
    EXPECT_EQ(selector->item_count, 1);

    // This sets the item count back to zero, but rows belongs to the test's wrapper and is emptied
    // by hand.
    selector->begin_picture_all(nullptr);
    selector->rows.clear();
    selector->call(ZO_Slot::draw_dc_phong_polytriangle, &selector->rendition, 3, samples.points, normals, nullptr,
                   nullptr, nullptr);
    EXPECT_GT(selector->item_count, 1);
    // Called directly, the routine opens no primitive, so each row makes an item of its own.
    EXPECT_EQ(selector->item_count, int(selector->rows.size()));
}

TEST_F(Selector_Actions, AnExceptionEndsThePrimitiveWithoutAnItem)
{
    // The hit is set before the throw, so the missing item shows that the primitive was abandoned
    // and not merely missed.
    auto const report_hit = std::exchange(selector->on_row, [&] {
        selector->hit = true;
        throw std::runtime_error("from the client");
    });
    EXPECT_THROW(draw_dot(0), std::runtime_error);
    EXPECT_EQ(selector->nesting_depth, 0);

    selector->on_row = report_hit;
    draw_dot(0);
    // The abandoned dot used up number 1. Its hook left the depth at 100, so the restored one
    // gives 99.
    EXPECT_EQ(take_all(), (Items{{0, 2, 99}}));
}

TEST_F(Selector_Actions, ALayeredRendererPicksThroughTheSelector)
{
    struct Layer : ZO_Renderer_Data {
        explicit Layer(ZO_Renderer_Data const* below) : ZO_Renderer_Data(below) {}
        int establish_configuration() override { return 0; }
        void begin_picture(ZO_Document_Info*) override {}
        void end_picture() override {}
        void update(ZO_Int_Rectangle const&) override {}
    };
    ZO_Renderer const layer(new Layer(selector.get()));
    layer->establish_all();
    // The item of this dot must be gone at the end: the layer's begin_picture_all has to reach the
    // selector, which drops it and numbers from 1 again. The depth goes on from 99 to 98.
    draw_dot(0);

    layer->begin_picture_all(nullptr);
    selector->key = 5;
    ZO_Rendition const rendition(layer);
    ZO_Point const point{3, 3, 0};
    layer->call(ZO_Slot::draw_2d_dot, &rendition, &point, &red);
    EXPECT_EQ(take_all(), (Items{{5, 1, 98}}));
}

} // namespace
