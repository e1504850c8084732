// The standard routines of the 2D and 2DI image actions. They draw the part of an image that lies inside the hard clip
// rectangle, one pixel for one. A null pointer, a null image, or one whose format is no picture, draws nothing.
#pragma once

#include <zorel/state/slots.h>

// Rounds the corner for draw_2di_image, unless the image is out of sight.
ZOREL_API void ZR_Standard_Draw_2D_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                         ZO_Point const* corner, ZO_Shared_Image const* image);
// An image that is wholly visible goes to draw_dci_image. Of any other, the visible rows go to the DCI action of their
// format.
ZOREL_API void ZR_Standard_Draw_2DI_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                          ZO_DCI_Point const* corner, ZO_Shared_Image const* image);
