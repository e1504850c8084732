#pragma once

#include <zorel/core/code.h>
#include <zorel/core/color.h>
#include <zorel/core/pointer.h>
#include <zorel/core/vector.h>

class ZO_Renderer_Data;
class ZO_Rendition;
class ZO_Shape_Engine_Data;

// Names one of an engine's shapes. The engine is borrowed, and must outlive every shape that names it.
class ZOREL_API ZO_Shape_Data : public ZO_Counted {
public:
    ZO_Shape_Data(ZO_Shape_Engine_Data const* engine, int index) : engine(engine), index(index) {}

    ZO_Counted* copy() const override { return new ZO_Shape_Data(*this); }

    ZO_Shape_Engine_Data const* const engine;
    int const index;
};

enum class ZO_Shape_Kind { Line, Fill, Marker };

// A handle to a shape. The kind keeps one sort of shape from being passed for another.
template <ZO_Shape_Kind> class ZO_Shape_Of : public ZO_Pointer<ZO_Shape_Data> {
public:
    ZO_Shape_Of() = default;
    ZO_Shape_Of(ZO_Shape_Engine_Data const* engine, int index) : ZO_Pointer(new ZO_Shape_Data(engine, index)) {}
};

using ZO_Line_Shape = ZO_Shape_Of<ZO_Shape_Kind::Line>;
using ZO_Fill_Shape = ZO_Shape_Of<ZO_Shape_Kind::Fill>;
using ZO_Marker_Shape = ZO_Shape_Of<ZO_Shape_Kind::Marker>;

// How the colours that come with a primitive are meant.
struct ZO_Shape_Color : ZO_Code {
    enum Value {
        None = -1,  // there are none
        Single,     // one for the whole primitive
        Per_Item,   // one for each segment, triangle or marker
        Per_Vertex, // one for each point
        Phong       // normals are given
    };
    using ZO_Code::ZO_Code;
    constexpr ZO_Shape_Color(Value value) : ZO_Code(value) {}
};

// Draws lines, faces and markers in a client's own shapes, in place of dashes, fill patterns and glyphs. It is handed
// every primitive whose rendition holds one of its shapes, and finds the shape's number there.
//
// A derived class overrides what it draws itself. By default a float form rounds its points and calls the integer
// form, a polygon is cut into triangles, and the other integer forms draw the primitive without a shape through the
// renderer's 2DI actions. Points are in device space and not clipped; every array but theirs may be null.
class ZOREL_API ZO_Shape_Engine_Data : public ZO_Object {
public:
    // Handles for a rendition to hold. What the index means is up to the engine.
    virtual ZO_Line_Shape line_shape(int index) const;
    virtual ZO_Fill_Shape fill_shape(int index) const;
    virtual ZO_Marker_Shape marker_shape(int index) const;

    virtual void draw_2d_polygon(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                 ZO_DCI_Point const* points, ZO_RGB32 const* color) const;
    virtual void draw_2d_polygon(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                 ZO_Point const* points, ZO_RGB32 const* color) const;

    // A strip: triangle i has the points i, i + 1 and i + 2.
    virtual void draw_2d_polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                      ZO_DCI_Point const* points, ZO_RGB32 const* colors,
                                      ZO_Shape_Color const& coloring, ZO_Parameter const* parameters, float const* w,
                                      ZO_Vector const* normals) const;
    virtual void draw_2d_polytriangle(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                      ZO_Point const* points, ZO_RGB32 const* colors, ZO_Shape_Color const& coloring,
                                      ZO_Parameter const* parameters, float const* w, ZO_Vector const* normals) const;

    virtual void draw_2d_polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                  ZO_DCI_Point const* points, ZO_RGB32 const* colors, ZO_Shape_Color const& coloring,
                                  ZO_Parameter const* parameters, float const* w, ZO_Vector const* normals) const;
    virtual void draw_2d_polyline(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                  ZO_Point const* points, ZO_RGB32 const* colors, ZO_Shape_Color const& coloring,
                                  ZO_Parameter const* parameters, float const* w, ZO_Vector const* normals) const;

    virtual void draw_2d_polymarker(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                    ZO_DCI_Point const* points, ZO_RGB32 const* colors, ZO_Shape_Color const& coloring,
                                    ZO_Parameter const* parameters, ZO_Vector const* normals) const;
    virtual void draw_2d_polymarker(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition, int count,
                                    ZO_Point const* points, ZO_RGB32 const* colors, ZO_Shape_Color const& coloring,
                                    ZO_Parameter const* parameters, ZO_Vector const* normals) const;

protected:
    ZO_Shape_Engine_Data() = default;
};
