// The standard routines of the DC and DCI image actions. slots.h describes their arguments.
//
// Rows draw nothing when their corners cross or are not finite, when the device's colour system is unknown, and when
// a conversion meets a resolution of fewer than 2 levels or cannot have its memory.
#pragma once

#include <zorel/state/slots.h>

// The DC routine rounds the corner. The DCI routine hands the image's rows to the DCI action of their format. A null
// pointer, a null image, or one whose format is no picture, draws nothing.
ZOREL_API void ZR_Standard_Draw_DC_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                         ZO_Point const* corner, ZO_Shared_Image const* image);
ZOREL_API void ZR_Standard_Draw_DCI_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                          ZO_DCI_Point const* corner, ZO_Shared_Image const* image);

// These round the corners and pass the rows on to the sink, converted to the device's colour system if they are of
// another. Conversion dithers, and never resamples. With "Alpha Blending", RGB32 pixels of alpha 0 are left out on
// Mapped, Gray and CMYK devices. A Mapped device is dithered in its palette's cube; without one, each pixel takes the
// closest entry.
ZOREL_API void ZR_Standard_Draw_DC_RGB32_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                               ZO_Point const* p1, ZO_Point const* p2, int row_bytes,
                                               ZO_RGB32 const* pixels, int color_resolution, ZO_Packing const* packing);
ZOREL_API void ZR_Standard_Draw_DC_Index8_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                ZO_Point const* p1, ZO_Point const* p2, int row_bytes,
                                                unsigned char const* indices);
ZOREL_API void ZR_Standard_Draw_DC_Gray8_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                               ZO_Point const* p1, ZO_Point const* p2, int row_bytes,
                                               unsigned char const* grays, int color_resolution);
ZOREL_API void ZR_Standard_Draw_DC_Bitonal_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                 ZO_Point const* p1, ZO_Point const* p2, int row_bytes,
                                                 unsigned char const* bits, ZO_Bitonal_Format const* format);

// These convert likewise. Rows of the device's own system are brought to its packing, resolution or bitonal format,
// or else cut to the complex clip, and sent to the same slot again. When there is nothing left to do they draw
// nothing, so a driver's sink can hand them whatever rows it cannot write as they are.
ZOREL_API void ZR_Standard_Draw_DCI_RGB32_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                ZO_DCI_Point const* p1, ZO_DCI_Point const* p2, int row_bytes,
                                                ZO_RGB32 const* pixels, int color_resolution,
                                                ZO_Packing const* packing);
ZOREL_API void ZR_Standard_Draw_DCI_Index8_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                 ZO_DCI_Point const* p1, ZO_DCI_Point const* p2, int row_bytes,
                                                 unsigned char const* indices);
ZOREL_API void ZR_Standard_Draw_DCI_Gray8_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                ZO_DCI_Point const* p1, ZO_DCI_Point const* p2, int row_bytes,
                                                unsigned char const* grays, int color_resolution);
ZOREL_API void ZR_Standard_Draw_DCI_Bitonal_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                  ZO_DCI_Point const* p1, ZO_DCI_Point const* p2, int row_bytes,
                                                  unsigned char const* bits, ZO_Bitonal_Format const* format);

// CMYK32 rows are neither converted nor cut to the complex clip. The DC routine passes them on to a CMYK device only,
// and the DCI routine does nothing.
ZOREL_API void ZR_Standard_Draw_DC_CMYK32_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                ZO_Point const* p1, ZO_Point const* p2, int row_bytes,
                                                ZO_CMYK32 const* pixels, int color_resolution);
ZOREL_API void ZR_Standard_Draw_DCI_CMYK32_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                 ZO_DCI_Point const* p1, ZO_DCI_Point const* p2, int row_bytes,
                                                 ZO_CMYK32 const* pixels, int color_resolution);

// These round the corners and call the DCI action, which is the driver's to fill.
ZOREL_API void ZR_Standard_Draw_DC_Depth16_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                 ZO_Point const* p1, ZO_Point const* p2, int row_bytes,
                                                 std::uint16_t const* depths);
ZOREL_API void ZR_Standard_Draw_DC_Depth32_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                 ZO_Point const* p1, ZO_Point const* p2, int row_bytes,
                                                 std::uint32_t const* depths);
ZOREL_API void ZR_Standard_Read_DC_Color_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                               ZO_Point const* p1, ZO_Point const* p2, ZO_Image_Format const* format,
                                               ZO_Shared_Image* result);
ZOREL_API void ZR_Standard_Read_DC_Depth_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                               ZO_Point const* p1, ZO_Point const* p2, ZO_Image_Format const* format,
                                               ZO_Shared_Image* result);

// For a driver that cannot read back: they make `result` null. They are not in the standard table.
ZOREL_API void ZR_Standard_Read_DCI_Color_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                ZO_DCI_Point const* p1, ZO_DCI_Point const* p2,
                                                ZO_Image_Format const* format, ZO_Shared_Image* result);
ZOREL_API void ZR_Standard_Read_DCI_Depth_Image(ZO_Renderer_Data const* renderer, ZO_Rendition const* rendition,
                                                ZO_DCI_Point const* p1, ZO_DCI_Point const* p2,
                                                ZO_Image_Format const* format, ZO_Shared_Image* result);
