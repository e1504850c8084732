// Work of every layer, cut short at each point in turn: by a refused allocation, and by an exception from the driver.
// What either leaks shows under the leak sanitizer.

#include "shading/image_texture.h"
#include "shading/lights.h"
#include "support/canvas.h"
#include "support/without_lock.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Every array that follows the size of the inputs below is larger than this, and the bodies of handles are smaller.
constexpr std::size_t large_size = 512;
constexpr int count = 600;
constexpr int side = 48;

// Lets a number of events pass, and strikes the next.
struct Countdown {
    bool strikes() { return left >= 0 && left-- == 0; }

    int left = -1;
};

Countdown large_allocations, rows;

// Runs `work` with its first event struck, then its second, and so on until it has no more.
void strike_each(Countdown& events, std::function<void()> const& work, std::function<void()> const& check)
{
    for (int passing = 0;; passing += 1 + passing / 16) {
        SCOPED_TRACE(testing::Message() << "after " << passing << " have passed");
        events.left = passing;
        work();
        if (std::exchange(events.left, -1) >= 0) {
            EXPECT_GT(passing, 0) << "nothing was struck";
            return;
        }
        check();
        if (testing::Test::HasFatalFailure())
            return;
    }
}

} // namespace

// This program's malloc stands in front of the sanitizer's, if there is one, or else of the C library's.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" [[gnu::weak]] void* __interceptor_malloc(std::size_t size);
extern "C" void* __libc_malloc(std::size_t size);

extern "C" __attribute__((no_sanitize("address", "thread"))) void* malloc(std::size_t size) noexcept
{
    if (size >= large_size && large_allocations.left >= 0 && large_allocations.strikes())
        return nullptr;
    return __interceptor_malloc ? __interceptor_malloc(size) : __libc_malloc(size);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

// A star round (centre, centre), whose edges cross if `turns` is above 1.
template <class Point> std::vector<Point> star(double centre, double radius, int turns = 1)
{
    std::vector<Point> points;
    for (int i = 0; i < count; ++i) {
        double const angle = 2 * std::numbers::pi * turns * i / count, reach = radius * (i % 2 ? 0.8 : 1);
        points.emplace_back(centre + reach * std::cos(angle), centre + reach * std::sin(angle), 0);
    }
    return points;
}

// All of them leave the window on two sides.
auto const in_space = star<ZO_Point>(0.3, 1.1);
auto const on_screen = star<ZO_Point>(30, 26, 7);
auto const region = star<ZO_Point_D>(28, 27);
std::vector<ZO_RGB> const float_greens(count, {0, 1, 0});
std::vector<ZO_RGB32> const greens(count, green);
std::vector<ZO_Vector> const normals(count, {0, 0, -1});
std::vector<ZO_Parameter> const parameters(count, {0.5f, 0.5f, 0});

// Whatever is drawn in it comes out green, as long as its own colours, its texture and its clip are heeded.
struct Scene : Canvas {
    Scene() : Canvas(side, side)
    {
        floats.set_vertex_colors(float_greens.data(), true);
        packed.set_vertex_colors(greens.data(), true);
        packed.set_vertex_normals(normals.data(), true);
        faces.set_segment_colors(count, float_greens.data(), true);
        markers.set_vertex_colors(float_greens.data(), true);
    }

    void light(ZO_Shading_Mode mode)
    {
        rendition.set_light_set(ZO_Light_Set(ambient_light({1, 1, 1})));
        rendition.set_shading_mode(mode);
    }

    void clip() { rendition.set_complex_clip(ZO_Contour_Set(count, region.data(), false)); }

    ZO_Segment_Set floats{count, in_space.data(), true}, packed{count, in_space.data(), true};
    ZO_Segment_Set faces{count, in_space.data(), true};
    ZO_Markerstrip markers{count, in_space.data(), true};
    ZO_Polygon polygon{count, in_space.data(), true};
};

struct Drawing {
    char const* name;
    void (*draw)(Scene&);
};

void PrintTo(Drawing const& drawing, std::ostream* out)
{
    *out << drawing.name;
}

Drawing const drawings[] = {
    {"Tristrip", [](Scene& s) { s.draw(ZO_Slot::draw_3d_tristrip, &s.floats); }},
    {"SharedTristrip",
     [](Scene& s) {
         ZO_Tristrip const sharer = s.faces;
         s.draw(ZO_Slot::draw_3d_tristrip, &sharer);
         EXPECT_EQ(s.faces->segment_rgb32, nullptr);
     }},
    {"LitTristrip",
     [](Scene& s) {
         s.light(ZO_Shading_Mode::Gouraud);
         s.draw(ZO_Slot::draw_3d_tristrip, &s.packed);
     }},
    {"TexturedTristrip",
     [](Scene& s) {
         s.rendition.set_materials(textured_material(image_of(1, 1, [](int, int) { return green; })));
         s.packed.set_vertex_parameters(parameters.data(), false);
         s.draw(ZO_Slot::draw_3d_tristrip, &s.packed);
     }},
    {"Linestrip", [](Scene& s) { s.draw(ZO_Slot::draw_3d_linestrip, &s.floats); }},
    {"PhongLinestrip",
     [](Scene& s) {
         s.light(ZO_Shading_Mode::Phong);
         s.draw(ZO_Slot::draw_3d_linestrip, &s.packed);
     }},
    {"Markerstrip", [](Scene& s) { s.draw(ZO_Slot::draw_3d_markerstrip, &s.markers); }},
    {"Polygon", [](Scene& s) { s.draw(ZO_Slot::draw_3d_polygon, &s.polygon); }},
    {"PolygonInAComplexClip",
     [](Scene& s) {
         s.clip();
         s.draw(ZO_Slot::draw_2d_polygon, count, on_screen.data(), &green);
     }},
    {"PolygonInAKeptComplexClip",
     [](Scene& s) {
         if (!s.rendition.transform().complex_clip)
             s.rendition.set_complex_clip(ZO_Contour_Set(count / 7, on_screen.data(), false));
         s.draw(ZO_Slot::draw_2d_polygon, count, on_screen.data(), &green);
     }},
    {"WideLineInAComplexClip",
     [](Scene& s) {
         s.clip();
         s.rendition.set_line_weight(3);
         s.draw(ZO_Slot::draw_2d_gouraud_polyline, 8, &on_screen[40], greens.data());
     }},
    {"LineCutByAComplexClipAndTheHardClip",
     [](Scene& s) {
         s.clip();
         s.rendition.set_hard_clip({3, 44, 3, 44});
         s.draw(ZO_Slot::draw_2d_polyline, 120, on_screen.data());
     }},
    {"LineFill",
     [](Scene& s) {
         s.rendition.set_face_pattern(Face_Pattern_Grid);
         ZR_Fill_2D_Polygon(s.renderer(), &s.rendition, count, on_screen.data(), 1, 3, true, false);
     }},
};

class Interrupted : public testing::TestWithParam<Drawing> {
protected:
    Interrupted()
    {
        GetParam().draw(whole);
        EXPECT_GT(whole.painted_pixels(), 0);
    }

    // What has been drawn is a part of the picture, and the scene is fit to draw all of it.
    void check(Scene& scene) const
    {
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                ASSERT_TRUE(scene.at(x, y).hits == 0 || scene.at(x, y).color == whole.at(x, y).color) << x << ", " << y;
        ASSERT_TRUE(another_thread_can_lock());
        scene.clear();
        GetParam().draw(scene);
        ASSERT_EQ(scene.art(), whole.art());
    }

    Scene whole;
};

TEST_P(Interrupted, ByWantOfMemoryADrawingLeavesThingsOutAndCanBeRepeated)
{
    std::optional<Scene> scene(std::in_place);
    strike_each(
        large_allocations, [&] { GetParam().draw(*scene); },
        [&] {
            check(*scene);
            scene.emplace();
        });
}

ZO_Action::Routine canvas_sink;

template <class... Args> void throwing_sink(ZO_Renderer_Data const* owner, Args... args)
{
    if (rows.strikes())
        throw std::bad_alloc();
    reinterpret_cast<typename ZO_Slot_Of<Args...>::Routine>(canvas_sink)(owner, args...);
}

TEST_P(Interrupted, ByAnExceptionADrawingPassesItOnAndCanBeRepeated)
{
    constexpr auto slot = ZO_Slot::draw_dci_rgb32_image;
    canvas_sink = whole.device().actions[slot].routine;
    for (int const passing : {0, 7, 40}) {
        Scene scene;
        scene.device().set_action(slot, throwing_sink);
        rows.left = passing;
        EXPECT_THROW(GetParam().draw(scene), std::bad_alloc);
        check(scene);
    }
}

INSTANTIATE_TEST_SUITE_P(Drawings, Interrupted, testing::ValuesIn(drawings), testing::PrintToStringParamName());

// Each says whether its result is either whole or null.
std::pair<char const*, bool (*)()> const makers[] = {
    {"a sum of strings",
     [] {
         static char text[count];
         std::fill_n(text, count - 1, 'a');
         ZO_String const sum = text + ZO_String("b");
         return !sum.text() || sum.length() == count;
     }},
    {"an image",
     [] {
         ZO_Shared_Image const image(1, count, ZO_Image_Format::RGB32, 4, greens.data(), false);
         return !image || reinterpret_cast<ZO_RGB32*>(image->rows_bottom_up[0])[0] == green;
     }},
    {"a hatch pattern",
     [] {
         static float const dashes[count] = {};
         ZO_Parallel_Line_Set const lines(0, 0, 0, 1, 0, count, dashes);
         ZO_Hatch_Pattern const hatch(1, &lines, true);
         return !hatch || hatch->line_sets->dash_count == lines.dash_count;
     }},
    {"a change to a shared strip",
     [] {
         ZO_Tristrip const original(count, in_space.data(), false);
         ZO_Tristrip changed = original;
         changed.set_vertex_normals(normals.data(), false);
         return !original->vertex_normals && (!changed || changed->vertex_normals);
     }},
    {"a change to a shared contour set",
     [] {
         ZO_Contour_Set const original(count, region.data(), true);
         ZO_Contour_Set changed = original;
         changed.set_fill_rule(ZO_Contour_Fill_Rule::Winding);
         return original.fill_rule() == ZO_Contour_Fill_Rule::Parity &&
                (!changed || changed.fill_rule() == ZO_Contour_Fill_Rule::Winding);
     }},
    {"an intersection",
     [] {
         ZO_Contour_Set const set(count, region.data(), false), same = set.intersect(set);
         return !same || same.point_count() == count;
     }},
};

// A double region that cannot be copied to floats clips everything away, and that too is settled at the first read.
TEST(Want_Of_Memory, LeavesAComplexClipThatIsBuiltIntoTheCombinedClipOnce)
{
    Canvas const canvas(side, side);
    ZO_Rendition r;
    strike_each(
        large_allocations,
        [&] {
            r = canvas.rendition;
            r.set_complex_clip(ZO_Contour_Set(count, region.data(), false));
        },
        [&] {
            bool const clipped_to_nothing = r.transform().complex_clip.point_count() == 0;
            EXPECT_NE(r.combined_clip().point_inside(ZO_Point(28, 28, 0)), clipped_to_nothing);
            int const net_id = r->id(), block_id = r.transform().id();
            EXPECT_TRUE(r.combined_clip());
            EXPECT_EQ(std::pair(r->id(), r.transform().id()), std::pair(net_id, block_id));
        });
}

TEST(Want_Of_Memory, GivesAWholeResultOrANullOneAndSparesOtherHolders)
{
    for (auto const& [name, make] : makers) {
        SCOPED_TRACE(name);
        bool sound = false;
        strike_each(
            large_allocations, [&, make = make] { sound = make(); }, [&] { EXPECT_TRUE(sound); });
    }
}

} // namespace
