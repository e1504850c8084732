#pragma once

#include <zorel/core/rectangle.h>
#include <zorel/core/vector.h>

class ZO_Rendition;

// The bits of a point's clip code, which is 0 inside the rectangle and on its edges. Points whose codes share a bit lie
// beyond the same edge. A point with a coordinate that is not finite is never inside.
enum ZO_Clip_Code : short {
    Clip_Left = 1,
    Clip_Top = 2,
    Clip_Right = 4,
    Clip_Bottom = 8,
    Clip_Behind = 16 // w is at or below the camera's limit; this bit always stands alone
};

// Gives each point its code. Returns the number of points inside; when there is none, 0 if all lie beyond one edge, so
// that nothing can be seen, and -1 if what joins them may still cross the rectangle.
ZOREL_API int ZR_Clip(ZO_Int_Rectangle const& rectangle, int count, ZO_Point const* points, short* codes);
ZOREL_API int ZR_Clip(ZO_Int_Rectangle const& rectangle, int count, ZO_Point_D const* points, short* codes);
ZOREL_API int ZR_Clip(ZO_Int_Rectangle const& rectangle, int count, ZO_DCI_Point const* points, short* codes);

// Takes points from object space to device space, stores their w, and codes them as ZR_Clip does against the hard clip
// rectangle. Points behind the camera are not divided by their w. With `codes` null it only transforms, and returns -1.
// No points give 0.
ZOREL_API int ZR_Transform_And_Clip(ZO_Rendition const* rendition, int count, ZO_Point const* in, ZO_Point* out,
                                    float* w, short* codes);
ZOREL_API int ZR_Transform_And_Clip(ZO_Rendition const* rendition, int count, ZO_Point_D const* in, ZO_Point* out,
                                    float* w, short* codes);
ZOREL_API int ZR_Transform_And_Clip(ZO_Rendition const* rendition, int count, ZO_Point_D const* in, ZO_Point_D* out,
                                    float* w, short* codes);
