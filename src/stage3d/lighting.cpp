#include "stage3d/lighting.h"

namespace zorel {

World_Normals::World_Normals(ZO_Rendition const& rendition, int count, ZO_Vector const* normals, bool per_vertex)
    : values_(normals ? count : 0)
{
    if (!normals || !values_)
        return;
    if (ZO_Matrix const& modelling = rendition.transform().modelling_matrix) {
        modelling.adjoint().transform(count, normals, values_.data());
    } else {
        std::copy_n(normals, count, values_.data());
        std::for_each_n(values_.data(), count, [](ZO_Vector& normal) { normal.normalize(); });
    }
    array = per_vertex ? Strip_Array<ZO_Vector>::per_vertex(values_.data())
                       : Strip_Array<ZO_Vector>::per_link(values_.data(), count);
}

} // namespace zorel
