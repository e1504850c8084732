#pragma once

#include <cmath>
#include <type_traits>

// Moving bodies between single and double precision.
namespace zorel {

// Whether doubles leave enough of a float's range to compute with.
template <class... Doubles> bool within_single_range(Doubles... values)
{
    constexpr double limit = 1e30;
    return !((std::abs(values) > limit) || ...);
}

// The handle's body in the precision of `Typed`: shared when it has that precision, and otherwise a converted copy.
template <class Typed, class Handle> Typed in_precision(Handle const& handle)
{
    using Data = typename Typed::Data;
    return handle.visit([&]<class Body>(Body const& body) {
        if constexpr (std::is_same_v<Body, Data>)
            return Typed(static_cast<Data*>(handle.get()));
        else
            return Typed(new Data(body));
    });
}

} // namespace zorel
