/*
 * Checks how the base shape engine turns 2D drawing calls into calls of a device's 2DI actions.
 * The fixture's rendition has shapes for lines, faces and markers; the engine rounds the points,
 * puts a plain pattern in place of the shape and calls the action that suits the data it was
 * given. A listening device records these calls, and the tests read them back from its list. A
 * second recorder, derived from the engine itself, shows that polygons pass through the
 * overridable polytriangle operation.
 */
#include "support/idle_device.h"

#include <gmock/gmock.h>

#include <cmath>
#include <tuple>
#include <vector>

namespace {

using testing::ElementsAre;
using Points = std::vector<ZO_DCI_Point>;

// One call of a 2DI action.
struct Call {
    int slot;
    // Points are copied and the rendition is held by a handle, so both can be read after the
    // action returns. The array members below are bare addresses, which the tests compare by
    // identity.
    Points points;
    ZO_Rendition rendition;
    ZO_RGB32 const* colors = nullptr;
    ZO_Parameter const* parameters = nullptr;
    float const* w = nullptr;
    ZO_Vector const* normals = nullptr;
    bool single = false;

    // The overloads sort an action's extra arguments by type, so a single recorder serves actions
    // with different signatures. What an action doesn't pass keeps its default, null or false.
    void take(ZO_RGB32 const* value) { colors = value; }
    void take(ZO_Parameter const* value) { parameters = value; }
    void take(float const* value) { w = value; }
    void take(ZO_Vector const* value) { normals = value; }
    void take(bool value) { single = value; }
    // Nothing is stored, as the engine is expected to pass no positions.
    void take(ZO_Point const* positions) { EXPECT_EQ(positions, nullptr); }

    auto arrays() const { return std::tuple(colors, parameters, w, normals); }
};

struct Listening_Device : Idle_Device {
    Listening_Device()
    {
        using namespace ZO_Slot;
        // Markers have no Gouraud or Phong form, which is why they take three slots where
        // triangles and lines take five.
        listen<draw_2di_polytriangle, draw_2di_colorized_polytriangle, draw_2di_gouraud_polytriangle,
               draw_2di_phong_polytriangle, draw_2di_textured_polytriangle, draw_2di_polyline,
               draw_2di_colorized_polyline, draw_2di_gouraud_polyline, draw_2di_phong_polyline,
               draw_2di_textured_polyline, draw_2di_polymarker, draw_2di_colorized_polymarker,
               draw_2di_textured_polymarker>();
    }

    // An action is a plain function that isn't told its slot, so each slot gets its own instance
    // of note with the number built in. The remaining template arguments follow from the function
    // type that set_action expects.
    template <auto... Slots> void listen() { (set_action(Slots, note<Slots.number>), ...); }

    template <int Slot, class... Rest>
    static void note(ZO_Renderer_Data const* self, ZO_Rendition const* rendition, int count, ZO_DCI_Point const* points,
                     Rest... rest)
    {
        Call call{Slot, {points, points + count}, *rendition};
        (call.take(rest), ...);
        // The cast holds because these actions are installed by this class alone. The device
        // arrives as const, hence the mutable list.
        static_cast<Listening_Device const*>(self)->calls.push_back(call);
    }

    mutable std::vector<Call> calls;
};

// Overrides one operation, to see what the others pass to it.
struct Counting_Engine : ZO_Shape_Engine_Data {
    using ZO_Shape_Engine_Data::draw_2d_polytriangle;
    // Reads the fill shape before passing the call on, so the rendition must still have one. The
    // using declaration keeps the base's other overloads visible, which this override would
    // otherwise hide.
    void draw_2d_polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                              ZO_DCI_Point const* points, ZO_RGB32 const* colors, ZO_Shape_Color const& coloring,
                              ZO_Parameter const* parameters, float const* w, ZO_Vector const* normals) const override
    {
        shapes_drawn.push_back(rendition->face().fill_shape->index);
        // The qualified name calls the base version directly; a plain call would come back here
        // without end.
        ZO_Shape_Engine_Data::draw_2d_polytriangle(renderer, rendition, count, points, colors, coloring, parameters, w,
                                                   normals);
    }

    mutable std::vector<int> shapes_drawn;
};

// The order of the members matters: the rendition needs the renderer, the renderer needs the
// device, and calls refers to a list inside the device. The engine comes first, so it outlives the
// rendition whose shapes point to it.
struct Shape_Engine : testing::Test {
    Shape_Engine()
    {
        // Three different numbers, so that a mix-up between line, fill and marker would show.
        rendition.set_line_shape(engine.line_shape(7));
        rendition.set_fill_shape(engine.fill_shape(8));
        rendition.set_marker_shape(engine.marker_shape(9));
    }

    Counting_Engine engine;
    Listening_Device* device = new Listening_Device;
    ZO_Renderer renderer{device};
    ZO_Rendition rendition{renderer};
    std::vector<Call>& calls = device->calls;

    // Chosen for rounding, where halves go up: 0.5 becomes 1, -0.5 becomes 0 and 2.5 becomes 3,
    // while 9.49 gives 9 and -1.51 gives -2.
    ZO_Point const triangle[3] = {{0.5f, 0.5f, 0}, {9.49f, -0.5f, 2.5f}, {-1.51f, 7, -3}};
    // The contents of these arrays don't matter, just their addresses and offsets.
    ZO_RGB32 const colors[8] = {};
    ZO_Parameter const parameters[8] = {};
    float const w[8] = {};
    ZO_Vector const normals[8] = {};
};

TEST_F(Shape_Engine, ShapesNameTheirEngineAndNumber)
{
    ZO_Line_Shape shape = rendition.line().line_shape;
    // The rendition also holds this shape, so modify must give the local handle a copy of its own,
    // which keeps the engine and number.
    shape.modify();
    EXPECT_NE(shape.get(), rendition.line().line_shape.get());
    EXPECT_EQ(shape->engine, &engine);
    EXPECT_EQ(shape->index, 7);
    EXPECT_EQ(rendition.marker().marker_shape->index, 9);
}

TEST_F(Shape_Engine, RedrawsRoundedPointsWithoutTheShapeAndLeavesTheCallersRendition)
{
    ZO_Shape_Color const none = ZO_Shape_Color::None;
    engine.draw_2d_polytriangle(device, &rendition, 3, triangle, nullptr, none, nullptr, nullptr, nullptr);
    engine.draw_2d_polyline(device, &rendition, 3, triangle, nullptr, none, nullptr, nullptr, nullptr);
    engine.draw_2d_polymarker(device, &rendition, 3, triangle, nullptr, none, nullptr, nullptr);

    ASSERT_EQ(calls.size(), 3U);
    for (Call const& call : calls)
        EXPECT_EQ(call.points, Points({{1, 1, 0}, {9, 0, 3}, {-2, 7, -3}}));
    EXPECT_EQ(calls[0].rendition.face().pattern, Face_Pattern_Solid);
    EXPECT_EQ(calls[1].rendition.line().pattern, Line_Pattern_Solid);
    EXPECT_EQ(calls[2].rendition.marker().symbol, Marker_Symbol_Circle);
    // The plain patterns were set on a copy; the caller's rendition still names its shapes.
    EXPECT_EQ(rendition.face().pattern, Face_Pattern_Shape);
    EXPECT_EQ(rendition.line().pattern, Line_Pattern_Shape);
    EXPECT_EQ(rendition.marker().symbol, Marker_Symbol_Shape);
}

TEST_F(Shape_Engine, ChoosesTheActionByWhatIsGiven)
{
    using namespace ZO_Slot;
    using Color = ZO_Shape_Color;
    // The rows give the order of precedence. Parameters select the textured action whatever the
    // colouring; next, Phong needs normals and without them falls back to one colour for the whole
    // strip; without colours the plain action is used. Markers use the colorized action for
    // whatever colouring is left.
    struct {
        ZO_RGB32 const* colors;
        Color coloring;
        ZO_Parameter const* parameters;
        ZO_Vector const* normals;
        int triangles, line, markers;
        bool single_strip, single_marker;
    } const cases[] = {{colors, Color::Per_Vertex, parameters, normals, draw_2di_textured_polytriangle,
                        draw_2di_textured_polyline, draw_2di_textured_polymarker, false, false},
                       {colors, Color::Phong, nullptr, normals, draw_2di_phong_polytriangle, draw_2di_phong_polyline,
                        draw_2di_colorized_polymarker, false, true},
                       {colors, Color::Per_Item, nullptr, nullptr, draw_2di_colorized_polytriangle,
                        draw_2di_colorized_polyline, draw_2di_colorized_polymarker, false, false},
                       {colors, Color::Per_Vertex, nullptr, nullptr, draw_2di_gouraud_polytriangle,
                        draw_2di_gouraud_polyline, draw_2di_colorized_polymarker, false, true},
                       {colors, Color::Phong, nullptr, nullptr, draw_2di_colorized_polytriangle,
                        draw_2di_colorized_polyline, draw_2di_colorized_polymarker, true, true},
                       {nullptr, Color::Per_Vertex, nullptr, nullptr, draw_2di_polytriangle, draw_2di_polyline,
                        draw_2di_polymarker, false, false}};

    for (auto const& c : cases) {
        SCOPED_TRACE(&c - cases);
        calls.clear();
        engine.draw_2d_polytriangle(device, &rendition, 3, triangle, c.colors, c.coloring, c.parameters, w, c.normals);
        engine.draw_2d_polyline(device, &rendition, 3, triangle, c.colors, c.coloring, c.parameters, w, c.normals);
        engine.draw_2d_polymarker(device, &rendition, 3, triangle, c.colors, c.coloring, c.parameters, c.normals);

        ASSERT_EQ(calls.size(), 3U);
        EXPECT_THAT((std::vector{calls[0].slot, calls[1].slot, calls[2].slot}),
                    ElementsAre(c.triangles, c.line, c.markers));
        for (Call const& strip : {calls[0], calls[1]}) {
            // The w values are useful just with normals, so without them the engine passes null
            // although the caller gave an array.
            EXPECT_EQ(strip.arrays(), std::tuple(c.colors, c.parameters, c.normals ? w : nullptr, c.normals));
            EXPECT_EQ(strip.single, c.single_strip);
        }
        // Markers take no w, and their normals are passed on just for texturing: the Phong row
        // gives normals, yets its markers receive null.
        EXPECT_EQ(calls[2].arrays(), std::tuple(c.colors, c.parameters, nullptr, c.parameters ? c.normals : nullptr));
        EXPECT_EQ(calls[2].single, c.single_marker);
    }
}

TEST_F(Shape_Engine, APolygonReachesTheEngineAsTrianglesThatAddUpToIt)
{
    // Two points enclose nothing, so no action is called.
    engine.draw_2d_polygon(device, &rendition, 2, triangle, colors);
    EXPECT_TRUE(calls.empty());
    engine.draw_2d_polygon(device, &rendition, 3, triangle, nullptr);
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].slot, ZO_Slot::draw_2di_polytriangle);
    // 8 is the number of the fill shape, which shows that the polygon went through the override
    // with the shape still in place.
    EXPECT_THAT(engine.shapes_drawn, ElementsAre(8));

    // A bar 80 by 1 under 40 teeth, each 2 wide and 4 high. It is steep in depth, and too long for the stack.
    std::vector<ZO_Point> saw{{80, -1, 0}, {0, -1, 0}};
    // The teeth alternate between y = 0 and y = 4, and depth is 1000 * (y + 1), so the corners at
    // y = -1 with depth 0 lie in the same plane. That makes 83 points in all.
    for (int x = 0; x <= 80; ++x)
        saw.emplace_back(x, x % 2 * 4, (x % 2 * 4 + 1) * 1000);
    calls.clear();
    engine.draw_2d_polygon(device, &rendition, int(saw.size()), saw.data(), colors);

    int twice_area = 0;
    for (Call const& call : calls) {
        ASSERT_EQ(call.points.size(), 3U);
        EXPECT_TRUE(call.slot == ZO_Slot::draw_2di_colorized_polytriangle && call.single && call.colors == colors);
        auto const [a, b, c] = std::tie(call.points[0], call.points[1], call.points[2]);
        // The cross product is twice the triangle's area, which stays a whole number. The absolute
        // value makes the winding irrelevant, so gaps or overlaps would change the sum.
        twice_area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    }
    // The bar has area 80 and a tooth has 2 * 4 / 2 = 4, so the total is 240 and twice that is
    // 480.
    EXPECT_EQ(twice_area, 2 * (80 + 40 * 4));
    // The extra one is the earlier triangle: calls was cleared since then, shapes_drawn was not.
    EXPECT_EQ(engine.shapes_drawn.size(), 1 + calls.size());
}

TEST_F(Shape_Engine, LeavesOutThePiecesThatAreNotFinite)
{
    ZO_Point const broken[] = {{0, 0, 0}, {1, 0, 0}, {std::nanf(""), 0, 0}, {3, 0, 0}, {4, 1, 0}, {5, 0, 0}};
    Points const head{{0, 0, 0}, {1, 0, 0}}, tail{{3, 0, 0}, {4, 1, 0}, {5, 0, 0}};

    engine.draw_2d_polygon(device, &rendition, 6, broken, colors);
    engine.draw_2d_polytriangle(device, &rendition, 6, broken, colors, ZO_Shape_Color::Phong, parameters, w, normals);
    engine.draw_2d_polyline(device, &rendition, 6, broken, colors, ZO_Shape_Color::Single, nullptr, nullptr, nullptr);
    // Stops after four points, so that a single marker follows the broken one.
    engine.draw_2d_polymarker(device, &rendition, 4, broken, colors, ZO_Shape_Color::Per_Item, nullptr, nullptr);

    // The polygon is dropped whole. The triangles give one call, since two points before the gap
    // make no triangle; the line and the markers give two each.
    ASSERT_EQ(calls.size(), 5U);
    EXPECT_EQ(calls[0].points, tail);
    // The arrays must advance with the points: the tail starts at index 3, and so do its
    // attributes.
    EXPECT_EQ(calls[0].arrays(), std::tuple(colors + 3, parameters + 3, w + 3, normals + 3));
    EXPECT_EQ(calls[1].points, head);
    EXPECT_EQ(calls[2].points, tail);
    // A single colour belongs to the whole line, so this pointer must not advance for the second
    // piece.
    EXPECT_EQ(calls[2].colors, colors);
    EXPECT_EQ(calls[4].points, Points{tail[0]});
    EXPECT_EQ(calls[4].colors, colors + 3);
}

} // namespace
