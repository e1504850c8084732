/*
 * Calls the library's driver routines directly, with arguments made from the input. Each call
 * builds a Driver, which sets the device's limit to the current hard clip, and then one number
 * from the input picks the routine. Rows that the routine draws end up in the checking device,
 * which aborts when they leave that limit. Routines that do not clip get points from inside the
 * hard clip, and the others get points from about the window. Optional arrays are left out at
 * random and then passed as null.
 */
#include "drawing/arguments.h"

namespace {

class Driver : Arguments {
public:
    explicit Driver(Host& host) : Arguments(host), renderer_(host.renderer.get()), rendition_(&host.rendition)
    {
        // Set anew for each routine, because a setting may have changed the hard clip and
        // fill_with_lines may have widened the limit.
        host.device->limit = host.rendition.hard_clip();
    }

    // Inset stands for the further parameters that some fills have; each gets a flag of its own,
    // and a fill without them gets nothing more.
    template <class Point, class... Inset>
    void fill_with_lines(void (*fill)(ZO_Renderer_Data const*, ZO_Rendition const*, int, Point const*, int, int, bool,
                                      Inset...))
    {
        // Some lines keep to the window and some to the hard clip, which may have left it.
        ZO_Int_Rectangle const window = host_.window();
        // The limit becomes the smallest rectangle around both: a window with x from 0 to 31 and a
        // clip from 10 to 40 allow 0 to 40. Note the order of the members, both x before both y.
        ZO_Int_Rectangle& limit = host_.device->limit;
        limit = {std::min(limit.x0, window.x0), std::max(limit.x1, window.x1), std::min(limit.y0, window.y0),
                 std::max(limit.y1, window.y1)};
        int const count = point_count();
        fill(renderer_, rendition_, count, anywhere<Point>(count).data(), input_.integer(0, 5), input_.integer(0, 5),
             input_.flag(), Inset(input_.flag())...);
    }

    // Point has to be named by the caller, since the routines come as auto and do not reveal it.
    template <class Point> void span_line(auto plain, auto colorized, auto gouraud, auto phong)
    {
        // An empty clip has no point to offer, and these lines must not leave it.
        if (!has_points_inside())
            return;
        Point const ends[] = {point_inside<Point>(), point_inside<Point>()};
        switch (input_.below(4)) {
        case 0: return plain(renderer_, rendition_, ends);
        case 1: return colorized(renderer_, rendition_, ends, colors(1).data());
        case 2: return gouraud(renderer_, rendition_, ends, colors(2).data());
        default:
            return phong(renderer_, rendition_, ends, triples<ZO_Vector>(2).data(), colors(maybe(2)).data(),
                         triples<ZO_Point>(maybe(2)).data(), homogeneous(maybe(2)).data());
        }
    }

    // The corners are not sorted, so either may be the left or the lower one, and they may lie
    // outside the limit. The routine has to clip them itself.
    void span_rectangle()
    {
        std::vector const corners = anywhere<ZO_DCI_Point>(2);
        ZR_Span_DC_Rectangle(renderer_, rendition_, corners[0].x, corners[1].x, corners[0].y, corners[1].y);
    }

    // Draws a single span. Its row comes from a third point, and the y of the points behind the
    // two edges is dropped. The edges are not sorted by x.
    void rasterize()
    {
        // With this, the x of both edges lies from 0 to SHRT_MAX.
        if (!has_points_inside() || rendition_->hard_clip().x0 < 0)
            return;
        ZO_Span_Rasterizer* const rasterizer =
            input_.one_of({ZR_Rasterize_DC_Spans_C08_U, ZR_Rasterize_DC_Spans_C24_C, ZR_Rasterize_DC_Spans_C24_G,
                           ZR_Rasterize_DC_Spans_C24_R, ZR_Rasterize_DC_Spans_C24_T, ZR_Rasterize_DC_Spans_C24_TR,
                           ZR_Rasterize_DC_Spans_C24_TG, ZR_Rasterize_DC_Spans_C24_TF});
        ZO_Color_Data const& color = rendition_->color();
        ZO_Span_Data const paint{color.front_color, color.contrast_color, rendition_->face().fill_pattern, {0, 0, -1}};
        ZO_Span const span{span_edge(), span_edge()};
        rasterizer(renderer_, rendition_, &paint, &span, 1, point_inside<ZO_DCI_Point>().y);
    }

    // A glyph of the host's own, which keeps to the form of a program and to nothing else, drawn through the actions
    // that clip.
    void marker_glyph()
    {
        constexpr int header_bytes = 5; // a version, an anchor and an extent
        std::vector<signed char> glyph(header_bytes);
        for (signed char& each : glyph)
            each = input_.raw<signed char>();
        // At most seven instructions of up to nine bytes each, so a glyph has no more than 5 + 7 *
        // 9 + 1 = 69 bytes.
        for (int remaining = input_.below(8); remaining > 0; --remaining) {
            auto const instruction = static_cast<signed char>(input_.integer(Glyph_Own_Color, 4));
            // An end in the middle would cut off the instructions after it, so the only one is
            // appended after the loop.
            if (instruction == Glyph_End)
                continue;
            glyph.push_back(instruction);
            // A positive instruction is a number of points with two coordinates each, so 3 is
            // followed by 6 numbers. An ellipse has 4 and the rest have none.
            int const numbers = instruction > 0 ? 2 * instruction : instruction == Glyph_Ellipse ? 4 : 0;
            for (int i = 0; i < numbers; ++i)
                glyph.push_back(static_cast<signed char>(input_.integer(-4, 11)));
        }
        glyph.push_back(Glyph_End);
        ZO_Point const where = host_.device_point<ZO_Point>();
        std::vector const color = colors(maybe(1));
        ZR_Draw_Marker_Glyph(renderer_, rendition_, &where, glyph.data(), at(color, 0), true);
    }

    template <class Point> void clip_line()
    {
        std::vector const ends = anywhere<Point>(2);
        std::vector const color = colors(maybe(2));
        ZR_Draw_Clipped_2D_Line(renderer_, rendition_, &ends[0], &ends[1], at(color, 0), at(color, 1), input_.flag());
    }

    // Does nothing in a rendition without cutting planes.
    template <class Real> void cut_line()
    {
        ZO_Cutting_Plane_Set const* const planes = screen_planes();
        if (!planes)
            return;
        int const count = point_count();
        std::vector const points =
            input_.array(count, [&] { return ZO_Point_Of<Real>(host_.device_point<ZO_Point>()); });
        // Kept in a variable because the length of the colour array has to agree with the flag: 5
        // points have 5 colours, or 4 when each segment has its own.
        bool const per_segment = input_.flag();
        ZR_Cut_2DW_Polyline(renderer_, rendition_, planes, count, points.data(),
                            colors(maybe(count - per_segment)).data(), per_segment,
                            triples<ZO_Parameter>(maybe(count)).data(), homogeneous(maybe(count)).data(),
                            triples<ZO_Vector>(maybe(count)).data());
    }

    template <class Real> void clip_or_cut_triangle()
    {
        using Point = ZO_Point_Of<Real>;
        // Corners are made in a range of -1.5 to 1.5 and go through the rendition's
        // transformation, so that p and w belong together.
        Point p[3];
        float w[3];
        ZR_Transform_And_Clip(rendition_, 3, triples<Point, Real>(3).data(), p, w, nullptr);
        // With a single colour, at() gives null for the second and third corner.
        std::vector const c = colors(input_.one_of({0, 1, 3}));
        std::vector const t = triples<ZO_Parameter>(maybe(3));
        std::vector const n = triples<ZO_Vector>(maybe(3));
        ZO_Cutting_Plane_Set const* const planes = screen_planes();
        // The routines are wrapped in lambdas because each is called with float and with double
        // points, and the choice between these is made only when the arguments are known.
        auto const call = [&](auto routine) {
            routine(renderer_, rendition_, planes, p, p + 1, p + 2, w[0], w[1], w[2], at(c, 0), at(c, 1), at(c, 2),
                    at(t, 0), at(t, 1), at(t, 2), at(n, 0), at(n, 1), at(n, 2));
        };
        if (planes && input_.flag())
            call([](auto... arguments) { ZR_Cut_2DW_Triangle(arguments...); });
        else
            call([](auto... arguments) { ZR_Draw_Clipped_2DW_Triangle(arguments...); });
        if constexpr (std::is_same_v<Real, float>)
            ZR_Draw_Clipped_2D_Triangle(renderer_, rendition_, p, p + 1, p + 2, at(c, 0), at(c, 1), at(c, 2), at(t, 0),
                                        at(t, 1), at(t, 2), w[0], w[1], w[2], at(n, 0), at(n, 1), at(n, 2));
    }

private:
    // The pointer leads into the vector, which has to outlive the call that uses it.
    template <class T> static T const* at(std::vector<T> const& values, std::size_t index)
    {
        return index < values.size() ? &values[index] : nullptr;
    }

    template <class Point> std::vector<Point> anywhere(int count)
    {
        return input_.array(count, [&] { return host_.device_point<Point>(); });
    }

    // The planes are validated against the current matrix before a routine sees them, as a setting
    // may have changed either. Null means that there are none.
    ZO_Cutting_Plane_Set const* screen_planes() const
    {
        ZO_Cutting_Plane_Set const& planes = rendition_->misc().cutting_planes;
        planes.validate_screen_planes(rendition_->world_to_device_matrix());
        return planes ? &planes : nullptr;
    }

    ZO_Span_Edge span_edge()
    {
        ZO_Span_Edge edge{};
        auto const place = point_inside<ZO_DCI_Point>();
        // A whole pixel in fixed point, without a fraction.
        edge.x.value = place.x * ZO_Fixed_Step::one;
        edge.depth.value = place.z;
        edge.red.value = edge.alpha.value = input_.byte() * ZO_Fixed_Step::one;
        // Position, normal and diffuse are arrays that decay to pointers here, so only their first
        // component gets a value.
        for (ZO_Float_Step* const step : {&edge.u, &edge.v, &edge.w, edge.position, edge.normal, edge.diffuse})
            step->value = input_.real(-1.5, 1.5);
        return edge;
    }

    ZO_Renderer_Data const* renderer_;
    ZO_Rendition const* rendition_;
};

} // namespace

void call_driver_routine(Host& host)
{
    // Built before the choice, so that the limit is in place for whichever routine follows.
    Driver driver(host);
    switch (host.input.below(15)) {
    case 0: return driver.fill_with_lines(ZR_Fill_2D_Polygon);
    case 1: return driver.fill_with_lines(ZR_Fill_2DI_Polygon);
    case 2: return driver.fill_with_lines(ZR_Fill_2D_Polytriangle);
    case 3: return driver.fill_with_lines(ZR_Fill_2DI_Polytriangle);
    case 4:
        return driver.span_line<ZO_Point>(ZR_Span_DC_Line, ZR_Span_DC_Colorized_Line, ZR_Span_DC_Gouraud_Line,
                                          ZR_Span_DC_Phong_Line);
    case 5:
        return driver.span_line<ZO_DCI_Point>(ZR_Span_DCI_Line, ZR_Span_DCI_Colorized_Line, ZR_Span_DCI_Gouraud_Line,
                                              ZR_Span_DCI_Phong_Line);
    case 6: return driver.span_rectangle();
    case 7: return driver.rasterize();
    case 8: return driver.clip_line<ZO_Point>();
    case 9: return driver.clip_line<ZO_DCI_Point>();
    case 10: return driver.cut_line<float>();
    case 11: return driver.cut_line<double>();
    case 12: return driver.clip_or_cut_triangle<float>();
    case 13: return driver.clip_or_cut_triangle<double>();
    default: return driver.marker_glyph();
    }
}
