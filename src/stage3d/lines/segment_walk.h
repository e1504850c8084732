#pragma once

#include "stage3d/connectivity.h"
#include "stage3d/frame.h"
#include "stage3d/hither.h"
#include "stage3d/lines/onward.h"

#include <zorel/stage3d/lines.h>

// The one walk along the segments of a 3D polyline or line strip.
namespace zorel {

// What a line carries. Normals and positions belong to the vertices.
struct Segment_Arrays {
    Strip_Array<ZO_RGB32> colors{};
    ZO_Vector const* normals = nullptr;
    ZO_Point const* positions = nullptr;
};

// Joined segments in front of the w limit, gathered into the arrays of one polyline. False when memory has run out.
template <class Real> class Segment_Run {
public:
    // The run has a colour for each point or for each segment, or none, as `coloring` says.
    Segment_Run(Frame const& frame, Projected<Real> const& projected, int capacity, ZO_Shape_Color coloring,
                ZO_Vector const* normals, ZO_Point const* positions)
        : frame_(frame), projected_(projected), coloring_(coloring), vertex_normals_(normals),
          vertex_positions_(positions), points_(capacity), colors_(has_colors() ? capacity : 0),
          normals_(normals ? capacity : 0), w_(normals ? capacity : 0), positions_(positions ? capacity : 0)
    {}

    explicit operator bool() const { return points_ && colors_ && normals_ && w_ && positions_; }

    // At most one end of the segment is behind the limit. `colors` are those of its two ends, if the run has any.
    void add(Segment const& segment, ZO_RGB32 const* colors)
    {
        if (count_ == 0)
            add_end(segment, 0, colors);
        if (coloring_ == ZO_Shape_Color::Per_Item)
            colors_[count_ - 1] = colors[0];
        add_end(segment, 1, colors);
    }

    // Draws the run, if one has been started, and makes room for the next.
    void finish()
    {
        int const count = std::exchange(count_, 0);
        if (count == 0)
            return;
        Attributes const attributes{.colors = has_colors() ? colors_.data() : nullptr,
                                    .coloring = coloring_,
                                    .w = vertex_normals_ ? w_.data() : nullptr,
                                    .normals = vertex_normals_ ? normals_.data() : nullptr,
                                    .positions = vertex_positions_ ? positions_.data() : nullptr};
        if (frame_.planes)
            ZR_Cut_2DW_Polyline(frame_.target.renderer, frame_.target.rendition, frame_.planes, count, points_.data(),
                                attributes.colors, !attributes.has_vertex_colors(), nullptr, nullptr,
                                attributes.normals);
        else
            draw_line(frame_.target, count, points_.data(), attributes);
    }

private:
    bool has_colors() const { return coloring_ != ZO_Shape_Color::None; }

    void add_end(Segment const& segment, std::size_t end, ZO_RGB32 const* colors)
    {
        int const k = count_++, vertex = segment.vertices[end];
        if (projected_.is_behind(vertex))
            return set_crossing(k, segment, 1 - end, colors);
        points_[k] = projected_.points[vertex];
        if (coloring_ == ZO_Shape_Color::Per_Vertex)
            colors_[k] = colors[end];
        if (vertex_normals_) {
            normals_[k] = vertex_normals_[vertex];
            w_[k] = projected_.w[vertex];
        }
        if (vertex_positions_)
            positions_[k] = vertex_positions_[vertex];
    }

    // Makes point k the one at which the segment, coming from its end in front, reaches the w limit.
    void set_crossing(int k, Segment const& segment, std::size_t front_end, ZO_RGB32 const* colors)
    {
        ZO_Rendition const* const rendition = frame_.target.rendition;
        int const front = segment.vertices[front_end], behind = segment.vertices[1 - front_end];
        Real const t = ZR_Clip_2DW_Segment_To_Hither(rendition, &projected_.points[front], &projected_.points[behind],
                                                     projected_.w[front], projected_.w[behind], &points_[k]);
        auto const between = [&](auto const* values) {
            return values[front] + (values[behind] - values[front]) * float(t);
        };
        if (coloring_ == ZO_Shape_Color::Per_Vertex)
            colors_[k] = blend(colors[front_end], colors[1 - front_end], t);
        if (vertex_normals_) {
            normals_[k] = between(vertex_normals_);
            w_[k] = rendition->transform().camera.wlimit();
        }
        if (vertex_positions_)
            positions_[k] = between(vertex_positions_);
    }

    Frame const& frame_;
    Projected<Real> const& projected_;
    ZO_Shape_Color coloring_;
    ZO_Vector const* vertex_normals_;
    ZO_Point const* vertex_positions_;
    int count_ = 0;
    Scratch<ZO_Point_Of<Real>> points_;
    Scratch<ZO_RGB32> colors_;
    Scratch<ZO_Vector> normals_;
    Scratch<float> w_;
    Scratch<ZO_Point> positions_;
};

template <class Real> class Segment_Walk {
public:
    // Without a strip, the points make one line.
    Segment_Walk(Frame const& frame, Projected<Real> const& projected, ZO_Vertex_Set_Data const* strip)
        : frame_(frame), projected_(projected), list_(strip && !is_natural(*strip) ? strip : nullptr)
    {}

    ZO_Rendition const& rendition() const { return *frame_.target.rendition; }
    Link_Reader<2> segments() const { return list_ ? Link_Reader<2>(*list_) : Link_Reader<2>(projected_.count); }

    // In as few calls as there can be.
    void draw(Segment_Arrays const& arrays) const
    {
        if (list_ || frame_.planes || !projected_.all_inside() || !arrays.colors.reaches(projected_.count - 2))
            return draw_runs(arrays);
        draw_inside_line(frame_.target, projected_.count, projected_.points.data(),
                         {.colors = arrays.colors.data(),
                          .coloring = coloring_of(arrays.colors),
                          .w = arrays.normals ? projected_.w.data() : nullptr,
                          .normals = arrays.normals,
                          .positions = arrays.positions});
    }

    // Draws each segment that may be seen by itself. color(segment, colors) gives the colours of its two ends, or false
    // to have it left out.
    template <class Color> void draw_each(ZO_Vector const* normals, Color color) const
    {
        Segment_Run run(frame_, projected_, 2, ZO_Shape_Color::Per_Vertex, normals, nullptr);
        for (Link_Reader<2> reader = segments(); Segment const* const segment = reader.next();) {
            auto const [a, b] = segment->vertices;
            ZO_RGB32 colors[2];
            if (!(projected_.codes[a] & projected_.codes[b]) && color(*segment, colors)) {
                run.add(*segment, colors);
                run.finish();
            }
        }
    }

private:
    // Segments beyond an edge of the hard clip rectangle stay in their runs, so that a dash pattern keeps its phase.
    void draw_runs(Segment_Arrays const& arrays) const
    {
        ZO_Shape_Color const coloring =
            arrays.colors.is_per_link() ? ZO_Shape_Color(ZO_Shape_Color::Per_Item) : coloring_of(arrays.colors);
        Segment_Run run(frame_, projected_, list_ ? strip_capacity(*list_) : projected_.count, coloring, arrays.normals,
                        arrays.positions);
        if (!run)
            return;
        for (Link_Reader<2> reader = segments(); Segment const* const segment = reader.next();) {
            auto const [a, b] = segment->vertices;
            bool const dropped =
                (projected_.is_behind(a) && projected_.is_behind(b)) || !arrays.colors.reaches(segment->index);
            if (dropped || !segment->continues || projected_.is_behind(a))
                run.finish();
            if (dropped)
                continue;
            ZO_RGB32 colors[2] = {};
            for (std::size_t k = 0; arrays.colors && k < 2; ++k)
                colors[k] = *arrays.colors.at(*segment, k);
            run.add(*segment, colors);
        }
        run.finish();
    }

    Frame const& frame_;
    Projected<Real> const& projected_;
    ZO_Vertex_Set_Data const* list_; // null when the points are taken in their own order
};

} // namespace zorel
