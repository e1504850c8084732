// A primitive of a negative count has no points, and nothing below its entry is told otherwise.
#include "shading/image_texture.h"
#include "shading/lights.h"
#include "support/outlines.h"

#include <climits>
#include <functional>

namespace {

using namespace ZO_Slot;

// Every slot that takes a count, recorded on its way to the routine that was there.
void watch_counted_slots(Canvas& canvas)
{
    // Five kinds of strip at each of four stages make 20 slots here and 20 among the polylines
    // below. Three kinds of marker and the polygon add 16, which gives the 56 slots that the
    // entries are counted against. A new slot with a count has to be added by hand, or calls to it
    // go unrecorded.
    canvas.watch<draw_2d_polytriangle, draw_dc_polytriangle, draw_2di_polytriangle, draw_dci_polytriangle,
                 draw_2d_colorized_polytriangle, draw_dc_colorized_polytriangle, draw_2di_colorized_polytriangle,
                 draw_dci_colorized_polytriangle, draw_2d_gouraud_polytriangle, draw_dc_gouraud_polytriangle,
                 draw_2di_gouraud_polytriangle, draw_dci_gouraud_polytriangle, draw_2d_phong_polytriangle,
                 draw_dc_phong_polytriangle, draw_2di_phong_polytriangle, draw_dci_phong_polytriangle,
                 draw_2d_textured_polytriangle, draw_dc_textured_polytriangle, draw_2di_textured_polytriangle,
                 draw_dci_textured_polytriangle>();
    canvas.watch<draw_2d_polyline, draw_dc_polyline, draw_2di_polyline, draw_dci_polyline, draw_2d_colorized_polyline,
                 draw_dc_colorized_polyline, draw_2di_colorized_polyline, draw_dci_colorized_polyline,
                 draw_2d_gouraud_polyline, draw_dc_gouraud_polyline, draw_2di_gouraud_polyline,
                 draw_dci_gouraud_polyline, draw_2d_phong_polyline, draw_dc_phong_polyline, draw_2di_phong_polyline,
                 draw_dci_phong_polyline, draw_2d_textured_polyline, draw_dc_textured_polyline,
                 draw_2di_textured_polyline, draw_dci_textured_polyline>();
    canvas.watch<draw_2d_polymarker, draw_dc_polymarker, draw_2di_polymarker, draw_dci_polymarker,
                 draw_2d_colorized_polymarker, draw_dc_colorized_polymarker, draw_2di_colorized_polymarker,
                 draw_dci_colorized_polymarker, draw_2d_textured_polymarker, draw_dc_textured_polymarker,
                 draw_2di_textured_polymarker, draw_dci_textured_polymarker, draw_2d_polygon, draw_dc_polygon,
                 draw_2di_polygon, draw_dci_polygon>();
}

// Arrays long enough for any count that a routine might wrongly take from elsewhere.
constexpr int room = 8;
// The first four are the corners of a rough square in zigzag order, so a strip of them fills it.
// All lie between 5 and 58, inside a canvas of 64 pixels, so that a 2D routine that drew them
// after all would leave pixels to be counted.
ZO_Point const float_points[room] = {{10, 10, 0}, {50, 12, 0}, {12, 50, 0}, {52, 52, 0},
                                     {30, 5, 0},  {5, 30, 0},  {58, 30, 0}, {30, 58, 0}};

// One set of arrays serves every entry. The same eight points are held in each of the three point
// types, and every array has `room` elements, so a read at any index below 8 stays in bounds.
struct Arrays {
    std::vector<ZO_Point_D> double_points{std::begin(float_points), std::end(float_points)};
    std::vector<ZO_DCI_Point> integer_points = in_integers({std::begin(float_points), std::end(float_points)});
    std::vector<ZO_RGB32> colors = std::vector(room, green);
    std::vector<ZO_Vector> normals = std::vector(room, ZO_Vector(0, 0, -1));
    std::vector<ZO_Parameter> parameters = std::vector(room, ZO_Parameter(0.5f, 0.5f, 0));
    std::vector<float> w = std::vector(room, 1.0f);

    // The argument is never read: its type alone selects the overload, and so the array. A routine
    // that takes a parameter of a new type needs another overload here. The pointers are valid as
    // long as the Arrays object lives.
    ZO_Point const* given(ZO_Point const*) const { return float_points; }
    ZO_Point_D const* given(ZO_Point_D const*) const { return double_points.data(); }
    ZO_DCI_Point const* given(ZO_DCI_Point const*) const { return integer_points.data(); }
    ZO_RGB32 const* given(ZO_RGB32 const*) const { return colors.data(); }
    ZO_Vector const* given(ZO_Vector const*) const { return normals.data(); }
    ZO_Parameter const* given(ZO_Parameter const*) const { return parameters.data(); }
    float const* given(float const*) const { return w.data(); }
    bool given(bool) const { return false; }
};

// An entry, given a count and arrays for all that it takes besides.
struct Entry {
    std::string name;
    // The count comes with the call and is not stored, so that one entry can be drawn with each of
    // the negative counts in turn.
    std::function<void(Canvas const&, Arrays const&, int count)> draw;
};

// Matches only a routine whose third parameter is an int followed by a pointer to points; the
// compiler deduces the rest. For one that ends in `int, ZO_Point const*, ZO_RGB32 const*`, Point
// is ZO_Point and Rest is the single type `ZO_RGB32 const*`. entries() relies on this match to
// pick out the slots that take a count.
template <class Point, class... Rest>
Entry entry_of(std::string name,
               void (*routine)(ZO_Renderer_Data const*, ZO_Rendition const*, int, Point const*, Rest...))
{
    return {std::move(name), [routine](Canvas const& canvas, Arrays const& arrays, int count) {
                // Rest() makes a null pointer or false of each further parameter type, which
                // given() turns into the matching array or flag. The cast is needed because a bare
                // nullptr would fit several overloads equally well.
                routine(canvas.renderer(), &canvas.rendition, count, arrays.given(static_cast<Point const*>(nullptr)),
                        arrays.given(Rest())...);
            }};
}

// A record of room points that claims to have `count`.
template <class Record> Record claiming(int count, Arrays const& arrays)
{
    Record record(room, float_points, true);
    // Decided at compile time, as not every record type has these setters. Only the one for
    // normals is tested, so a type that has it must have the one for colours too, or this does not
    // compile.
    if constexpr (requires { record.set_vertex_normals(arrays.normals.data(), true); }) {
        record.set_vertex_colors(arrays.colors.data(), true);
        record.set_vertex_normals(arrays.normals.data(), true);
    }
    // Set last: the setters above are given no count of their own, so they must run while the
    // record still holds the true one, 8.
    record->point_count = count;
    return record;
}

// Record is named by the caller, since it cannot be deduced from the slot; Slot is deduced.
template <class Record, class Slot> Entry entry_of_3d(Slot slot)
{
    return {"3D slot " + std::to_string(slot.number), [slot](Canvas const& canvas, Arrays const& arrays, int count) {
                // Built anew for each call, so nothing that one drawing leaves in a record reaches
                // the next.
                Record const record = claiming<Record>(count, arrays);
                canvas.draw(slot, &record);
            }};
}

// Every 3D, 2D, 2DD, 2DI, DC and DCI entry that takes a count, the 3D ones with records that claim it. The slots are
// entered by their standard routines, so that only what these call is recorded.
std::vector<Entry> entries()
{
    // Nothing is watched on this canvas, so its table still holds the standard routines. Only the
    // addresses of functions are taken from it, and they stay valid when the canvas is gone.
    Canvas const standard(1, 1);
    std::vector<Entry> all;
    ZO_Slot::for_each([&]<class... Args>(ZO_Slot_Of<Args...> slot) {
        using Routine = typename ZO_Slot_Of<Args...>::Routine;
        // A slot whose routine entry_of cannot accept is passed over without a message, such as a
        // 3D one, which takes a record in place of a count. The test's check of the total is what
        // notices if a changed signature drops a slot. The cast gives the routine in the table its
        // own type back before it is called.
        if constexpr (requires(Routine routine) { entry_of("", routine); })
            all.push_back(entry_of("slot " + std::to_string(slot.number),
                                   reinterpret_cast<Routine>(standard.renderer()->actions[slot].routine)));
    });
    // Each entry is a copy, because the elements of an initializer list are const and could not be
    // moved from.
    for (Entry entry : {entry_of("2DD polyline", ZR_Standard_Draw_2DD_Polyline),
                        entry_of("2DD colorized polyline", ZR_Standard_Draw_2DD_Colorized_Polyline),
                        entry_of("2DD gouraud polyline", ZR_Standard_Draw_2DD_Gouraud_Polyline),
                        entry_of("2DD phong polyline", ZR_Standard_Draw_2DD_Phong_Polyline),
                        entry_of("2DD polytriangle", ZR_Standard_Draw_2DD_Polytriangle),
                        entry_of("2DD colorized polytriangle", ZR_Standard_Draw_2DD_Colorized_Polytriangle),
                        entry_of("2DD gouraud polytriangle", ZR_Standard_Draw_2DD_Gouraud_Polytriangle),
                        entry_of("2DD phong polytriangle", ZR_Standard_Draw_2DD_Phong_Polytriangle),
                        entry_of("2DD textured polytriangle", ZR_Standard_Draw_2DD_Textured_Polytriangle),
                        entry_of_3d<ZO_Segment_Set>(draw_3d_tristrip), entry_of_3d<ZO_Segment_Set>(draw_3d_linestrip),
                        entry_of_3d<ZO_Vertex_Set>(draw_3d_markerstrip),
                        entry_of_3d<ZO_Point_Set>(draw_3d_polytriangle), entry_of_3d<ZO_Point_Set>(draw_3d_polyline),
                        entry_of_3d<ZO_Point_Set>(draw_3d_polymarker), entry_of_3d<ZO_Polygon>(draw_3d_polygon)})
        all.push_back(std::move(entry));
    return all;
}

// A default engine, which draws a shaped primitive plainly.
struct Plain_Engine : ZO_Shape_Engine_Data {};

// The name appears in failure messages only; `set` changes the rendition of a fresh canvas before
// anything is drawn on it.
struct Style {
    std::string name;
    std::function<void(Canvas&)> set;
};

constexpr int dashed_pattern = 1;

// The shaped style keeps a reference to the engine, so the engine must outlive the styles
// returned.
std::vector<Style> styles(Plain_Engine const& engine)
{
    // Local to this function, so the hatched style captures it by copy. The address that style
    // passes on is that of its own copy, which lives as long as the style does.
    ZO_Parallel_Line_Set const lines(0, 0, 0.5f, 4, 1, 2, std::vector{3.0f, -2.0f}.data());
    return {
        {"thin", [](Canvas&) {}},
        {"wide", [](Canvas& canvas) { canvas.rendition.set_line_weight(3); }},
        {"wide in a narrow clip",
         [](Canvas& canvas) {
             canvas.rendition.set_line_weight(3);
             // The points run from 5 to 58 in both directions, so lines between them start, end or
             // pass on either side of this window, and wide ones have to be cut.
             canvas.rendition.set_hard_clip({20, 30, 20, 30});
         }},
        {"dashed", [](Canvas& canvas) { canvas.rendition.set_line_pattern(dashed_pattern); }},
        {"shaped",
         [&](Canvas& canvas) {
             canvas.rendition.set_line_shape(engine.line_shape(0));
             canvas.rendition.set_fill_shape(engine.fill_shape(0));
             canvas.rendition.set_marker_shape(engine.marker_shape(0));
         }},
        {"hatched",
         [=](Canvas& canvas) {
             canvas.rendition.set_face_pattern(Face_Pattern_Hatch);
             canvas.rendition.set_hatch_pattern(ZO_Hatch_Pattern(1, &lines, true));
             canvas.rendition.set_pattern_flags(Pattern_Opaque);
         }},
        {"inside a complex clip",
         [](Canvas& canvas) { canvas.rendition.set_complex_clip(region_of(star(7, 30, 30, 28, 12))); }},
        {"in perspective, lit and textured",
         [](Canvas& canvas) {
             canvas.rendition.set_interpolation_flags(1);
             canvas.rendition.set_light_set(ZO_Light_Set(ambient_light({1, 1, 1})));
             canvas.rendition.set_shading_mode(ZO_Shading_Mode::Phong);
             canvas.rendition.set_materials(textured_material(image_of(2, 2, [](int, int) { return green; })));
         }},
        {"large markers",
         [](Canvas& canvas) {
             canvas.rendition.set_marker_symbol(Marker_Symbol_Circle);
             canvas.rendition.set_marker_size(9);
         }},
    };
}

// Nine styles, 72 entries and four counts make 2592 drawings. Each is checked twice: for the
// counts handed to the slots below, and for pixels, which also show what was painted without a
// counted slot.
TEST(Counts, NoSlotIsGivenANegativeOneByAnyEntryOfAnyStage)
{
    Plain_Engine const engine;
    Arrays const arrays;
    std::vector<Entry> const all = entries();
    // 56 slots, 9 routines of the 2DD stage and 7 records.
    ASSERT_EQ(all.size(), 72u);
    // The counts aim at sums made from them. A strip of n points has n - 2 triangles and a line n
    // - 1 segments, and for INT_MIN either difference overflows, which can turn a negative count
    // into a huge positive one. Small counts such as -1 catch tests for zero alone.
    for (Style const& style : styles(engine))
        for (Entry const& entry : all)
            for (int const count : {-1, -2, -3, INT_MIN}) {
                // A new canvas for each drawing, so that calls and pixels belong to this one
                // entry, style and count.
                Canvas canvas(64, 64);
                style.set(canvas);
                watch_counted_slots(canvas);
                entry.draw(canvas, arrays, count);
                // A call with a count of 0 is allowed here, and so is no call at all.
                for (Call const& call : canvas.calls())
                    EXPECT_GE(call.count, 0) << entry.name << " drawn " << style.name << " with " << count
                                             << " gave slot " << call.slot << " the count " << call.count;
                EXPECT_EQ(canvas.painted_pixels(), 0) << entry.name << ' ' << style.name << ' ' << count;
            }
}

// What a strip of the four corners of a square draws, as counted slots called and pixels painted, when its list of
// connections claims the length given.
template <class Record>
std::pair<std::size_t, int> drawn_with_list(auto slot, bool paired, std::vector<int> const& list, int length)
{
    // Corners 0 and 1 share one side and 2 and 3 the opposite one, so 0, 1, 2 is half of the
    // square.
    ZO_Point const square[] = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}};
    Canvas canvas(64, 64);
    canvas.rendition.set_marker_symbol(Marker_Symbol_Circle);
    canvas.rendition.set_marker_size(5);
    watch_counted_slots(canvas);
    Record record(4, square, true);
    // The list goes in with its true length, and only then is the claimed one written over it, so
    // the record always holds the whole list.
    record.set_connectivity(int(list.size()), list.data(), paired, true);
    record->connectivity_length = length;
    canvas.draw(slot, &record);
    return {canvas.calls().size(), canvas.painted_pixels()};
}

// A list that claims a negative length connects nothing, whether or not it has an end mark to stop at.
TEST(Counts, AListOfANegativeLengthConnectsNothing)
{
    std::vector<int> const faces{0, 1, 2, 0, ~3, ~1}, segments{0, 1, 0, 3, ~1}, marked{0, 1, 2, ~3};
    // No element is negative, so nothing in this list can stop a reader; `marked` ends in ~3,
    // which is -4.
    std::vector<int> const unmarked{0, 1, 2, 3};
    using Results = std::vector<std::pair<std::size_t, int>>;
    for (int const length : {-1, -4, INT_MIN}) {
        Results const results{drawn_with_list<ZO_Segment_Set>(draw_3d_tristrip, true, faces, length),
                              drawn_with_list<ZO_Segment_Set>(draw_3d_linestrip, true, segments, length),
                              drawn_with_list<ZO_Vertex_Set>(draw_3d_markerstrip, false, marked, length),
                              drawn_with_list<ZO_Vertex_Set>(draw_3d_markerstrip, false, unmarked, length)};
        // One pair for each of the four strips. This is stricter than the test above: even a call
        // with a count of 0 would fail it.
        EXPECT_EQ(results, Results(4, std::pair(0, 0))) << length;
    }
    // The same lists at their own lengths draw.
    EXPECT_GT(drawn_with_list<ZO_Segment_Set>(draw_3d_tristrip, true, faces, 6).second, 0);
    // Without these checks, a strip that drew nothing at any length would pass the loop above.
    EXPECT_GT(drawn_with_list<ZO_Segment_Set>(draw_3d_linestrip, true, segments, 5).second, 0);
    EXPECT_GT(drawn_with_list<ZO_Vertex_Set>(draw_3d_markerstrip, false, marked, 4).second, 0);
}

} // namespace
