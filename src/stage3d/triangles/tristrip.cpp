#include "stage3d/lighting.h"
#include "stage3d/triangles/face_walk.h"

#include <zorel/stage3d/triangles.h>

using namespace zorel;

namespace {

template <class Real> World_Positions<Real> world_positions(Face_Walk<Real> const& walk)
{
    return {walk.rendition(), walk.strip().point_count, walk.object_points()};
}

template <class Real> void draw_textured(Face_Walk<Real> const& walk, Strip_Array<ZO_RGB32> colors)
{
    World_Normals const normals = uses_vertex_normals(walk.rendition(), walk.strip())
                                      ? World_Normals::of_vertices(walk.rendition(), walk.strip())
                                      : World_Normals::of_links(walk.rendition(), walk.strip());
    if (normals)
        walk.draw({colors, Strip_Array<ZO_Parameter>::per_vertex(walk.strip().vertex_parameters), normals.array});
}

template <class Real> void draw_phong(Face_Walk<Real> const& walk, Strip_Array<ZO_RGB32> colors)
{
    World_Normals const normals = World_Normals::of_vertices(walk.rendition(), walk.strip());
    if (!normals)
        return;
    // The stages below have no use for double positions.
    if constexpr (std::same_as<Real, double>)
        walk.draw({.colors = colors, .normals = normals.array});
    else if (World_Positions const positions = world_positions(walk); positions)
        walk.draw({.colors = colors,
                   .normals = normals.array,
                   .positions = Strip_Array<ZO_Point>::per_vertex(positions.data())});
}

// The normal that tells a material which side of a face it is shading. Only its direction matters.
struct Face_Normal {
    ZO_Vector direction;
    // False for needles, such as the faces at the pole of a sphere, two of whose corners differ by rounding alone.
    // Their normals point anywhere.
    bool is_reliable = true;
};

template <class Real> Face_Normal geometric_normal(World_Positions<Real> const& positions, Face const& face)
{
    constexpr Real least_width = 1e-4f; // as a fraction of the length
    auto const [a, b, c] = face.vertices;
    ZO_Vector_Of<Real> const first = positions[b] - positions[a], second = positions[c] - positions[b];
    ZO_Vector_Of<Real> normal = ZR_Cross_Product(first, second);
    bool const is_reliable = std::abs(normal.x) + std::abs(normal.y) + std::abs(normal.z) >
                             least_width * (ZR_Dot_Product(first, first) + ZR_Dot_Product(second, second));
    // Brought to length 1 so that it survives being narrowed.
    if constexpr (std::same_as<Real, double>)
        normal.normalize();
    return {ZO_Vector(normal), is_reliable};
}

// A vertex is shaded once for the faces round it that are seen from the front, and once for those seen from behind.
template <class Real> void light_vertices(Face_Walk<Real> const& walk, Strip_Array<ZO_RGB> colors)
{
    ZO_Rendition const& rendition = walk.rendition();
    World_Positions const positions = world_positions(walk);
    World_Normals const normals = World_Normals::of_vertices(rendition, walk.strip());
    World_Normals const face_normals = World_Normals::of_links(rendition, walk.strip());
    Color_Cache front(walk.strip().point_count), back(walk.strip().point_count);
    if (!positions || !normals || !face_normals || !front || !back)
        return;

    walk.draw_lit([&](Face const& face, ZO_RGB32* lit) {
        if (!colors.reaches(face.index) || !face_normals.array.reaches(face.index))
            return false;
        Face_Normal const normal =
            face_normals.array ? Face_Normal{*face_normals.array.at(face, 0)} : geometric_normal(positions, face);
        ZO_RGB32* const known = (walk.is_front(face) ? front : back).data();
#pragma GCC unroll 3
        for (std::size_t k = 0; k < 3; ++k) {
            int const vertex = face.vertices[k];
            lit[k] = known[vertex];
            if (lit[k] != Color_Cache::unknown)
                continue;
            lit[k] = shaded(rendition, normals.array.data() + vertex, positions[vertex], colors.at(face, k),
                            &normal.direction);
            // A needle may be lit on its wrong side, and must not pass that on to its neighbours.
            if (normal.is_reliable && !colors.is_per_link())
                known[vertex] = lit[k];
        }
        return true;
    });
}

template <class Real> void light_faces(Face_Walk<Real> const& walk, Strip_Array<ZO_RGB> colors)
{
    World_Positions const positions = world_positions(walk);
    World_Normals const normals = World_Normals::of_links(walk.rendition(), walk.strip());
    if (!positions || !normals)
        return;
    auto const shade = [&](Face const& face, std::size_t k) {
        return shaded(walk.rendition(), normals.array.at(face, k), positions[face.vertices[k]], colors.at(face, k),
                      nullptr);
    };

    if (colors && !colors.is_per_link())
        return walk.draw_lit([&](Face const& face, ZO_RGB32* lit) {
            bool const has_normal = normals.array.reaches(face.index);
            for (std::size_t k = 0; has_normal && k < 3; ++k)
                lit[k] = shade(face, k);
            return has_normal;
        });

    Link_Table const table(walk.strip(), colors);
    Color_Cache lit(table.count);
    if (!lit)
        return;
    for_each_face(walk.strip(), [&](Face const& face) {
        if (face.index < table.count && !walk.is_culled(face))
            lit.get(face.index, [&] { return shade(face, 2); });
    });
    walk.draw({table.over(lit.data())});
}

template <class Real> void draw_tristrip(Target caller, ZO_Tristrip& strip, ZO_Point_Of<Real> const* object_points)
{
    Projected_Faces const projected(*caller.rendition, strip->point_count, object_points);
    if (!projected.may_be_seen())
        return;
    if (!strip->connectivity)
        strip.set_natural_connectivity(2);

    Frame const frame(caller);
    ZO_Rendition const& rendition = *frame.target.rendition;
    bool const textured = strip->vertex_parameters && rendition.material().texture();
    bool const lit = !textured && is_lit(rendition, *strip);
    bool const smooth = lit && uses_vertex_normals(rendition, *strip);
    bool const phong = smooth && rendition.shading_mode() == ZO_Shading_Mode::Phong;

    // The colours come first, because building them may give the strip another body.
    if (lit && !phong) {
        std::optional const colors = float_colors(strip);
        if (Face_Walk const walk(frame, *strip, projected, smooth); walk && colors)
            smooth ? light_vertices(walk, *colors) : light_faces(walk, *colors);
        return;
    }
    std::optional const colors = packed_colors(strip);
    Face_Walk const walk(frame, *strip, projected, false);
    if (!walk || !colors)
        return;
    if (textured)
        draw_textured(walk, *colors);
    else if (phong)
        draw_phong(walk, *colors);
    else
        walk.draw({*colors});
}

} // namespace

void ZR_Standard_Draw_3D_Tristrip(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                  ZO_Tristrip const* tristrip)
{
    // What is built for drawing is kept on the caller's primitive, as a cache would be.
    auto& strip = const_cast<ZO_Tristrip&>(*tristrip);
    if (strip && strip->point_count >= 3)
        with_points(*strip, [&](auto const* points) { draw_tristrip({renderer, rendition}, strip, points); });
}
