/*
 * Calls one drawing action of a renderer with made-up arguments. call_action takes the slot from a
 * byte of the input, and the slot's type picks the overload of Caller::draw that builds the
 * matching arrays and records. Except for the two that create and display frame buffers, the
 * overloads go through call(), which sets the device's limit and drops what must not reach a stage
 * past the clipping. Such stages take points as they come, so their arguments are kept inside the
 * hard clip beforehand.
 */
#include "drawing/arguments.h"

#include <numbers>
#include <tuple>

namespace {

// Makes up the arguments of a slot, which its type and its number tell.
class Caller : Arguments {
public:
    explicit Caller(Host& host) : Arguments(host) {}

    void draw(ZO_Slot::Drawing<ZO_Point_Set const*> slot) { call_3d(slot, record<ZO_Point_Set>()); }
    void draw(ZO_Slot::Drawing<ZO_Polygon const*> slot) { call_3d(slot, record<ZO_Polygon>()); }
    void draw(ZO_Slot::Drawing<ZO_Vertex_Set const*> slot) { call_3d(slot, vertex_set<ZO_Vertex_Set>(false)); }

    void draw(ZO_Slot::Drawing<ZO_Segment_Set const*> slot)
    {
        auto strip = vertex_set<ZO_Segment_Set>(true);
        // The count is drawn apart from the vertices, and so need not match the segments of the
        // strip. Bit 1 goes before bit 2, as only one kind of colour is set.
        int const count = input_.count(), present = input_.byte();
        if (present & 1)
            strip.set_segment_colors(count, colors(count).data(), true);
        else if (present & 2)
            strip.set_segment_colors(count, triples<ZO_RGB>(count).data(), true);
        if (present & 4)
            strip.set_segment_normals(count, triples<ZO_Vector>(count).data(), true);
        call_3d(slot, strip);
    }

    template <class Point> void draw(ZO_Slot::Plain<Point> slot)
    {
        int const count = point_count();
        // The vector is a temporary that lasts until the call has returned, so its data can be
        // passed directly.
        call(slot, count, points<Point>(slot, count).data());
    }

    template <class Point> void draw(ZO_Slot::Colorized<Point> slot)
    {
        int const count = point_count();
        bool const single = input_.flag();
        // One colour goes to each item: 5 points make 3 triangles, 4 lines or 5 markers. With
        // `single`, one colour is passed for them all.
        int const items = slot < ZO_Slot::draw_2d_polyline     ? count - 2
                          : slot < ZO_Slot::draw_2d_polymarker ? count - 1
                                                               : count;
        call(slot, count, points<Point>(slot, count).data(), colors(single ? 1 : items).data(), single);
    }

    // Polygons have the same arguments.
    template <class Point> void draw(ZO_Slot::Gouraud<Point> slot)
    {
        int const count = point_count();
        bool const is_polygon = slot >= ZO_Slot::draw_2d_polygon;
        call(slot, count, points<Point>(slot, count).data(), colors(is_polygon ? maybe(1) : count).data());
    }

    template <class Point> void draw(ZO_Slot::Phong<Point> slot)
    {
        int const count = point_count();
        call(slot, count, points<Point>(slot, count).data(), triples<ZO_Vector>(count).data(),
             colors(maybe(count)).data(), triples<ZO_Point>(maybe(count)).data(), homogeneous(maybe(count)).data());
    }

    template <class Point> void draw(ZO_Slot::Textured<Point> slot)
    {
        int const count = point_count();
        call(slot, count, points<Point>(slot, count).data(), colors(maybe(count)).data(),
             triples<ZO_Parameter>(count).data(), homogeneous(maybe(count)).data(),
             triples<ZO_Vector>(maybe(count)).data());
    }

    template <class Point> void draw(ZO_Slot::Textured_Markers<Point> slot)
    {
        int const count = point_count();
        call(slot, count, points<Point>(slot, count).data(), colors(maybe(count)).data(),
             triples<ZO_Parameter>(count).data(), triples<ZO_Vector>(maybe(count)).data());
    }

    template <class Point> void draw(ZO_Slot::Curve<Point> slot)
    {
        Point const center = points<Point>(slot, 1)[0];
        Point radii;
        if constexpr (std::is_same_v<Point, ZO_Point>)
            radii = {input_.real(-4, 44), input_.real(-4, 44), 0};
        else
            radii = {input_.integer(-4, 43), input_.integer(-4, 43), 0};
        auto const angle = [&] { return input_.real<double>(-2 * std::numbers::pi, 4 * std::numbers::pi); };
        // The larger radius, with 1 to spare, bounds the ellipse on both axes however it is
        // turned. With the centre at 20 and radii of 5 and 3, the reach is 6 and the clip must
        // hold 14 to 26 each way. Stages that clip for themselves also get negative radii and
        // curves that stick out.
        double const reach = std::max(std::abs(double(radii.x)), std::abs(double(radii.y))) + 1;
        if (!is_past_clipping(slot) || (radii.x >= 0 && radii.y >= 0 &&
                                        holds(center.x - reach, center.x + reach, center.y - reach, center.y + reach)))
            call(slot, &center, &radii, angle(), angle(), input_.flag() ? angle() : 0, colors(maybe(1)).data());
    }

    template <class Point> void draw(ZO_Slot::Image<Point> slot)
    {
        ZO_Shared_Image const picture = image();
        Point const corner = points<Point>(slot, 1)[0];
        // The corner has the least x and the greatest y: a picture of 10 by 4 at (5, 8) covers 5
        // to 14 in x and 5 to 8 in y. A null picture goes only to stages that clip.
        if (!is_past_clipping(slot) || (picture && holds(corner.x, corner.x + (picture->width - 1.0),
                                                         corner.y - (picture->height - 1.0), corner.y)))
            call(slot, &corner, &picture);
    }

    template <class Point> void draw(ZO_Slot::Dot<Point> slot)
    {
        call(slot, points<Point>(slot, 1).data(), colors(1).data());
    }

    template <class Point, class Pixel, class... Format> void draw(ZO_Slot::Rows<Point, Pixel, Format...> slot)
    {
        // Tested before the corners are drawn, which have to lie inside.
        if (!has_points_inside())
            return;
        auto p1 = point_inside<ZO_DCI_Point>(), p2 = point_inside<ZO_DCI_Point>();
        // The braces make minmax return copies. With references to p1.x and p2.x, the first
        // assignment would spoil the second. p1 ends with the least x and the greatest y, so that
        // width and height are at least 1.
        std::tie(p1.x, p2.x) = std::minmax({p1.x, p2.x});
        std::tie(p2.y, p1.y) = std::minmax({p1.y, p2.y});
        int const width = p2.x - p1.x + 1;
        bool const is_bitonal = (std::is_same_v<Format, ZO_Bitonal_Format const*> || ...);
        // A byte holds 8 bitonal pixels, and a begun one counts in full: 10 pixels take 2 bytes.
        int const row_length = is_bitonal ? (width + 7) / 8 : width;
        std::vector const pixels(row_length * (p1.y - p2.y + 1), input_.raw<Pixel>());
        Point const first(p1.x, p1.y, p1.z), last(p2.x, p2.y, p2.z);
        call(slot, &first, &last, int(row_length * sizeof(Pixel)), pixels.data(), row_format(Format{})...);
    }

    template <class Point> void draw(ZO_Slot::Read_Back<Point> slot)
    {
        auto const p1 = point_inside<Point>(), p2 = point_inside<Point>();
        ZO_Image_Format const format(input_.integer(0, 8));
        ZO_Shared_Image result;
        call(slot, &p1, &p2, &format, &result);
    }

    void draw(ZO_Slot::Drawing<> slot) { call(slot); }

    void draw(decltype(ZO_Slot::create_frame_buffer) slot)
    {
        ZO_Image_Format const format(input_.integer(0, 8));
        ZO_Shared_Image result;
        // Widths and heights run from -1 to 38, so that empty and negative ones are tried too. No
        // rendition goes with this slot, hence the direct call.
        host_.renderer->call(slot, input_.below(40) - 1, input_.below(40) - 1, &format, &result);
    }

    void draw(decltype(ZO_Slot::display_frame_buffer) slot)
    {
        auto const p1 = host_.device_point<ZO_DCI_Point>(), p2 = host_.device_point<ZO_DCI_Point>();
        ZO_Shared_Image const picture = image();
        // Through a layer, the routine is that of the renderer below, and keeps to its window.
        host_.device->limit = Host::window_of(*host_.renderer->actions[slot].owner);
        // Goes round call(), which would set the limit to the hard clip and pass the rendition.
        host_.renderer->call(slot, &p1, &p2, &picture, input_.integer(-8, 23), input_.integer(-8, 23));
    }

private:
    // Tells the stages that no longer clip, to which nothing outside the hard clip may be sent.
    // Slots before draw_2d_polytriangle are never among them; those after the images are, up to
    // clear_drawing_buffer.
    static bool is_past_clipping(int slot)
    {
        // Up to the images, the stages 2D, DC, 2DI and DCI take turns.
        return slot > ZO_Slot::draw_dci_image ? slot < ZO_Slot::clear_drawing_buffer
                                              : slot >= ZO_Slot::draw_2d_polytriangle && slot % 2 == 0;
    }

    // Markers reach the DC and DCI stages only by way of the others, which see that their glyphs fit.
    static bool draws_glyphs(int slot)
    {
        return slot >= ZO_Slot::draw_2d_polymarker && slot <= ZO_Slot::draw_dci_colorized_polymarker;
    }

    bool holds(double x0, double x1, double y0, double y1) const
    {
        // Both ends belong to the clip, so x1 and y1 are still inside.
        ZO_Int_Rectangle const& clip = host_.rendition.hard_clip();
        return x0 >= clip.x0 && x1 <= clip.x1 && y0 >= clip.y0 && y1 <= clip.y1;
    }

    template <class Slot, class... Args> void call(Slot slot, Args... args)
    {
        host_.device->limit = host_.rendition.hard_clip();
        if (!is_past_clipping(slot) || (!draws_glyphs(slot) && has_points_inside()))
            host_.renderer->call(slot, &host_.rendition, args...);
    }

    template <class Slot, class Record> void call_3d(Slot slot, Record const& primitive) { call(slot, &primitive); }

    template <class Point> std::vector<Point> points(int slot, int count)
    {
        return input_.array(
            count, [&] { return is_past_clipping(slot) ? point_inside<Point>() : host_.device_point<Point>(); });
    }

    template <class Record> Record record()
    {
        // The last argument has the record own its arrays, since the vectors are gone when this
        // returns.
        int const count = input_.count();
        return input_.flag() ? Record(count, triples<ZO_Point_D, double>(count).data(), true)
                             : Record(count, triples<ZO_Point>(count).data(), true);
    }

    template <class Record> Record vertex_set(bool paired)
    {
        auto set = record<Record>();
        // Every array has the length of the points. Bit 1 goes before bit 2, and bit 32 before bit
        // 64, so 96 gives a connectivity list and not the natural one.
        int const count = set->point_count, present = input_.byte();
        if (present & 1)
            set.set_vertex_colors(colors(count).data(), true);
        else if (present & 2)
            set.set_vertex_colors(triples<ZO_RGB>(count).data(), true);
        if (present & 4)
            set.set_vertex_normals(triples<ZO_Vector>(count).data(), true);
        if (present & 8)
            set.set_vertex_parameters(triples<ZO_Parameter>(count).data(), true);
        if (present & 16)
            set.set_vertex_homogeneous(homogeneous(count).data(), true);
        if (present & 32) {
            // The entries run from -4 to 7 whatever the number of points is, so a list need not
            // fit the set.
            std::vector const list = input_.array(1 + input_.below(24), [&] { return input_.integer(-4, 7); });
            set.set_connectivity(int(list.size()), list.data(), paired, true);
        } else if (present & 64) {
            set.set_natural_connectivity(input_.integer(0, 2));
        }
        return set;
    }

    // Of any format, and null for one that there is not.
    ZO_Shared_Image image()
    {
        ZO_Shared_Image image(input_.below(40), input_.below(12), ZO_Image_Format(input_.below(9)), input_.below(3) * 4,
                              nullptr, input_.flag() ? 256 : input_.integer(0, 191), false);
        // Null is handed back as it is, because what follows looks into the image.
        if (!image)
            return image;
        if (input_.flag()) {
            image->packing = input_.raw<ZO_Packing>();
            image->bitonal_format = ZO_Bitonal_Format(input_.below(4));
        }
        // Two bytes of input fill the whole picture: 250 with a step of 4 gives 254, 2, 6 and so
        // on, wrapping at 256.
        std::generate_n(image->pixels, image->byte_count,
                        [value = input_.byte(), step = input_.byte()]() mutable { return value += step; });
        return image;
    }

    int row_format(int) { return input_.flag() ? 256 : input_.integer(0, 191); }
    // Keeps the value in a member, so that the pointer is still good when the slot is called.
    ZO_Packing const* row_format(ZO_Packing const*) { return &(packing_ = input_.raw<ZO_Packing>()); }
    ZO_Bitonal_Format const* row_format(ZO_Bitonal_Format const*)
    {
        return &(bitonal_format_ = ZO_Bitonal_Format(input_.integer(0, 3)));
    }

    ZO_Packing packing_ = ZO_Packing::Default;
    ZO_Bitonal_Format bitonal_format_ = ZO_Bitonal_Format::Default;
};

} // namespace

void call_action(Host& host)
{
    // The numbers beyond the slots go to the 3D actions, which have the most to choose from.
    int const number = host.input.byte();
    // Past the slots, the remainder wraps to the numbers from 0 up to draw_3d_polygon.
    int const chosen = number < ZO_Slot::count ? number : number % (ZO_Slot::draw_3d_polygon + 1);
    Caller caller(host);
    // The overload depends on a type known when compiling, so every slot is visited and the
    // comparison lets the chosen one through.
    ZO_Slot::for_each([&](auto slot) {
        if (slot == chosen)
            caller.draw(slot);
    });
}
