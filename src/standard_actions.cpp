// The standard action table, in the order of the slots. This is the one file that knows every stage.

// An instance of ZR_Empty_Action is no more visible than its argument types. Those made here are exported, so that a
// client can tell an empty slot by its routine's address.
#pragma GCC visibility push(default)
#include <zorel/zorel.h>
#pragma GCC visibility pop

namespace {

// Fills the seven 3D slots. Unlike the 2D strips, these have no slots for colorized, Gouraud,
// Phong or textured forms: draw_tristrip, for one, chooses among such forms at drawing time from
// the strip and the rendition.
void set_3d_primitives(ZO_Renderer_Data& renderer)
{
    // The routine takes a const tristrip but may add natural connectivity or colours to it, so the
    // caller's primitive can come back changed. Fewer than three points draw nothing.
    renderer.set_action(ZO_Slot::draw_3d_tristrip, ZR_Standard_Draw_3D_Tristrip);
    renderer.set_action(ZO_Slot::draw_3d_linestrip, ZR_Standard_Draw_3D_Linestrip);
    renderer.set_action(ZO_Slot::draw_3d_markerstrip, ZR_Standard_Draw_3D_Markerstrip);
    // What this routine does with its runs depends on the point type. Float runs go on through the
    // slots, so a replaced slot takes part in them; double runs call
    // ZR_Standard_Draw_2DD_Polytriangle directly and pass such a replacement by.
    renderer.set_action(ZO_Slot::draw_3d_polytriangle, ZR_Standard_Draw_3D_Polytriangle);
    renderer.set_action(ZO_Slot::draw_3d_polyline, ZR_Standard_Draw_3D_Polyline);
    renderer.set_action(ZO_Slot::draw_3d_polymarker, ZR_Standard_Draw_3D_Polymarker);
    renderer.set_action(ZO_Slot::draw_3d_polygon, ZR_Standard_Draw_3D_Polygon);
}

// Fills twenty slots: five families (plain, colorized, Gouraud, Phong and textured) in four stages
// each, 2d, dc, 2di and dci. They are the same five families that draw_strip tells apart for
// double points, so a new family would have to be added in both places.
void set_polytriangles(ZO_Renderer_Data& renderer)
{
    renderer.set_action(ZO_Slot::draw_2d_polytriangle, ZR_Standard_Draw_2D_Polytriangle);
    renderer.set_action(ZO_Slot::draw_dc_polytriangle, ZR_Standard_Draw_DC_Polytriangle);
    renderer.set_action(ZO_Slot::draw_2di_polytriangle, ZR_Standard_Draw_2DI_Polytriangle);
    renderer.set_action(ZO_Slot::draw_dci_polytriangle, ZR_Standard_Draw_DCI_Polytriangle);

    renderer.set_action(ZO_Slot::draw_2d_colorized_polytriangle, ZR_Standard_Draw_2D_Colorized_Polytriangle);
    renderer.set_action(ZO_Slot::draw_dc_colorized_polytriangle, ZR_Standard_Draw_DC_Colorized_Polytriangle);
    renderer.set_action(ZO_Slot::draw_2di_colorized_polytriangle, ZR_Standard_Draw_2DI_Colorized_Polytriangle);
    renderer.set_action(ZO_Slot::draw_dci_colorized_polytriangle, ZR_Standard_Draw_DCI_Colorized_Polytriangle);

    renderer.set_action(ZO_Slot::draw_2d_gouraud_polytriangle, ZR_Standard_Draw_2D_Gouraud_Polytriangle);
    renderer.set_action(ZO_Slot::draw_dc_gouraud_polytriangle, ZR_Standard_Draw_DC_Gouraud_Polytriangle);
    renderer.set_action(ZO_Slot::draw_2di_gouraud_polytriangle, ZR_Standard_Draw_2DI_Gouraud_Polytriangle);
    renderer.set_action(ZO_Slot::draw_dci_gouraud_polytriangle, ZR_Standard_Draw_DCI_Gouraud_Polytriangle);

    renderer.set_action(ZO_Slot::draw_2d_phong_polytriangle, ZR_Standard_Draw_2D_Phong_Polytriangle);
    renderer.set_action(ZO_Slot::draw_dc_phong_polytriangle, ZR_Standard_Draw_DC_Phong_Polytriangle);
    renderer.set_action(ZO_Slot::draw_2di_phong_polytriangle, ZR_Standard_Draw_2DI_Phong_Polytriangle);
    renderer.set_action(ZO_Slot::draw_dci_phong_polytriangle, ZR_Standard_Draw_DCI_Phong_Polytriangle);

    // Triangles have standard textured routines in all four stages, whereas the textured polyline
    // and polymarker slots get the empty action.
    renderer.set_action(ZO_Slot::draw_2d_textured_polytriangle, ZR_Standard_Draw_2D_Textured_Polytriangle);
    renderer.set_action(ZO_Slot::draw_dc_textured_polytriangle, ZR_Standard_Draw_DC_Textured_Polytriangle);
    renderer.set_action(ZO_Slot::draw_2di_textured_polytriangle, ZR_Standard_Draw_2DI_Textured_Polytriangle);
    renderer.set_action(ZO_Slot::draw_dci_textured_polytriangle, ZR_Standard_Draw_DCI_Textured_Polytriangle);
}

// Has the same five by four layout as the polytriangles, but only sixteen of the twenty slots
// receive a drawing routine.
void set_polylines(ZO_Renderer_Data& renderer)
{
    renderer.set_action(ZO_Slot::draw_2d_polyline, ZR_Standard_Draw_2D_Polyline);
    renderer.set_action(ZO_Slot::draw_dc_polyline, ZR_Standard_Draw_DC_Polyline);
    renderer.set_action(ZO_Slot::draw_2di_polyline, ZR_Standard_Draw_2DI_Polyline);
    renderer.set_action(ZO_Slot::draw_dci_polyline, ZR_Standard_Draw_DCI_Polyline);

    renderer.set_action(ZO_Slot::draw_2d_colorized_polyline, ZR_Standard_Draw_2D_Colorized_Polyline);
    renderer.set_action(ZO_Slot::draw_dc_colorized_polyline, ZR_Standard_Draw_DC_Colorized_Polyline);
    renderer.set_action(ZO_Slot::draw_2di_colorized_polyline, ZR_Standard_Draw_2DI_Colorized_Polyline);
    renderer.set_action(ZO_Slot::draw_dci_colorized_polyline, ZR_Standard_Draw_DCI_Colorized_Polyline);

    renderer.set_action(ZO_Slot::draw_2d_gouraud_polyline, ZR_Standard_Draw_2D_Gouraud_Polyline);
    renderer.set_action(ZO_Slot::draw_dc_gouraud_polyline, ZR_Standard_Draw_DC_Gouraud_Polyline);
    renderer.set_action(ZO_Slot::draw_2di_gouraud_polyline, ZR_Standard_Draw_2DI_Gouraud_Polyline);
    renderer.set_action(ZO_Slot::draw_dci_gouraud_polyline, ZR_Standard_Draw_DCI_Gouraud_Polyline);

    renderer.set_action(ZO_Slot::draw_2d_phong_polyline, ZR_Standard_Draw_2D_Phong_Polyline);
    renderer.set_action(ZO_Slot::draw_dc_phong_polyline, ZR_Standard_Draw_DC_Phong_Polyline);
    renderer.set_action(ZO_Slot::draw_2di_phong_polyline, ZR_Standard_Draw_2DI_Phong_Polyline);
    renderer.set_action(ZO_Slot::draw_dci_phong_polyline, ZR_Standard_Draw_DCI_Phong_Polyline);

    // Textured lines appear only on a driver that draws them itself.
    renderer.set_action(ZO_Slot::draw_2d_textured_polyline, ZR_Empty_Action);
    // In a new renderer these slots are empty already, so the assignments matter when
    // set_standard_actions is called later: they then remove textured line routines that a driver
    // has installed. A driver that draws textured lines must fill its slots after that call, not
    // before it.
    renderer.set_action(ZO_Slot::draw_dc_textured_polyline, ZR_Empty_Action);
    renderer.set_action(ZO_Slot::draw_2di_textured_polyline, ZR_Empty_Action);
    renderer.set_action(ZO_Slot::draw_dci_textured_polyline, ZR_Empty_Action);
}

// Markers come in three families only, plain, colorized and textured; no Gouraud or Phong marker
// slot is set. Eight of the twelve slots get a drawing routine.
void set_polymarkers(ZO_Renderer_Data& renderer)
{
    renderer.set_action(ZO_Slot::draw_2d_polymarker, ZR_Standard_Draw_2D_Polymarker);
    renderer.set_action(ZO_Slot::draw_dc_polymarker, ZR_Standard_Draw_DC_Polymarker);
    renderer.set_action(ZO_Slot::draw_2di_polymarker, ZR_Standard_Draw_2DI_Polymarker);
    renderer.set_action(ZO_Slot::draw_dci_polymarker, ZR_Standard_Draw_DCI_Polymarker);

    renderer.set_action(ZO_Slot::draw_2d_colorized_polymarker, ZR_Standard_Draw_2D_Colorized_Polymarker);
    renderer.set_action(ZO_Slot::draw_dc_colorized_polymarker, ZR_Standard_Draw_DC_Colorized_Polymarker);
    renderer.set_action(ZO_Slot::draw_2di_colorized_polymarker, ZR_Standard_Draw_2DI_Colorized_Polymarker);
    renderer.set_action(ZO_Slot::draw_dci_colorized_polymarker, ZR_Standard_Draw_DCI_Colorized_Polymarker);

    // Textured markers appear only on a driver that draws them itself.
    renderer.set_action(ZO_Slot::draw_2d_textured_polymarker, ZR_Empty_Action);
    // As with textured lines, a later call of set_standard_actions puts the empty action back over
    // a driver's own textured marker routines.
    renderer.set_action(ZO_Slot::draw_dc_textured_polymarker, ZR_Empty_Action);
    renderer.set_action(ZO_Slot::draw_2di_textured_polymarker, ZR_Empty_Action);
    renderer.set_action(ZO_Slot::draw_dci_textured_polymarker, ZR_Empty_Action);
}

// Fills sixteen slots, four stages for each of polygon, ellipse, elliptical arc and dot. There are
// no families here.
void set_figures(ZO_Renderer_Data& renderer)
{
    renderer.set_action(ZO_Slot::draw_2d_polygon, ZR_Standard_Draw_2D_Polygon);
    renderer.set_action(ZO_Slot::draw_dc_polygon, ZR_Standard_Draw_DC_Polygon);
    renderer.set_action(ZO_Slot::draw_2di_polygon, ZR_Standard_Draw_2DI_Polygon);
    renderer.set_action(ZO_Slot::draw_dci_polygon, ZR_Standard_Draw_DCI_Polygon);

    renderer.set_action(ZO_Slot::draw_2d_ellipse, ZR_Standard_Draw_2D_Ellipse);
    renderer.set_action(ZO_Slot::draw_dc_ellipse, ZR_Standard_Draw_DC_Ellipse);
    renderer.set_action(ZO_Slot::draw_2di_ellipse, ZR_Standard_Draw_2DI_Ellipse);
    renderer.set_action(ZO_Slot::draw_dci_ellipse, ZR_Standard_Draw_DCI_Ellipse);

    renderer.set_action(ZO_Slot::draw_2d_elliptical_arc, ZR_Standard_Draw_2D_Elliptical_Arc);
    renderer.set_action(ZO_Slot::draw_dc_elliptical_arc, ZR_Standard_Draw_DC_Elliptical_Arc);
    renderer.set_action(ZO_Slot::draw_2di_elliptical_arc, ZR_Standard_Draw_2DI_Elliptical_Arc);
    renderer.set_action(ZO_Slot::draw_dci_elliptical_arc, ZR_Standard_Draw_DCI_Elliptical_Arc);

    renderer.set_action(ZO_Slot::draw_2d_dot, ZR_Standard_Draw_2D_Dot);
    renderer.set_action(ZO_Slot::draw_dc_dot, ZR_Standard_Draw_DC_Dot);
    renderer.set_action(ZO_Slot::draw_2di_dot, ZR_Standard_Draw_2DI_Dot);
    renderer.set_action(ZO_Slot::draw_dci_dot, ZR_Standard_Draw_DCI_Dot);
}

// General images are set in all four stages, but images of a fixed pixel format only in dc and
// dci, so a new format takes a pair of lines here rather than four.
void set_images(ZO_Renderer_Data& renderer)
{
    renderer.set_action(ZO_Slot::draw_2d_image, ZR_Standard_Draw_2D_Image);
    renderer.set_action(ZO_Slot::draw_dc_image, ZR_Standard_Draw_DC_Image);
    renderer.set_action(ZO_Slot::draw_2di_image, ZR_Standard_Draw_2DI_Image);
    renderer.set_action(ZO_Slot::draw_dci_image, ZR_Standard_Draw_DCI_Image);

    renderer.set_action(ZO_Slot::draw_dc_rgb32_image, ZR_Standard_Draw_DC_RGB32_Image);
    renderer.set_action(ZO_Slot::draw_dci_rgb32_image, ZR_Standard_Draw_DCI_RGB32_Image);
    renderer.set_action(ZO_Slot::draw_dc_cmyk32_image, ZR_Standard_Draw_DC_CMYK32_Image);
    renderer.set_action(ZO_Slot::draw_dci_cmyk32_image, ZR_Standard_Draw_DCI_CMYK32_Image);
    renderer.set_action(ZO_Slot::draw_dc_index8_image, ZR_Standard_Draw_DC_Index8_Image);
    renderer.set_action(ZO_Slot::draw_dci_index8_image, ZR_Standard_Draw_DCI_Index8_Image);
    renderer.set_action(ZO_Slot::draw_dc_gray8_image, ZR_Standard_Draw_DC_Gray8_Image);
    renderer.set_action(ZO_Slot::draw_dci_gray8_image, ZR_Standard_Draw_DCI_Gray8_Image);
    renderer.set_action(ZO_Slot::draw_dc_bitonal_image, ZR_Standard_Draw_DC_Bitonal_Image);
    renderer.set_action(ZO_Slot::draw_dci_bitonal_image, ZR_Standard_Draw_DCI_Bitonal_Image);

    // These four hand their work to the DCI slots of the same names, which are the driver's to fill.
    renderer.set_action(ZO_Slot::draw_dc_depth16_image, ZR_Standard_Draw_DC_Depth16_Image);
    // The matching DCI slots are deliberately not set in this function. In a new renderer they
    // hold the empty action from the constructor, and once a driver has filled them, a later call
    // of set_standard_actions leaves them alone.
    renderer.set_action(ZO_Slot::draw_dc_depth32_image, ZR_Standard_Draw_DC_Depth32_Image);
    renderer.set_action(ZO_Slot::read_dc_color_image, ZR_Standard_Read_DC_Color_Image);
    renderer.set_action(ZO_Slot::read_dc_depth_image, ZR_Standard_Read_DC_Depth_Image);
}

// These two slots are set whatever the value of with_frame_buffer, so a driver with its own way of
// clearing must install it after set_standard_actions.
void set_clears(ZO_Renderer_Data& renderer)
{
    renderer.set_action(ZO_Slot::clear_drawing_buffer, ZR_Standard_Clear_Drawing_Buffer);
    renderer.set_action(ZO_Slot::clear_z_buffer, ZR_Standard_Clear_Z_Buffer);
}

// Kept apart from the other groups because it is the one that set_standard_actions can leave out.
void set_frame_buffer(ZO_Renderer_Data& renderer)
{
    renderer.set_action(ZO_Slot::create_frame_buffer, ZR_Standard_Create_Frame_Buffer);
    renderer.set_action(ZO_Slot::display_frame_buffer, ZR_Standard_Display_Frame_Buffer);
}

} // namespace

// Gives a new renderer a complete table: every slot first gets the empty action, then the standard
// routines are laid over it. The reverse order would wipe out the standard routines.
ZO_Renderer_Data::ZO_Renderer_Data()
{
    // This pass is what fills the slots that no function above names, such as the DCI slots for
    // depth images. The lambda takes auto so that the slots may differ in type, each with its own
    // instance of ZR_Empty_Action.
    ZO_Slot::for_each([this](auto slot) { set_action(slot, ZR_Empty_Action); });
    set_standard_actions(true);
}

// Puts the standard routines back, overwriting whatever the slots named above hold at the time. It
// does not empty the table first, so slots without a standard entry keep their contents.
void ZO_Renderer_Data::set_standard_actions(bool with_frame_buffer)
{
    // No slot is set by more than one of these functions, so their order is free. A slot added to
    // two of them would take its routine from the later call.
    set_3d_primitives(*this);
    set_polytriangles(*this);
    set_polylines(*this);
    set_polymarkers(*this);
    set_figures(*this);
    set_images(*this);
    set_clears(*this);
    // With false, the two frame buffer slots are left as they are, not emptied, so routines that a
    // driver has put there survive.
    if (with_frame_buffer)
        set_frame_buffer(*this);
}
