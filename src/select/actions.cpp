/*
 * Turns a selector's drawing actions into hit tests by running the matching standard routine
 * inside some bookkeeping. Every action goes through bracket, which clears the selector's hit
 * state, runs the routine and then lets add_selection_item record the outcome. A routine may send
 * its work on through the same renderer and so come back into another action here; nesting_depth,
 * kept in the selector, tells such inner calls from the outermost one. Only the outermost call
 * clears, counts and records, so a primitive yields at most one item however many stages it passes
 * through.
 */
#include <zorel/select/actions.h>

#include <zorel/raster/dots.h>
#include <zorel/raster/ellipses.h>
#include <zorel/raster/images.h>
#include <zorel/raster/lines.h>
#include <zorel/raster/markers.h>
#include <zorel/raster/polygons.h>
#include <zorel/raster/triangles.h>
#include <zorel/select/selector.h>
#include <zorel/stage2d/dots.h>
#include <zorel/stage2d/ellipses.h>
#include <zorel/stage2d/images.h>
#include <zorel/stage2d/lines.h>
#include <zorel/stage2d/markers.h>
#include <zorel/stage2d/polygons.h>
#include <zorel/stage2d/triangles.h>
#include <zorel/stage3d/lines.h>
#include <zorel/stage3d/markers.h>
#include <zorel/stage3d/polygons.h>
#include <zorel/stage3d/triangles.h>

namespace {

// Counts one running action, however it ends.
class Nesting {
public:
    explicit Nesting(int& depth) : depth_(depth) { ++depth_; }
    // A copy would lower the counter twice for one raise, from 1 to 0 and on to -1, and bracket
    // would then take the next action for a nested one.
    Nesting(Nesting const&) = delete;
    Nesting& operator=(Nesting const&) = delete;
    ~Nesting() { --depth_; }

private:
    // A reference to the selector's own counter, so that actions entered during the draw see the
    // raised value. It is a plain int, so one selector must not draw on two threads at once.
    int& depth_;
};

// Calls draw with the owner first and the other arguments in the order given. They are taken by
// value, which copies numbers and pointers but not the points, pixels or images behind them. The
// owner must be part of a ZO_Selector_Data that was not itself created const: the casts check
// nothing, and the counters are written through them.
template <class Routine, class... Args> void bracket(Routine draw, ZO_Renderer_Data const* owner, Args... args)
{
    // An action is handed its owner as const, but no renderer is made const.
    auto& selector = static_cast<ZO_Selector_Data&>(const_cast<ZO_Renderer_Data&>(*owner));
    // Zero means that no action of this selector is running. Example: a 2D image runs at depth 1
    // and calls draw_2di_image; if that slot leads to the action below, it enters at 1, skips this
    // block, runs at 2, returns to 1 and skips the add too. Only the 2D image gets back to 0.
    if (selector.nesting_depth == 0) {
        // A hit left from the primitive before would get this one recorded even if it touched
        // nothing. hit_depth needs no clearing, since add_selection_item reads it only once hit is
        // set.
        selector.hit = false;
        // Cleared together with hit: a flag left over would make add_selection_item drop a plain
        // hit of this primitive whenever accept_flagged is off.
        selector.hit_flagged = false;
        // Raised before the draw and whether or not anything is hit. The first primitive after
        // begin_picture is number 1, and one that is clipped away still uses up a number: with
        // hits in the first and third of three primitives, the items carry 1 and 3.
        ++selector.primitive_count;
    }
    {
        // The inner block ends this guard before the depth is tested again. If it lived to the end
        // of the function, the outermost action would still find 1 there and record nothing.
        Nesting const running(selector.nesting_depth);
        draw(owner, args...);
    }
    // Not reached when draw throws: the guard still restores the depth, but the unfinished
    // primitive adds no item.
    if (selector.nesting_depth == 0)
        selector.add_selection_item();
}

} // namespace

void ZR_Selector_Draw_3D_Tristrip(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                  ZO_Tristrip const* strip)
{
    // Names the standard routine directly. A call through this action's own slot would, where the
    // slot holds this very function, come back here without end.
    bracket(ZR_Standard_Draw_3D_Tristrip, selector, rendition, strip);
}

void ZR_Selector_Draw_3D_Linestrip(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                   ZO_Linestrip const* strip)
{
    bracket(ZR_Standard_Draw_3D_Linestrip, selector, rendition, strip);
}

void ZR_Selector_Draw_3D_Markerstrip(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                     ZO_Markerstrip const* strip)
{
    bracket(ZR_Standard_Draw_3D_Markerstrip, selector, rendition, strip);
}

void ZR_Selector_Draw_3D_Polytriangle(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                      ZO_Polytriangle const* triangles)
{
    bracket(ZR_Standard_Draw_3D_Polytriangle, selector, rendition, triangles);
}

// However many segments are hit, the outcome is one flag and one hit_depth, so the line as a whole
// gets a single depth in the list.
void ZR_Selector_Draw_3D_Polyline(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                  ZO_Polyline const* line)
{
    bracket(ZR_Standard_Draw_3D_Polyline, selector, rendition, line);
}

void ZR_Selector_Draw_3D_Polymarker(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                    ZO_Polymarker const* markers)
{
    bracket(ZR_Standard_Draw_3D_Polymarker, selector, rendition, markers);
}

void ZR_Selector_Draw_3D_Polygon(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                 ZO_Polygon const* polygon)
{
    bracket(ZR_Standard_Draw_3D_Polygon, selector, rendition, polygon);
}

// The count goes on unread. A zero or negative one still takes a primitive number, because bracket
// counts before the routine looks at its input.
void ZR_Selector_Draw_2D_Polytriangle(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int count,
                                      ZO_Point const* points)
{
    bracket(ZR_Standard_Draw_2D_Polytriangle, selector, rendition, count, points);
}

// The points need to stay valid only until the call returns: a recorded item holds a key, a
// primitive number and a depth, and no pointer to the geometry.
void ZR_Selector_Draw_2D_Polyline(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int count,
                                  ZO_Point const* points)
{
    bracket(ZR_Standard_Draw_2D_Polyline, selector, rendition, count, points);
}

void ZR_Selector_Draw_2D_Polymarker(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int count,
                                    ZO_Point const* points)
{
    bracket(ZR_Standard_Draw_2D_Polymarker, selector, rendition, count, points);
}

// The color pointer is handed on without being followed, so what a null one means is left to the
// standard routine.
void ZR_Selector_Draw_2D_Polygon(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int count,
                                 ZO_Point const* points, ZO_RGB32 const* color)
{
    bracket(ZR_Standard_Draw_2D_Polygon, selector, rendition, count, points, color);
}

// The standard routine chooses the road by the clip. With a clip starting at x = 0, the other
// edges far off and no rotation, a centre at 10 with radius 5 reaches left to 5 and goes on as an
// ellipse; a centre at 3 reaches to -2 and goes on as a polygon outline. Either way it stays one
// primitive.
void ZR_Selector_Draw_2D_Ellipse(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                 ZO_Point const* center, ZO_Point const* radii, double start, double end,
                                 double rotation, ZO_RGB32 const* color)
{
    bracket(ZR_Standard_Draw_2D_Ellipse, selector, rendition, center, radii, start, end, rotation, color);
}

// An arc that has to be clipped goes on as a polyline under a changed copy of the rendition. An
// inner action may thus get another rendition than this one, which does not matter to the item, as
// its fields come from the selector.
void ZR_Selector_Draw_2D_Elliptical_Arc(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                        ZO_Point const* center, ZO_Point const* radii, double start, double end,
                                        double rotation, ZO_RGB32 const* color)
{
    bracket(ZR_Standard_Draw_2D_Elliptical_Arc, selector, rendition, center, radii, start, end, rotation, color);
}

// A dot outside the clip, or with a depth that is not finite, makes the standard routine return
// without a call. As an outermost action it then leaves hit cleared: a number is spent and no item
// added.
void ZR_Selector_Draw_2D_Dot(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, ZO_Point const* point,
                             ZO_RGB32 const* color)
{
    bracket(ZR_Standard_Draw_2D_Dot, selector, rendition, point, color);
}

void ZR_Selector_Draw_2D_Image(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, ZO_Point const* corner,
                               ZO_Shared_Image const* image)
{
    bracket(ZR_Standard_Draw_2D_Image, selector, rendition, corner, image);
}

void ZR_Selector_Draw_DC_Polytriangle(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int count,
                                      ZO_Point const* points)
{
    bracket(ZR_Standard_Draw_DC_Polytriangle, selector, rendition, count, points);
}

void ZR_Selector_Draw_DC_Polyline(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int count,
                                  ZO_Point const* points)
{
    bracket(ZR_Standard_Draw_DC_Polyline, selector, rendition, count, points);
}

void ZR_Selector_Draw_DC_Polymarker(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int count,
                                    ZO_Point const* points)
{
    bracket(ZR_Standard_Draw_DC_Polymarker, selector, rendition, count, points);
}

void ZR_Selector_Draw_DC_Polygon(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int count,
                                 ZO_Point const* points, ZO_RGB32 const* color)
{
    bracket(ZR_Standard_Draw_DC_Polygon, selector, rendition, count, points, color);
}

// May be called on its own or from within the 2D ellipse, which comes this way when the curve's
// box keeps half a pixel from the clip edges. The depth decides which case it is, so no second
// version is needed.
void ZR_Selector_Draw_DC_Ellipse(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                 ZO_Point const* center, ZO_Point const* radii, double start, double end,
                                 double rotation, ZO_RGB32 const* color)
{
    bracket(ZR_Standard_Draw_DC_Ellipse, selector, rendition, center, radii, start, end, rotation, color);
}

void ZR_Selector_Draw_DC_Elliptical_Arc(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                        ZO_Point const* center, ZO_Point const* radii, double start, double end,
                                        double rotation, ZO_RGB32 const* color)
{
    bracket(ZR_Standard_Draw_DC_Elliptical_Arc, selector, rendition, center, radii, start, end, rotation, color);
}

// The point may be a local variable of the 2D dot routine, moved onto the clip edge, and is then
// gone after the return.
void ZR_Selector_Draw_DC_Dot(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, ZO_Point const* point,
                             ZO_RGB32 const* color)
{
    bracket(ZR_Standard_Draw_DC_Dot, selector, rendition, point, color);
}

void ZR_Selector_Draw_DC_Image(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, ZO_Point const* corner,
                               ZO_Shared_Image const* image)
{
    bracket(ZR_Standard_Draw_DC_Image, selector, rendition, corner, image);
}

void ZR_Selector_Draw_DC_RGB32_Image(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                     ZO_Point const* p1, ZO_Point const* p2, int row_bytes, ZO_RGB32 const* pixels,
                                     int color_resolution, ZO_Packing const* packing)
{
    bracket(ZR_Standard_Draw_DC_RGB32_Image, selector, rendition, p1, p2, row_bytes, pixels, color_resolution, packing);
}

void ZR_Selector_Draw_DC_Index8_Image(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                      ZO_Point const* p1, ZO_Point const* p2, int row_bytes,
                                      unsigned char const* indices)
{
    bracket(ZR_Standard_Draw_DC_Index8_Image, selector, rendition, p1, p2, row_bytes, indices);
}

void ZR_Selector_Draw_DC_Bitonal_Image(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                       ZO_Point const* p1, ZO_Point const* p2, int row_bytes, unsigned char const* bits,
                                       ZO_Bitonal_Format const* format)
{
    bracket(ZR_Standard_Draw_DC_Bitonal_Image, selector, rendition, p1, p2, row_bytes, bits, format);
}

void ZR_Selector_Draw_2DI_Polytriangle(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int count,
                                       ZO_DCI_Point const* points)
{
    bracket(ZR_Standard_Draw_2DI_Polytriangle, selector, rendition, count, points);
}

void ZR_Selector_Draw_2DI_Polyline(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int count,
                                   ZO_DCI_Point const* points)
{
    bracket(ZR_Standard_Draw_2DI_Polyline, selector, rendition, count, points);
}

void ZR_Selector_Draw_2DI_Polymarker(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int count,
                                     ZO_DCI_Point const* points)
{
    bracket(ZR_Standard_Draw_2DI_Polymarker, selector, rendition, count, points);
}

void ZR_Selector_Draw_2DI_Polygon(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int count,
                                  ZO_DCI_Point const* points, ZO_RGB32 const* color)
{
    bracket(ZR_Standard_Draw_2DI_Polygon, selector, rendition, count, points, color);
}

// Whole-pixel curves need no margin to the clip edges. A negative radius sends the curve on in
// floats, so the inner action may be one for float points although this one takes integers.
void ZR_Selector_Draw_2DI_Ellipse(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                  ZO_DCI_Point const* center, ZO_DCI_Point const* radii, double start, double end,
                                  double rotation, ZO_RGB32 const* color)
{
    bracket(ZR_Standard_Draw_2DI_Ellipse, selector, rendition, center, radii, start, end, rotation, color);
}

void ZR_Selector_Draw_2DI_Elliptical_Arc(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                         ZO_DCI_Point const* center, ZO_DCI_Point const* radii, double start,
                                         double end, double rotation, ZO_RGB32 const* color)
{
    bracket(ZR_Standard_Draw_2DI_Elliptical_Arc, selector, rendition, center, radii, start, end, rotation, color);
}

void ZR_Selector_Draw_2DI_Dot(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                              ZO_DCI_Point const* point, ZO_RGB32 const* color)
{
    bracket(ZR_Standard_Draw_2DI_Dot, selector, rendition, point, color);
}

// A partly visible bitonal image may be sent on in two pieces. At one bit per pixel, a 20-pixel
// image with its corner at x = -3 and a clip from 0 skips 3 bits: a strip of 5 pixels and the
// remaining 12 go out separately, yet share one number and one item.
void ZR_Selector_Draw_2DI_Image(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                ZO_DCI_Point const* corner, ZO_Shared_Image const* image)
{
    bracket(ZR_Standard_Draw_2DI_Image, selector, rendition, corner, image);
}

void ZR_Selector_Draw_DCI_Polytriangle(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int count,
                                       ZO_DCI_Point const* points)
{
    bracket(ZR_Standard_Draw_DCI_Polytriangle, selector, rendition, count, points);
}

void ZR_Selector_Draw_DCI_Polyline(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int count,
                                   ZO_DCI_Point const* points)
{
    bracket(ZR_Standard_Draw_DCI_Polyline, selector, rendition, count, points);
}

void ZR_Selector_Draw_DCI_Polymarker(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int count,
                                     ZO_DCI_Point const* points)
{
    bracket(ZR_Standard_Draw_DCI_Polymarker, selector, rendition, count, points);
}

void ZR_Selector_Draw_DCI_Polygon(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int count,
                                  ZO_DCI_Point const* points, ZO_RGB32 const* color)
{
    bracket(ZR_Standard_Draw_DCI_Polygon, selector, rendition, count, points, color);
}

void ZR_Selector_Draw_DCI_Ellipse(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                  ZO_DCI_Point const* center, ZO_DCI_Point const* radii, double start, double end,
                                  double rotation, ZO_RGB32 const* color)
{
    bracket(ZR_Standard_Draw_DCI_Ellipse, selector, rendition, center, radii, start, end, rotation, color);
}

void ZR_Selector_Draw_DCI_Elliptical_Arc(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                         ZO_DCI_Point const* center, ZO_DCI_Point const* radii, double start,
                                         double end, double rotation, ZO_RGB32 const* color)
{
    bracket(ZR_Standard_Draw_DCI_Elliptical_Arc, selector, rendition, center, radii, start, end, rotation, color);
}

void ZR_Selector_Draw_DCI_Dot(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                              ZO_DCI_Point const* point, ZO_RGB32 const* color)
{
    bracket(ZR_Standard_Draw_DCI_Dot, selector, rendition, point, color);
}

// The 2DI image routine comes this way only when the whole image is visible, and then passes the
// caller's corner and image on unchanged.
void ZR_Selector_Draw_DCI_Image(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                ZO_DCI_Point const* corner, ZO_Shared_Image const* image)
{
    bracket(ZR_Standard_Draw_DCI_Image, selector, rendition, corner, image);
}

void ZR_Selector_Draw_DCI_RGB32_Image(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                      ZO_DCI_Point const* p1, ZO_DCI_Point const* p2, int row_bytes,
                                      ZO_RGB32 const* pixels, int color_resolution, ZO_Packing const* packing)
{
    bracket(ZR_Standard_Draw_DCI_RGB32_Image, selector, rendition, p1, p2, row_bytes, pixels, color_resolution,
            packing);
}

void ZR_Selector_Draw_DCI_Index8_Image(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                       ZO_DCI_Point const* p1, ZO_DCI_Point const* p2, int row_bytes,
                                       unsigned char const* indices)
{
    bracket(ZR_Standard_Draw_DCI_Index8_Image, selector, rendition, p1, p2, row_bytes, indices);
}

// The bits may lie in a caller's scratch memory that is released after the call, so they must be
// used up before this returns.
void ZR_Selector_Draw_DCI_Bitonal_Image(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition,
                                        ZO_DCI_Point const* p1, ZO_DCI_Point const* p2, int row_bytes,
                                        unsigned char const* bits, ZO_Bitonal_Format const* format)
{
    bracket(ZR_Standard_Draw_DCI_Bitonal_Image, selector, rendition, p1, p2, row_bytes, bits, format);
}
