#pragma once

#include <zorel/core/pointer.h>
#include <zorel/core/rectangle.h>
#include <zorel/core/vector.h>
#include <zorel/state/attribute_codes.h>
#include <zorel/state/cutting_plane.h>
#include <zorel/state/light.h>
#include <zorel/state/material.h>
#include <zorel/state/palette.h>
#include <zorel/state/pattern.h>
#include <zorel/state/shape_engine.h>

#include <cstdint>

// Six of the seven blocks of a rendition. Read their fields freely; change them through ZO_Rendition's setters.
//
// The setters keep every `pattern` and `symbol` drawable: it is within its table, and when it names one of the
// block's handles, that handle holds something to draw with.

class ZOREL_API ZO_Color_Data : public ZO_Counted {
public:
    // Black on white, unlit, with one new basic material for both sides.
    ZO_Color_Data();
    ZO_Counted* copy() const override;

    ZO_Driver_Color front_color;
    // The back colour and the back material are kept for the host: see ZO_Rendition::swap_backface_color.
    ZO_Driver_Color back_color;
    // For hatch lines and the gaps of an opaque pattern: see ZO_Pattern_Flag. White by default.
    ZO_Driver_Color contrast_color;
    // What the drawing buffer is cleared to.
    ZO_Driver_Color background_color;
    ZO_Material material;
    ZO_Material back_material;
    // Null draws unlit.
    ZO_Light_Set light_set;
};

class ZOREL_API ZO_Line_Data : public ZO_Counted {
public:
    ZO_Counted* copy() const override;

    int pattern = Line_Pattern_Solid;
    ZO_Dash_Pattern dash_pattern;
    ZO_Line_Shape line_shape;
    ZO_Line_Cap start_cap = Cap_Butt;
    ZO_Line_Cap end_cap = Cap_Butt;
    ZO_Line_Cap dash_start_cap = Cap_Butt;
    ZO_Line_Cap dash_end_cap = Cap_Butt;
    ZO_Line_Join join = Join_Mitre;
    // A line is weight x "Line Thickness" pixels wide.
    int weight = 1;
    // A corner sharper than this is bevelled. In radians: just over 10 degrees.
    float mitre_angle_limit = 0.17453294f;
    // A mitre whose tip would lie this many line widths from its vertex, or more, is cut short.
    float mitre_length_limit = 6;
    // One unit of a dash pattern is "Pattern_Scale" x pattern_scale / 100 pixels.
    float pattern_scale = 1;
    // The dash period is stretched so that each segment holds whole periods.
    bool fit_pattern = false;
    // A join is drawn even when its vertex falls between two dashes.
    bool joins_in_gaps = false;
    // The end cap is drawn even when the line ends between two dashes.
    bool caps_in_gaps = false;
    // The pieces of a wide line are filled with the face pattern rather than solid.
    bool keep_face_pattern = false;
    // The pieces of a wide line are filled without their outlines.
    bool no_outline = false;
};

class ZOREL_API ZO_Face_Data : public ZO_Counted {
public:
    ZO_Counted* copy() const override;

    int pattern = Face_Pattern_Solid;
    ZO_Fill_Pattern fill_pattern;
    ZO_Hatch_Pattern hatch_pattern;
    ZO_Fill_Shape fill_shape;
    // Added to the integer depth of filled faces. A positive one pushes them back, behind the lines that lie on them.
    int depth_offset = 0;
    // One unit of a hatch pattern is "Pattern_Scale" x hatch_scale pixels.
    float hatch_scale = 1;
};

class ZOREL_API ZO_Marker_Data : public ZO_Counted {
public:
    ZO_Counted* copy() const override;

    // Pixels from the centre of a glyph to its edge.
    int size = 10;
    ZO_Marker_Symbol symbol = Marker_Symbol_Circle;
    ZO_Marker_Shape marker_shape;
};

// State that a host keeps for its font engine. The two of them say what the fields mean; the library reads none.
class ZOREL_API ZO_Text_Data : public ZO_Counted {
public:
    ZO_Counted* copy() const override;

    int mode = 0;
    float scale = 1;
    ZO_Vector direction{1, 0, 0};
    std::uint32_t flags = 0;
    float size = 10;
    ZO_Pointer<ZO_Counted> attachment;
};

// The switches that several stages share.
class ZOREL_API ZO_Misc_Data : public ZO_Counted {
public:
    ZO_Counted* copy() const override;

    // The device pixel at which fill and hatch patterns start.
    ZO_Int_XY pattern_origin{0, 0};
    int reserved = 13;
    // ZO_Pattern_Flag bits.
    int pattern_flags = 0;
    // ZO_Interpolation_Flag bits.
    int interpolation_flags = 0;
    ZO_Shading_Mode shading_mode = ZO_Shading_Mode::Default;
    // A tristrip's faces that are turned away from the viewer are dropped. Normals tell the outside, not the winding.
    bool backface_culling = false;
    // Null cuts nothing.
    ZO_Cutting_Plane_Set cutting_planes;
    ZO_Advanced_Options advanced_options{0};
};
