#pragma once

#include <zorel/core/code.h>

// The codes that the attribute blocks of a rendition hold.

// The codes 1 to 17 are the built-in dash patterns, ZOREL.dash_patterns: 1 is dashed, 2 dotted, and 3 both in turn.
enum ZO_Line_Pattern : int {
    Line_Pattern_Solid = 0,
    Line_Pattern_User = 18,  // the line block's dash_pattern
    Line_Pattern_Shape = 19, // the line block's line_shape
};

// All caps but Cap_Butt reach half the line's width beyond its end. A code that is not listed draws a triangle.
enum ZO_Line_Cap : int { Cap_Butt, Cap_Square, Cap_Round, Cap_Triangle };
enum ZO_Line_Join : int { Join_Mitre, Join_Bevel, Join_Round, Join_Triangle, Join_None };

// A code k from 0 to 63 is a stipple that paints k pixels in 64. The codes 65 to 73 are 8 x 8 bitmaps whose figure is
// left out of the face; with Pattern_Inverted, only the figure is painted. ZOREL.fill_patterns has them all.
enum ZO_Face_Pattern : int {
    Face_Pattern_Solid = 64,
    Face_Pattern_Boxes,
    Face_Pattern_Grid,
    Face_Pattern_Diagonal_Cross,
    Face_Pattern_Horizontal,
    Face_Pattern_Diagonal_Down,
    Face_Pattern_Diagonal_Up,
    Face_Pattern_Dots,
    Face_Pattern_Vertical,
    Face_Pattern_User = 74, // the face block's fill_pattern
    Face_Pattern_Hatch,     // the face block's hatch_pattern
    Face_Pattern_Shape,     // the face block's fill_shape
};

// A symbol is centred on its point, except that a triangle named Tip touches the point with its tip.
enum ZO_Marker_Symbol : int {
    Marker_Symbol_Dot,
    Marker_Symbol_Plus,
    Marker_Symbol_Cross,
    Marker_Symbol_Asterisk,
    Marker_Symbol_Circle,
    Marker_Symbol_Circle_Dot,
    Marker_Symbol_Circle_Plus,
    Marker_Symbol_Circle_Cross,
    Marker_Symbol_Double_Circle,
    Marker_Symbol_Filled_Circle,
    Marker_Symbol_Square,
    Marker_Symbol_Square_Dot,
    Marker_Symbol_Square_Cross,
    Marker_Symbol_Filled_Square,
    Marker_Symbol_Diamond,
    Marker_Symbol_Diamond_Dot,
    Marker_Symbol_Diamond_Plus,
    Marker_Symbol_Filled_Diamond,
    Marker_Symbol_Triangle_Up,
    Marker_Symbol_Triangle_Up_Dot,
    Marker_Symbol_Filled_Triangle_Up,
    Marker_Symbol_Triangle_Up_Tip,
    Marker_Symbol_Filled_Triangle_Up_Tip,
    Marker_Symbol_Triangle_Down,
    Marker_Symbol_Triangle_Down_Dot,
    Marker_Symbol_Filled_Triangle_Down,
    Marker_Symbol_Triangle_Down_Tip,
    Marker_Symbol_Filled_Triangle_Down_Tip,
    Marker_Symbol_Triangle_Left,
    Marker_Symbol_Triangle_Left_Dot,
    Marker_Symbol_Filled_Triangle_Left,
    Marker_Symbol_Triangle_Left_Tip,
    Marker_Symbol_Filled_Triangle_Left_Tip,
    Marker_Symbol_Triangle_Right,
    Marker_Symbol_Triangle_Right_Dot,
    Marker_Symbol_Filled_Triangle_Right,
    Marker_Symbol_Triangle_Right_Tip,
    Marker_Symbol_Filled_Triangle_Right_Tip,
    Marker_Symbol_None,       // draws nothing; every code below it has a built-in glyph
    Marker_Symbol_Shape = 40, // the marker block's marker_shape
};

// The bits of pattern_flags. They decide what is painted in the primitive's own colour and what in the contrast colour:
//
//                                  none        Opaque      Inverted    both
//     clear bits of a fill         own         own         -           contrast
//     set bits of a fill           -           contrast    own         own
//     lines of a hatch             contrast    contrast    own         own
//     face under a hatch           -           own         -           contrast
//     gaps of a dashed line        -           contrast    -           -
//
// In a face that is not of one colour, Pattern_Inverted alone makes a fill pattern opaque too.
enum ZO_Pattern_Flag : int {
    Pattern_Opaque = 1,
    Pattern_Inverted = 2,
};

// The bits of interpolation_flags. Each has something interpolated in scene space rather than on the screen. Both are
// off by default, and a texture that is seen in perspective needs the first.
enum ZO_Interpolation_Flag : int {
    Perspective_Parameters = 1, // texture parameters
    Interpolate_Positions = 4,  // the surface positions that are lit per pixel
};

// How often a lit strip is shaded: once per face or segment, per vertex or per pixel. Default is Gouraud. Flat takes
// the segment normals, and without them draws unlit; the others fall back on it when there are no vertex normals.
struct ZO_Shading_Mode : ZO_Code {
    enum Value { Default, Flat, Gouraud, Phong };
    using ZO_Code::ZO_Code;
    constexpr ZO_Shading_Mode(Value value) : ZO_Code(value) {}
};

// The handedness of world space. A right-handed world is mirrored in x on its way to the screen.
struct ZO_Handedness : ZO_Code {
    enum Value { Left, Right };
    using ZO_Code::ZO_Code;
    constexpr ZO_Handedness(Value value) : ZO_Code(value) {}
};

// A word that a host and its driver give their own meaning.
struct ZO_Advanced_Options : ZO_Code {
    using ZO_Code::ZO_Code;
};
