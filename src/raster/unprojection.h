#pragma once

#include "core/points.h"

#include <zorel/state/rendition.h>

namespace zorel {

// Takes device points back to the world, for primitives that come without their positions or their w. It borrows
// the rendition's matrix and the adjoint that is cached there, so it takes no lock.
class Unprojection {
public:
    explicit Unprojection(ZO_Rendition const& rendition) : to_device_(rendition.world_to_device_matrix()) {}

    template <class Real> ZO_Point_Of<Real> position_of(ZO_Point_Of<Real> const& device_point) const
    {
        ZO_Point_Of<Real> position = device_point;
        to_device_.visit([&](auto const& matrix) {
            matrix.validate_adjoint();
            if (matrix.adjoint_cache)
                matrix.adjoint_cache->transform(device_point, position);
        });
        return position;
    }
    ZO_Point position_of(ZO_DCI_Point const& device_point) const { return position_of(point_as<float>(device_point)); }

    template <class Real> float w_at(ZO_Point_Of<Real> const& position) const
    {
        ZO_Point_Of<Real> device_point;
        float w = 1;
        to_device_.transform(position, device_point, &w);
        return w;
    }

private:
    ZO_Matrix const& to_device_;
};

} // namespace zorel
