#pragma once

#include <zorel/raster/steppers.h>
#include <zorel/state/rendition.h>

// Spans: the rows of a filled primitive, and the rasterizers that turn them into pixels.

// The state of an edge on one row. A rasterizer reads the integer parts of the fixed-point fields and the values of
// the others, and only of those that its kind needs.
struct ZO_Span_Edge {
    int rows; // still to be walked; for the producer's own use
    ZO_Fixed_Step x;
    ZO_Integer_Step depth;
    ZO_Fixed_Step red, green, blue, alpha; // 0 to 255
    ZO_Float_Step u, v, r;                 // the texture parameter
    ZO_Float_Step position[3], normal[3];  // x, y and z in world space
    ZO_Float_Step diffuse[3], specular[3]; // the red, green and blue of the light on a texture, 0 to 1
    // With w_ratio, the producer's means of stepping in perspective. Each runs from 0 to the change along the edge.
    ZO_Float_Step w_delta, parameter_delta[3], position_delta[3];
    ZO_Float_Step w;
    ZO_Float_Step w_ratio; // from w at the end over w at the start, to 1
};

// The columns from left.x up to, but not including, right.x. They lie from 0 to 32,767.
struct ZO_Span {
    ZO_Span_Edge left, right;
};

// What a batch of spans is painted with.
struct ZO_Span_Data {
    ZO_Driver_Color color;
    ZO_Driver_Color contrast_color; // for the set bits of an opaque pattern
    ZO_Fill_Pattern pattern;        // null is solid
    ZO_Vector face_normal;          // handed to the material by the rasterizers that light each pixel
};

// Paints span i on the row first_y + i, as one call of the renderer's DCI image action. The spans lie inside the hard
// clip rectangle. Under a transparent pattern the pixels go out one by one, in the paint's colour whatever the kind.
using ZO_Span_Rasterizer = void(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                ZO_Span_Data const* paint, ZO_Span const* spans, int count, int first_y);

// Index8 rows of the paint's palette index. All the others give RGB32 rows.
ZOREL_API ZO_Span_Rasterizer ZR_Rasterize_DC_Spans_C08_U;
// The paint's colour.
ZOREL_API ZO_Span_Rasterizer ZR_Rasterize_DC_Spans_C24_C;
// A blend from the colour of the left end to that of the right end.
ZOREL_API ZO_Span_Rasterizer ZR_Rasterize_DC_Spans_C24_G;

// The rasterizers below ask the front material to shade each pixel, and clamp what it gives. They read the colour and
// the position of both ends, and their w too under Perspective_Parameters or Interpolate_Positions.

// Lights each pixel by its normal.
ZOREL_API ZO_Span_Rasterizer ZR_Rasterize_DC_Spans_C24_R;
// The unlit texture at the parameter (u, v, r). A simple RGB32 image that repeats, and whose width and height are
// powers of two, is read directly: the texel's column and row are then u x width and v x height truncated toward zero.
ZOREL_API ZO_Span_Rasterizer ZR_Rasterize_DC_Spans_C24_T;
// The texture, lit at each pixel by its normal.
ZOREL_API ZO_Span_Rasterizer ZR_Rasterize_DC_Spans_C24_TR;
// The unlit texture times the diffuse light, plus the specular light. TF reads the light of the left end only.
ZOREL_API ZO_Span_Rasterizer ZR_Rasterize_DC_Spans_C24_TG;
ZOREL_API ZO_Span_Rasterizer ZR_Rasterize_DC_Spans_C24_TF;
