#pragma once

#include <zorel/core/vector.h>

// Receives a triangle as three indices. `flags` is 1 for the triangles of a convex face's fan, otherwise 0.
using ZO_Face_Triangle_Callback = void (*)(void* user, long flags, long a, long b, long c);

// Triangulates the faces from `face` up to `end` as one area, in which later faces can be holes of earlier ones. Each
// face is a count (after the first face its sign is ignored) and that many indices into `points`. The triangles wind
// as the faces do. The normal chooses the plane to work in; when it is null or zero, the first face does.
//
// Nothing is reported when the first face has fewer than 3 corners. No point is ever created, so where edges cross,
// the triangles that would need the crossing are missing. The callback runs under the global lock.
ZOREL_API void ZR_Triangulate_Face(ZO_Point const* points, ZO_Vector const* normal, int const* face, int const* end,
                                   ZO_Face_Triangle_Callback callback, void* user);
