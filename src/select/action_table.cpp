// The instances of ZR_Empty_Action that are made here are to be exported, like those of the standard table.
#pragma GCC visibility push(default)
#include <zorel/select/actions.h>
#include <zorel/select/selector.h>
#pragma GCC visibility pop

using namespace ZO_Slot;

namespace {

// Fits a plain routine to a slot whose signature has more parameters after the points. The routine
// is a template argument, so each one yields an ordinary function with nothing to store. Point and
// Shading are deduced from the function type that the slot asks for. A call through
// draw_dc_gouraud_polytriangle, for instance, ends in ZR_Selector_Draw_DC_Polytriangle with the
// same count and points, and the colours are dropped.
template <auto plain_routine, class Point, class... Shading>
void draw_plain(ZO_Renderer_Data const* selector, ZO_Rendition const* rendition, int point_count, Point const* points,
                Shading...)
{
    plain_routine(selector, rendition, point_count, points);
}

// Colours play no part in picking, so one routine serves a plain slot and its shaded kin.
template <auto plain_routine> void set_family(ZO_Selector_Data& selector, auto plain_slot, auto... shaded_slots)
{
    // The plain slot takes the routine directly, as there is nothing to drop. The fold then makes
    // a separate draw_plain for each shaded slot's signature.
    selector.set_action(plain_slot, plain_routine);
    (selector.set_action(shaded_slots, draw_plain<plain_routine>), ...);
}

// Takes slots of differing signatures in one call, since the fold handles each by its own type.
void set_empty(ZO_Selector_Data& selector, auto... slots)
{
    (selector.set_action(slots, ZR_Empty_Action), ...);
}

// These slots have no shaded kin here, so each takes its routine without an adapter.
void set_3d_primitives(ZO_Selector_Data& selector)
{
    selector.set_action(draw_3d_tristrip, ZR_Selector_Draw_3D_Tristrip);
    selector.set_action(draw_3d_linestrip, ZR_Selector_Draw_3D_Linestrip);
    selector.set_action(draw_3d_markerstrip, ZR_Selector_Draw_3D_Markerstrip);
    selector.set_action(draw_3d_polytriangle, ZR_Selector_Draw_3D_Polytriangle);
    selector.set_action(draw_3d_polyline, ZR_Selector_Draw_3D_Polyline);
    selector.set_action(draw_3d_polymarker, ZR_Selector_Draw_3D_Polymarker);
    selector.set_action(draw_3d_polygon, ZR_Selector_Draw_3D_Polygon);
}

// Within each call the routine and all the slots must belong to one stage. Points of another type,
// such as DCI points for a DC routine, would not compile, but a mix-up between stages that share a
// point type would go unnoticed by the compiler.
void set_triangles(ZO_Selector_Data& selector)
{
    // Textured triangles are picked by the plain routine too, so their texture parameters have no
    // effect on what is hit.
    set_family<ZR_Selector_Draw_2D_Polytriangle>(selector, draw_2d_polytriangle, draw_2d_colorized_polytriangle,
                                                 draw_2d_gouraud_polytriangle, draw_2d_textured_polytriangle);
    set_family<ZR_Selector_Draw_DC_Polytriangle>(selector, draw_dc_polytriangle, draw_dc_colorized_polytriangle,
                                                 draw_dc_gouraud_polytriangle, draw_dc_textured_polytriangle);
    set_family<ZR_Selector_Draw_2DI_Polytriangle>(selector, draw_2di_polytriangle, draw_2di_colorized_polytriangle,
                                                  draw_2di_gouraud_polytriangle, draw_2di_textured_polytriangle);
    set_family<ZR_Selector_Draw_DCI_Polytriangle>(selector, draw_dci_polytriangle, draw_dci_colorized_polytriangle,
                                                  draw_dci_gouraud_polytriangle, draw_dci_textured_polytriangle);
}

void set_lines(ZO_Selector_Data& selector)
{
    set_family<ZR_Selector_Draw_2D_Polyline>(selector, draw_2d_polyline, draw_2d_colorized_polyline,
                                             draw_2d_gouraud_polyline);
    set_family<ZR_Selector_Draw_DC_Polyline>(selector, draw_dc_polyline, draw_dc_colorized_polyline,
                                             draw_dc_gouraud_polyline);
    set_family<ZR_Selector_Draw_2DI_Polyline>(selector, draw_2di_polyline, draw_2di_colorized_polyline,
                                              draw_2di_gouraud_polyline);
    set_family<ZR_Selector_Draw_DCI_Polyline>(selector, draw_dci_polyline, draw_dci_colorized_polyline,
                                              draw_dci_gouraud_polyline);
    // Unlike textured triangles, textured lines are not passed to the plain routine, so they are
    // not picked as plain lines would be.
    set_empty(selector, draw_2d_textured_polyline, draw_dc_textured_polyline, draw_2di_textured_polyline,
              draw_dci_textured_polyline);
}

// Markers follow the pattern of lines, but with the colorized slot as the only shaded one that
// shares the plain routine.
void set_markers(ZO_Selector_Data& selector)
{
    set_family<ZR_Selector_Draw_2D_Polymarker>(selector, draw_2d_polymarker, draw_2d_colorized_polymarker);
    set_family<ZR_Selector_Draw_DC_Polymarker>(selector, draw_dc_polymarker, draw_dc_colorized_polymarker);
    set_family<ZR_Selector_Draw_2DI_Polymarker>(selector, draw_2di_polymarker, draw_2di_colorized_polymarker);
    set_family<ZR_Selector_Draw_DCI_Polymarker>(selector, draw_dci_polymarker, draw_dci_colorized_polymarker);
    // Textured markers are left out of picking in the same way as textured lines.
    set_empty(selector, draw_2d_textured_polymarker, draw_dc_textured_polymarker, draw_2di_textured_polymarker,
              draw_dci_textured_polymarker);
}

// Each figure has a routine for each of the four stages, set straight into its slot. A new figure
// needs all four lines, because nothing here derives one stage from another.
void set_figures(ZO_Selector_Data& selector)
{
    selector.set_action(draw_2d_polygon, ZR_Selector_Draw_2D_Polygon);
    selector.set_action(draw_dc_polygon, ZR_Selector_Draw_DC_Polygon);
    selector.set_action(draw_2di_polygon, ZR_Selector_Draw_2DI_Polygon);
    selector.set_action(draw_dci_polygon, ZR_Selector_Draw_DCI_Polygon);

    selector.set_action(draw_2d_ellipse, ZR_Selector_Draw_2D_Ellipse);
    selector.set_action(draw_dc_ellipse, ZR_Selector_Draw_DC_Ellipse);
    selector.set_action(draw_2di_ellipse, ZR_Selector_Draw_2DI_Ellipse);
    selector.set_action(draw_dci_ellipse, ZR_Selector_Draw_DCI_Ellipse);

    selector.set_action(draw_2d_elliptical_arc, ZR_Selector_Draw_2D_Elliptical_Arc);
    selector.set_action(draw_dc_elliptical_arc, ZR_Selector_Draw_DC_Elliptical_Arc);
    selector.set_action(draw_2di_elliptical_arc, ZR_Selector_Draw_2DI_Elliptical_Arc);
    selector.set_action(draw_dci_elliptical_arc, ZR_Selector_Draw_DCI_Elliptical_Arc);

    selector.set_action(draw_2d_dot, ZR_Selector_Draw_2D_Dot);
    selector.set_action(draw_dc_dot, ZR_Selector_Draw_DC_Dot);
    selector.set_action(draw_2di_dot, ZR_Selector_Draw_2DI_Dot);
    selector.set_action(draw_dci_dot, ZR_Selector_Draw_DCI_Dot);
}

void set_images(ZO_Selector_Data& selector)
{
    selector.set_action(draw_2d_image, ZR_Selector_Draw_2D_Image);
    selector.set_action(draw_dc_image, ZR_Selector_Draw_DC_Image);
    selector.set_action(draw_2di_image, ZR_Selector_Draw_2DI_Image);
    selector.set_action(draw_dci_image, ZR_Selector_Draw_DCI_Image);

    // Images in a particular pixel format have slots only at the DC and DCI stages, whereas the
    // general image above has one at all four.
    selector.set_action(draw_dc_rgb32_image, ZR_Selector_Draw_DC_RGB32_Image);
    selector.set_action(draw_dci_rgb32_image, ZR_Selector_Draw_DCI_RGB32_Image);
    selector.set_action(draw_dc_index8_image, ZR_Selector_Draw_DC_Index8_Image);
    selector.set_action(draw_dci_index8_image, ZR_Selector_Draw_DCI_Index8_Image);
    selector.set_action(draw_dc_bitonal_image, ZR_Selector_Draw_DC_Bitonal_Image);
    selector.set_action(draw_dci_bitonal_image, ZR_Selector_Draw_DCI_Bitonal_Image);
    // Depth images keep their slots filled but have no selector routine, unlike the three formats
    // above.
    set_empty(selector, draw_dc_depth16_image, draw_dci_depth16_image, draw_dc_depth32_image, draw_dci_depth32_image);
}

} // namespace

// Fills the table group by group. No slot is named in two groups, so their order does not matter;
// a slot added to two of them would make it matter. A new kind of primitive must be added to one
// of the groups, or this function will not set its slot.
void ZO_Selector_Data::set_selector_actions()
{
    set_3d_primitives(*this);
    set_triangles(*this);
    set_lines(*this);
    set_markers(*this);
    set_figures(*this);
    set_images(*this);
    // The two clears are not primitives and belong to no group, so they are set here, with the
    // same empty action as the slots that are not picked.
    set_empty(*this, clear_drawing_buffer, clear_z_buffer);
}
