#pragma once

#include "raster/shading/surface.h"

namespace zorel {

// The light that falls on the vertices of a textured strip, kept apart from the texture's colour. It is what a basic
// material gives on a white surface without highlights, and on a black surface with them.
class Vertex_Lighting {
public:
    explicit Vertex_Lighting(ZO_Rendition const& rendition);

    // Gives the three corners of a triangle their diffuse and specular light.
    void light(ZO_Vector const* normals, Surface* corners) const;
    // What the texture is shaded and drawn with, so that it is not lit twice.
    ZO_Rendition const& unlit() const { return unlit_; }

private:
    ZO_Rendition diffuse_, specular_, unlit_;
};

} // namespace zorel
