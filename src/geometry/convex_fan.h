#pragma once

namespace zorel {

// Calls emit(a, b, c) with the indices of the triangles that fill a convex polygon. They zig-zag from side to side,
// which gives fewer slivers than a fan about one corner, and each winds as the polygon does.
template <class Emit> void for_each_fan_triangle(int count, Emit emit)
{
    for (int apex = 0, left = 1, right = count - 1; left < right; apex = right--, ++left) {
        emit(apex, left, right);
        if (left + 1 < right)
            emit(left, left + 1, right);
    }
}

} // namespace zorel
