/*
 * Shades each corner once with the diffuse copy of the rendition and once with the specular one,
 * which the constructor prepares along with an unlit third.
 */
#include "raster/shading/vertex_lighting.h"

namespace zorel {
namespace {

Triple shade(ZO_Rendition const& rendition, ZO_Vector const& normal)
{
    return channels_of(rendition.material().shade(&rendition, &normal, nullptr, nullptr, nullptr, nullptr));
}

} // namespace

Vertex_Lighting::Vertex_Lighting(ZO_Rendition const& rendition)
    : diffuse_(rendition), specular_(rendition), unlit_(rendition)
{
    unlit_.clear_light_set();
    diffuse_.set_color({255, 255, 255});
    specular_.set_color({0, 0, 0});

    ZO_Basic_Material material;
    // The order matters: specular_ gets the material with its default highlights, diffuse_ only
    // after they are black.
    specular_.set_materials(material);
    material.set_specular_color({0, 0, 0});
    diffuse_.set_materials(material);
}

void Vertex_Lighting::light(ZO_Vector const* normals, Surface* corners) const
{
    // Only the normal varies between corners, so equal normals need one shading per kind.
    bool const is_flat = normals[0] == normals[1] && normals[1] == normals[2];
    for (int k = 0; k < 3; ++k)
        corners[k].diffuse = is_flat && k > 0 ? corners[0].diffuse : shade(diffuse_, normals[k]);
    for (int k = 0; k < 3; ++k)
        corners[k].specular = is_flat && k > 0 ? corners[0].specular : shade(specular_, normals[k]);
}

} // namespace zorel
