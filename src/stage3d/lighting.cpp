/*
 * Carries a strip's normals from object space to world space in a buffer of its own, and describes
 * that buffer as one value per vertex or one per link.
 */
#include "stage3d/lighting.h"

#include "core/points.h"

namespace zorel {
namespace {

// What an adjoint does to normals, short of bringing them back to length 1.
void turn(ZO_Matrix_Single_Data const& adjoint, int count, ZO_Vector* normals)
{
    auto const row = [&m = adjoint.elements](int i) { return ZO_Vector(m[i][0], m[i][1], m[i][2]); };
    ZO_Vector const x = row(0), y = row(1), z = row(2);
    std::for_each_n(normals, count, [&](ZO_Vector& n) {
        n = {ZR_Dot_Product(x, n), ZR_Dot_Product(y, n), ZR_Dot_Product(z, n)};
    });
}

} // namespace

World_Normals::World_Normals(ZO_Rendition const& rendition, int count, ZO_Vector const* normals, bool per_vertex)
    : values_(normals ? count : 0)
{
    if (!normals || !values_)
        return;
    ZO_Matrix const& modelling = rendition.transform().modelling_matrix;
    if (modelling.precision() == ZO_Precision::Double) {
        modelling.adjoint().transform(count, normals, values_.data());
    } else {
        std::copy_n(normals, count, values_.data());
        // A null matrix means no modelling, so the normals are then only brought to length 1. The
        // adjoint alters lengths: scaling by 2 turns (0, 0, 1) into (0, 0, 4), which normalize_all
        // makes (0, 0, 1) again.
        if (ZO_Matrix const adjoint = modelling ? modelling.adjoint() : modelling)
            turn(static_cast<ZO_Matrix_Single_Data const&>(*adjoint), count, values_.data());
        normalize_all(count, values_.data());
    }
    // The array points into values_, so it must not be used after this object is gone.
    array = per_vertex ? Strip_Array<ZO_Vector>::per_vertex(values_.data())
                       : Strip_Array<ZO_Vector>::per_link(values_.data(), count);
}

} // namespace zorel
