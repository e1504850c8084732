#pragma once

#include "stage3d/triangles/clip_or_cut.h"
#include "stage3d/triangles/facing.h"
#include "stage3d/triangles/onward.h"
#include "stage3d/triangles/projected_faces.h"

#include <optional>

// The one walk under every family of 3D triangle strips. Each face is dropped, or is clipped or cut on its own, or
// joins a run that goes to the 2D stage as one strip.
namespace zorel {

// What a family sends with its points. The arrays that are present choose the action, as in Attributes.
struct Face_Arrays {
    bool is_shaded_per_pixel() const { return parameters || normals; }
    // Those families take a value for each vertex only, so the values of faces cannot share a run.
    bool needs_single_triangles() const
    {
        return is_shaded_per_pixel() && (colors.is_per_link() || normals.is_per_link());
    }
    bool reach(int index) const { return colors.reaches(index) && normals.reaches(index); }

    Strip_Array<ZO_RGB32> colors{};
    Strip_Array<ZO_Parameter> parameters{};
    Strip_Array<ZO_Vector> normals{};
    Strip_Array<ZO_Point> positions{};
};

// The triangles that are waiting to be sent. False when memory has run out.
template <class Real> class Face_Run {
public:
    Face_Run(Target target, Projected<Real> const& projected, Face_Arrays const& arrays, int capacity)
        : target_(target), colorized_(arrays.colors.is_per_link() && !arrays.is_shaded_per_pixel()),
          points_(Strip_Array<ZO_Point_Of<Real>>::per_vertex(projected.points.data()), capacity),
          w_(Strip_Array<float>::per_vertex(arrays.is_shaded_per_pixel() ? projected.w.data() : nullptr), capacity),
          colors_(arrays.colors, capacity), parameters_(arrays.parameters, capacity),
          normals_(arrays.normals, capacity), positions_(arrays.positions, capacity)
    {}

    explicit operator bool() const { return points_ && w_ && colors_ && parameters_ && normals_ && positions_; }

    void add(Face const& face)
    {
        for (std::size_t corner = count_ > 0 ? 2 : 0; corner < 3; ++corner, ++count_) {
            points_.take(count_, face, corner);
            w_.take(count_, face, corner);
            colors_.take(count_, face, corner);
            parameters_.take(count_, face, corner);
            normals_.take(count_, face, corner);
            positions_.take(count_, face, corner);
        }
    }

    // Draws the run, if one has been started, and makes room for the next.
    void finish()
    {
        if (count_ == 0)
            return;
        // The colour of a face lies with the point that closes it.
        Attributes const attributes{.colors = advanced(colors_.data(), colorized_ ? 2 : 0),
                                    .coloring = colorized_ ? ZO_Shape_Color::Per_Item : ZO_Shape_Color::Per_Vertex,
                                    .parameters = parameters_.data(),
                                    .w = w_.data(),
                                    .normals = normals_.data(),
                                    .positions = positions_.data()};
        draw_strip(target_, std::exchange(count_, 0), points_.data(), attributes);
    }

private:
    Target target_;
    bool colorized_;
    int count_ = 0;
    Run_Buffer<ZO_Point_Of<Real>> points_;
    Run_Buffer<float> w_;
    Run_Buffer<ZO_RGB32> colors_;
    Run_Buffer<ZO_Parameter> parameters_;
    Run_Buffer<ZO_Vector> normals_;
    Run_Buffer<ZO_Point> positions_;
};

template <class Real> class Face_Walk {
public:
    // `needs_sides` asks for is_front() even without culling. The strip must keep its body from here on.
    Face_Walk(Frame const& frame, ZO_Segment_Set_Data const& strip, Projected_Faces<Real> const& projected,
              bool needs_sides)
        : frame_(frame), strip_(strip), projected_(projected),
          culling_(frame.target.rendition->misc().backface_culling && (strip.segment_normals || strip.vertex_normals))
    {
        if (culling_ || needs_sides)
            facing_.emplace(rendition(), strip, object_points());
    }

    // False when memory has run out.
    explicit operator bool() const { return !facing_ || *facing_; }

    ZO_Rendition const& rendition() const { return *frame_.target.rendition; }
    ZO_Segment_Set_Data const& strip() const { return strip_; }
    ZO_Point_Of<Real> const* object_points() const
    {
        if constexpr (std::same_as<Real, float>)
            return strip_.points;
        else
            return strip_.points_d;
    }

    bool is_front(Face const& face) const { return facing_->is_front(face); }
    bool is_culled(Face const& face) const { return culling_ && !is_front(face); }

    void draw(Face_Arrays const& arrays) const
    {
        if (can_go_whole(arrays))
            return draw_whole(arrays);

        Face_Run<Real> run(frame_.target, projected_, arrays, strip_capacity(strip_));
        if (!run)
            return;
        for (Link_Reader<3> faces(strip_); Face const* const face = faces.next();) {
            bool const dropped = is_dropped(*face) || !arrays.reach(face->index);
            bool const alone = is_drawn_alone(*face);
            if (dropped || alone || !face->continues || arrays.needs_single_triangles())
                run.finish();
            if (dropped)
                continue;
            if (alone)
                clip_or_cut(*face, arrays);
            else
                run.add(*face);
        }
        run.finish();
    }

    // Draws each face as a Gouraud triangle of its own. light(face, colors) gives it three colours, or returns false.
    template <class Light> [[gnu::flatten, gnu::noinline]] void draw_lit(Light light) const
    {
        ZO_Point_Of<Real> const* const points = projected_.points.data();
        bool const untroubled = is_untroubled();
        for_each_face(strip_, [&](Face const& face) {
            ZO_RGB32 colors[3];
            if ((!untroubled && is_dropped(face)) || !light(face, colors))
                return;
            auto const [a, b, c] = face.vertices;
            if (!untroubled && is_drawn_alone(face)) [[unlikely]] {
                clip_or_cut(face, Triangle<Real>(corner(face, 0, colors), corner(face, 1, colors + 1),
                                                 corner(face, 2, colors + 2)));
            } else if (b == a + 1 && c == a + 2) {
                draw_strip(frame_.target, 3, points + a, Gouraud{colors});
            } else {
                ZO_Point_Of<Real> const triangle[] = {points[a], points[b], points[c]};
                draw_strip(frame_.target, 3, triangle, Gouraud{colors});
            }
        });
    }

private:
    bool is_dropped(Face const& face) const { return projected_.is_out_of_sight(face) || is_culled(face); }
    bool is_drawn_alone(Face const& face) const { return frame_.planes || projected_.joint_code(face) & Clip_Behind; }

    // No face is dropped or drawn alone.
    bool is_untroubled() const { return projected_.all_inside() && !culling_ && !frame_.planes; }

    // Phong strips never do.
    bool can_go_whole(Face_Arrays const& arrays) const
    {
        return is_natural(strip_) && is_untroubled() && arrays.reach(projected_.count - 3) &&
               !arrays.needs_single_triangles() && (arrays.parameters || !arrays.normals);
    }

    void draw_whole(Face_Arrays const& arrays) const
    {
        draw_inside_strip(frame_.target, projected_.count, projected_.points.data(),
                          {arrays.colors.data(), coloring_of(arrays.colors), arrays.parameters.data(),
                           projected_.w.data(), arrays.normals.data()});
    }

    Corner<Real> corner(Face const& face, std::size_t k, ZO_RGB32 const* color, ZO_Parameter const* parameter = nullptr,
                        ZO_Vector const* normal = nullptr) const
    {
        return {projected_.points[face.vertices[k]], color, parameter, projected_.w[face.vertices[k]], normal};
    }

    void clip_or_cut(Face const& face, Face_Arrays const& arrays) const
    {
        auto const at = [&](std::size_t k) {
            ZO_RGB32 const* const color = k > 0 && arrays.colors.is_per_link() ? nullptr : arrays.colors.at(face, k);
            return corner(face, k, color, arrays.parameters.at(face, k), arrays.normals.at(face, k));
        };
        clip_or_cut(face, Triangle<Real>(at(0), at(1), at(2)));
    }

    void clip_or_cut(Face const& face, Triangle<Real> const& triangle) const
    {
        ZR_Clip_Or_Cut_2DW_Triangle(frame_.target, projected_.joint_code(face), frame_.planes, triangle);
    }

    Frame const& frame_;
    ZO_Segment_Set_Data const& strip_;
    Projected_Faces<Real> const& projected_;
    bool culling_;
    std::optional<Facing<Real>> facing_;
};

} // namespace zorel
