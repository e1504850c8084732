// The standard routines that clear the picture and show off-screen images. slots.h describes their arguments.
#pragma once

#include <zorel/state/slots.h>

// Draws two triangles at depth 0, so a depth buffer is to be cleared after this and not before.
ZOREL_API void ZR_Standard_Clear_Drawing_Buffer(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition);
ZOREL_API void ZR_Standard_Clear_Z_Buffer(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition);

// The pixels are not initialised. `result` is null when there can be no such image.
ZOREL_API void ZR_Standard_Create_Frame_Buffer(ZO_Renderer_Data const* renderer, int width, int height,
                                               ZO_Image_Format const* format, ZO_Shared_Image* result);
// Draws through draw_2di_image, and only inside the renderer's window. A null pointer draws nothing.
ZOREL_API void ZR_Standard_Display_Frame_Buffer(ZO_Renderer_Data const* renderer, ZO_DCI_Point const* p1,
                                                ZO_DCI_Point const* p2, ZO_Shared_Image const* image, int dx, int dy);
