/*
 * Projects the points of a 3D polyline or line strip and hands them to a Segment_Walk, which sends
 * them on in runs or as single segments. A polyline goes to the walk without arrays. For a strip,
 * draw_linestrip chooses the path by whether it is lit, whether vertex normals are used and
 * whether the shading mode is Phong. Unlit strips send packed colours, Phong strips add normals,
 * and the other lit strips have their colours computed here from float ones. Connectivity and
 * colours must be settled before the walk is built, since it borrows the strip's body.
 */
#include "stage3d/lighting.h"
#include "stage3d/lines/segment_walk.h"

using namespace zorel;

namespace {

// Sends the vertex normals along with the points, so the shading itself is left to the stages
// below.
template <class Real>
void draw_phong(Segment_Walk<Real> const& walk, ZO_Segment_Set_Data const& strip,
                World_Positions<Real> const& positions, Strip_Array<ZO_RGB32> colors)
{
    World_Normals const normals = World_Normals::of_vertices(walk.rendition(), strip);
    if (!normals)
        return;
    // The Phong actions take a colour for each point, so segments with colours of their own cannot share points.
    if (colors.is_per_link())
        return walk.draw_each(normals.array.data(), [&](Segment const& segment, ZO_RGB32* ends) {
            bool const has_color = colors.reaches(segment.index);
            // Both ends get the segment's one colour, so blending between them leaves it
            // unchanged.
            if (has_color)
                ends[0] = ends[1] = *colors.at(segment, 0);
            return has_color;
        });

    // The stages below have no use for double positions.
    if constexpr (std::same_as<Real, double>)
        walk.draw({colors, normals.array.data()});
    else
        walk.draw({colors, normals.array.data(), positions.data()});
}

// What stands in for the face normal of a segment: the part of its ends' normals that is square to it.
template <class Real>
ZO_Vector normal_across(Segment const& segment, World_Positions<Real> const& positions, ZO_Vector const* normals)
{
    auto const [a, b] = segment.vertices;
    ZO_Vector_Of<Real> const along = positions[a] - positions[b];
    // The double cross product gives the normals' sum times the squared length of `along`, less
    // its part along the segment. With along (2,0,0) and a sum of (1,1,0), the inner product is
    // (0,0,-2) and the result (0,4,0). The length is therefore not 1, and it is zero when the
    // points coincide or the normals cancel out.
    return ZO_Vector(ZR_Cross_Product(along, ZR_Cross_Product(ZO_Vector_Of<Real>(normals[a] + normals[b]), along)));
}

// Lights each end with its own vertex normal. Since the face normal belongs to the segment, a
// shared point can come out differently in two neighbours, so each segment is drawn by itself.
template <class Real>
void light_vertices(Segment_Walk<Real> const& walk, ZO_Segment_Set_Data const& strip,
                    World_Positions<Real> const& positions, Strip_Array<ZO_RGB> colors)
{
    World_Normals const normals = World_Normals::of_vertices(walk.rendition(), strip);
    World_Normals const face_normals = World_Normals::of_links(walk.rendition(), strip);
    if (!normals || !face_normals)
        return;
    walk.draw_each(nullptr, [&](Segment const& segment, ZO_RGB32* lit) {
        if (!colors.reaches(segment.index) || !face_normals.array.reaches(segment.index))
            return false;
        // The set of face normals can be usable and still have no array; the substitute is then
        // worked out from the vertex normals.
        ZO_Vector const face_normal = face_normals.array ? *face_normals.array.at(segment, 0)
                                                         : normal_across(segment, positions, normals.array.data());
        for (std::size_t k = 0; k < 2; ++k)
            lit[k] = shaded(walk.rendition(), normals.array.at(segment, k), positions[segment.vertices[k]],
                            colors.at(segment, k), &face_normal);
        return true;
    });
}

template <class Real>
void light_segments(Segment_Walk<Real> const& walk, ZO_Segment_Set_Data const& strip,
                    World_Positions<Real> const& positions, Strip_Array<ZO_RGB> colors)
{
    World_Normals const normals = World_Normals::of_links(walk.rendition(), strip);
    if (!normals)
        return;
    auto const shade = [&](Segment const& segment, std::size_t k) {
        return shaded(walk.rendition(), normals.array.at(segment, k), positions[segment.vertices[k]],
                      colors.at(segment, k), nullptr);
    };

    // With a colour for each point the two ends differ, while the normal changes from segment to
    // segment, so neighbours cannot share the lit colour of their common point.
    if (colors && !colors.is_per_link())
        return walk.draw_each(nullptr, [&](Segment const& segment, ZO_RGB32* lit) {
            bool const has_normal = normals.array.reaches(segment.index);
            for (std::size_t k = 0; has_normal && k < 2; ++k)
                lit[k] = shade(segment, k);
            return has_normal;
        });

    // Here one lit colour serves a whole segment. Gathering them in a table first lets the walk
    // keep joined segments in one run.
    Link_Table const table(strip, colors);
    Scratch<ZO_RGB32> lit(table.count);
    if (!lit)
        return;
    // Entries that the loop below does not reach keep the front colour instead of being left
    // unset.
    std::fill_n(lit.data(), table.count, walk.rendition().front_color());
    for (Link_Reader<2> reader = walk.segments(); Segment const* const segment = reader.next();)
        if (segment->index < table.count)
            lit[segment->index] = shade(*segment, 1);
    walk.draw({table.over(lit.data())});
}

template <class Real> void draw_linestrip(Target caller, ZO_Linestrip& strip, ZO_Point_Of<Real> const* object_points)
{
    Projected const projected(*caller.rendition, strip->point_count, object_points);
    if (!projected.may_be_seen())
        return;
    Frame const frame(caller);
    ZO_Rendition const& rendition = *frame.target.rendition;
    bool const lit = is_lit(rendition, *strip);
    bool const smooth = lit && uses_vertex_normals(rendition, *strip);
    // Each flag implies the one before, so the `else` branch further down is left with unlit and
    // Phong strips only.
    bool const phong = smooth && rendition.shading_mode() == ZO_Shading_Mode::Phong;
    // World positions are needed for lighting only, so an unlit strip asks for none.
    World_Positions const positions(rendition, lit ? strip->point_count : 0, object_points);
    if (!positions)
        return;

    // Each of these may give the strip another body, so nothing is borrowed from it any earlier.
    if (!strip->connectivity)
        strip.set_natural_connectivity(1);
    if (lit && !phong) {
        std::optional const colors = float_colors(strip);
        if (!colors)
            return;
        Segment_Walk const walk(frame, projected, strip.get());
        smooth ? light_vertices(walk, *strip, positions, *colors) : light_segments(walk, *strip, positions, *colors);
    } else if (std::optional const colors = packed_colors(strip)) {
        Segment_Walk const walk(frame, projected, strip.get());
        phong ? draw_phong(walk, *strip, positions, *colors) : walk.draw({*colors});
    }
}

} // namespace

void ZR_Standard_Draw_3D_Polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                  ZO_Polyline const* polyline)
{
    // One segment takes two points, so anything shorter draws nothing.
    if (!*polyline || (*polyline)->point_count < 2)
        return;
    with_points(**polyline, [&](auto const* points) {
        Frame const frame({renderer, rendition});
        if (Projected const projected(*rendition, (*polyline)->point_count, points); projected.may_be_seen())
            Segment_Walk(frame, projected, nullptr).draw({});
    });
}

void ZR_Standard_Draw_3D_Linestrip(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                   ZO_Linestrip const* linestrip)
{
    // What is built for drawing is kept on the caller's primitive, as a cache would be.
    auto& strip = const_cast<ZO_Linestrip&>(*linestrip);
    if (strip && strip->point_count >= 2)
        with_points(*strip, [&](auto const* points) { draw_linestrip({renderer, rendition}, strip, points); });
}
