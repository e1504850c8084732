// The 101 drawing actions of a renderer, each with its number and its argument list.
//
// A routine takes the renderer that owns the slot, then the rendition, then the arguments given here, all of them
// borrowed for the length of the call. A primitive passes down through stages, and a driver may step in at any:
//
//     3D     object space
//     2D     float device coordinates, not yet clipped         2DI    the same in integers
//     DC     float, inside the hard clip rectangle             DCI    the same in integers
//
// Device y grows upward, and z is the depth in the units of the depth buffer, 0 being the nearest. The standard
// routines end in the DCI image action of the device's colour system, the sink, which is the only one that a driver
// must supply.
#pragma once

#include <zorel/core/export.h>
#include <zorel/core/vector.h>

#include <cstdint>

class ZO_Point_Set;
class ZO_Polygon;
class ZO_Renderer_Data;
class ZO_Rendition;
class ZO_Segment_Set;
class ZO_Shared_Image;
class ZO_Vertex_Set;
struct ZO_Bitonal_Format;
struct ZO_CMYK32;
struct ZO_Image_Format;
struct ZO_Packing;
struct ZO_RGB32;

// The number of a slot whose routine takes its owner and then `Args`.
template <class... Args> struct ZO_Slot_Of {
    using Routine = void (*)(ZO_Renderer_Data const* owner, Args...);

    constexpr operator int() const { return number; }

    int number;
};

// Fits any slot, and does nothing.
template <class... Args> ZOREL_API void ZR_Empty_Action(ZO_Renderer_Data const*, Args...) {}

namespace ZO_Slot {

inline constexpr int count = 101;

template <class... Args> using Drawing = ZO_Slot_Of<ZO_Rendition const*, Args...>;

// (primitive): a ZO_Tristrip, ZO_Linestrip, ZO_Markerstrip, ZO_Polytriangle, ZO_Polyline, ZO_Polymarker or ZO_Polygon
// in object space, to be transformed, lit and clipped as the rendition says.
inline constexpr Drawing<ZO_Segment_Set const*> draw_3d_tristrip{0};
inline constexpr Drawing<ZO_Segment_Set const*> draw_3d_linestrip{1};
inline constexpr Drawing<ZO_Vertex_Set const*> draw_3d_markerstrip{2};
inline constexpr Drawing<ZO_Point_Set const*> draw_3d_polytriangle{3};
inline constexpr Drawing<ZO_Point_Set const*> draw_3d_polyline{4};
inline constexpr Drawing<ZO_Point_Set const*> draw_3d_polymarker{5};
inline constexpr Drawing<ZO_Polygon const*> draw_3d_polygon{6};

// (count, points), in the rendition's colour.
template <class Point> using Plain = Drawing<int, Point const*>;
// (count, points, colors, single): a colour for each triangle, segment or marker; with `single`, the first for all.
template <class Point> using Colorized = Drawing<int, Point const*, ZO_RGB32 const*, bool>;
// (count, points, colors): a colour for each point, blended between them.
template <class Point> using Gouraud = Drawing<int, Point const*, ZO_RGB32 const*>;
// (count, points, normals, colors, positions, w): one of each for each point, to be lit at every pixel. Normals and
// positions are in world space, and `w` has the points' homogeneous coordinates. The last three may be null.
template <class Point>
using Phong = Drawing<int, Point const*, ZO_Vector const*, ZO_RGB32 const*, ZO_Point const*, float const*>;
// (count, points, colors, parameters, w, normals): one of each for each point. `parameters` are coordinates in the
// textures of the rendition's material. `colors`, `w` and `normals` may be null.
template <class Point>
using Textured = Drawing<int, Point const*, ZO_RGB32 const*, ZO_Parameter const*, float const*, ZO_Vector const*>;

// One strip of count - 2 triangles: triangle i has the points i, i + 1 and i + 2.
inline constexpr Plain<ZO_Point> draw_2d_polytriangle{7};
inline constexpr Plain<ZO_Point> draw_dc_polytriangle{8};
inline constexpr Plain<ZO_DCI_Point> draw_2di_polytriangle{9};
inline constexpr Plain<ZO_DCI_Point> draw_dci_polytriangle{10};
inline constexpr Colorized<ZO_Point> draw_2d_colorized_polytriangle{11};
inline constexpr Colorized<ZO_Point> draw_dc_colorized_polytriangle{12};
inline constexpr Colorized<ZO_DCI_Point> draw_2di_colorized_polytriangle{13};
inline constexpr Colorized<ZO_DCI_Point> draw_dci_colorized_polytriangle{14};
inline constexpr Gouraud<ZO_Point> draw_2d_gouraud_polytriangle{15};
inline constexpr Gouraud<ZO_Point> draw_dc_gouraud_polytriangle{16};
inline constexpr Gouraud<ZO_DCI_Point> draw_2di_gouraud_polytriangle{17};
inline constexpr Gouraud<ZO_DCI_Point> draw_dci_gouraud_polytriangle{18};
inline constexpr Phong<ZO_Point> draw_2d_phong_polytriangle{19};
inline constexpr Phong<ZO_Point> draw_dc_phong_polytriangle{20};
inline constexpr Phong<ZO_DCI_Point> draw_2di_phong_polytriangle{21};
inline constexpr Phong<ZO_DCI_Point> draw_dci_phong_polytriangle{22};
inline constexpr Textured<ZO_Point> draw_2d_textured_polytriangle{23};
inline constexpr Textured<ZO_Point> draw_dc_textured_polytriangle{24};
inline constexpr Textured<ZO_DCI_Point> draw_2di_textured_polytriangle{25};
inline constexpr Textured<ZO_DCI_Point> draw_dci_textured_polytriangle{26};

// One open line of count - 1 segments, with the rendition's weight and pattern. The standard table leaves the
// textured ones empty.
inline constexpr Plain<ZO_Point> draw_2d_polyline{27};
inline constexpr Plain<ZO_Point> draw_dc_polyline{28};
inline constexpr Plain<ZO_DCI_Point> draw_2di_polyline{29};
inline constexpr Plain<ZO_DCI_Point> draw_dci_polyline{30};
inline constexpr Colorized<ZO_Point> draw_2d_colorized_polyline{31};
inline constexpr Colorized<ZO_Point> draw_dc_colorized_polyline{32};
inline constexpr Colorized<ZO_DCI_Point> draw_2di_colorized_polyline{33};
inline constexpr Colorized<ZO_DCI_Point> draw_dci_colorized_polyline{34};
inline constexpr Gouraud<ZO_Point> draw_2d_gouraud_polyline{35};
inline constexpr Gouraud<ZO_Point> draw_dc_gouraud_polyline{36};
inline constexpr Gouraud<ZO_DCI_Point> draw_2di_gouraud_polyline{37};
inline constexpr Gouraud<ZO_DCI_Point> draw_dci_gouraud_polyline{38};
inline constexpr Phong<ZO_Point> draw_2d_phong_polyline{39};
inline constexpr Phong<ZO_Point> draw_dc_phong_polyline{40};
inline constexpr Phong<ZO_DCI_Point> draw_2di_phong_polyline{41};
inline constexpr Phong<ZO_DCI_Point> draw_dci_phong_polyline{42};
inline constexpr Textured<ZO_Point> draw_2d_textured_polyline{43};
inline constexpr Textured<ZO_Point> draw_dc_textured_polyline{44};
inline constexpr Textured<ZO_DCI_Point> draw_2di_textured_polyline{45};
inline constexpr Textured<ZO_DCI_Point> draw_dci_textured_polyline{46};

// The rendition's marker at each point.
inline constexpr Plain<ZO_Point> draw_2d_polymarker{47};
inline constexpr Plain<ZO_Point> draw_dc_polymarker{48};
inline constexpr Plain<ZO_DCI_Point> draw_2di_polymarker{49};
inline constexpr Plain<ZO_DCI_Point> draw_dci_polymarker{50};
inline constexpr Colorized<ZO_Point> draw_2d_colorized_polymarker{51};
inline constexpr Colorized<ZO_Point> draw_dc_colorized_polymarker{52};
inline constexpr Colorized<ZO_DCI_Point> draw_2di_colorized_polymarker{53};
inline constexpr Colorized<ZO_DCI_Point> draw_dci_colorized_polymarker{54};

// (count, points, colors, parameters, normals): one of each for each marker. The standard table leaves these empty.
template <class Point>
using Textured_Markers = Drawing<int, Point const*, ZO_RGB32 const*, ZO_Parameter const*, ZO_Vector const*>;
inline constexpr Textured_Markers<ZO_Point> draw_2d_textured_polymarker{55};
inline constexpr Textured_Markers<ZO_Point> draw_dc_textured_polymarker{56};
inline constexpr Textured_Markers<ZO_DCI_Point> draw_2di_textured_polymarker{57};
inline constexpr Textured_Markers<ZO_DCI_Point> draw_dci_textured_polymarker{58};

// (count, points, color): a polygon whose last point joins its first, filled by the even-odd rule in the face pattern
// and not outlined. It has one colour; null means the rendition's. Right and top edges are left out, so a piece cut at
// the hard clip may have points at x1 + 1 and y1 + 1.
template <class Point> using Polygon = Drawing<int, Point const*, ZO_RGB32 const*>;
inline constexpr Polygon<ZO_Point> draw_2d_polygon{59};
inline constexpr Polygon<ZO_Point> draw_dc_polygon{60};
inline constexpr Polygon<ZO_DCI_Point> draw_2di_polygon{61};
inline constexpr Polygon<ZO_DCI_Point> draw_dci_polygon{62};

// (center, radii, start, end, rotation, color): a filled ellipse or sector, or the arc that bounds it. The radii are
// the x and y of `radii`. Angles are in radians from the first axis towards the second, and `rotation` turns the
// whole about its centre. A null colour means the rendition's.
template <class Point> using Curve = Drawing<Point const*, Point const*, double, double, double, ZO_RGB32 const*>;
inline constexpr Curve<ZO_Point> draw_2d_ellipse{63};
inline constexpr Curve<ZO_Point> draw_dc_ellipse{64};
inline constexpr Curve<ZO_DCI_Point> draw_2di_ellipse{65};
inline constexpr Curve<ZO_DCI_Point> draw_dci_ellipse{66};
inline constexpr Curve<ZO_Point> draw_2d_elliptical_arc{67};
inline constexpr Curve<ZO_Point> draw_dc_elliptical_arc{68};
inline constexpr Curve<ZO_DCI_Point> draw_2di_elliptical_arc{69};
inline constexpr Curve<ZO_DCI_Point> draw_dci_elliptical_arc{70};

// (point, color): one pixel. The colour is null, for the rendition's, only where a host gave null.
template <class Point> using Dot = Drawing<Point const*, ZO_RGB32 const*>;
inline constexpr Dot<ZO_Point> draw_2d_dot{71};
inline constexpr Dot<ZO_Point> draw_dc_dot{72};
inline constexpr Dot<ZO_DCI_Point> draw_2di_dot{73};
inline constexpr Dot<ZO_DCI_Point> draw_dci_dot{74};

// (corner, image): `corner` is where the top left pixel lands, and its z is the depth of the whole image.
template <class Point> using Image = Drawing<Point const*, ZO_Shared_Image const*>;
inline constexpr Image<ZO_Point> draw_2d_image{75};
inline constexpr Image<ZO_Point> draw_dc_image{76};
inline constexpr Image<ZO_DCI_Point> draw_2di_image{77};
inline constexpr Image<ZO_DCI_Point> draw_dci_image{78};

// (p1, p2, row_bytes, pixels, ...): the pixels from the top left corner p1 to the bottom right corner p2, both
// included. `pixels` is the row at p1.y; each row below starts `row_bytes` further on, which may be 0 when there is
// only one. Along every row the depth runs from p1.z to p2.z; testing it is the driver's business.
//
// The standard routines convert rows to the device's colour system and pass them to its sink: RGB32 for RGB, Index8
// for Mapped, and Gray8, CMYK32 or bitonal for their namesakes.
template <class Point, class Pixel, class... Format>
using Rows = Drawing<Point const*, Point const*, int, Pixel const*, Format...>;

// (..., color_resolution, packing): the levels of each channel, 256 for full bytes, and the order of the bytes.
inline constexpr Rows<ZO_Point, ZO_RGB32, int, ZO_Packing const*> draw_dc_rgb32_image{79};
inline constexpr Rows<ZO_DCI_Point, ZO_RGB32, int, ZO_Packing const*> draw_dci_rgb32_image{80};
// (..., color_resolution)
inline constexpr Rows<ZO_Point, ZO_CMYK32, int> draw_dc_cmyk32_image{81};
inline constexpr Rows<ZO_DCI_Point, ZO_CMYK32, int> draw_dci_cmyk32_image{82};
// Indices into the renderer's "Palette".
inline constexpr Rows<ZO_Point, unsigned char> draw_dc_index8_image{83};
inline constexpr Rows<ZO_DCI_Point, unsigned char> draw_dci_index8_image{84};
// (..., color_resolution)
inline constexpr Rows<ZO_Point, unsigned char, int> draw_dc_gray8_image{85};
inline constexpr Rows<ZO_DCI_Point, unsigned char, int> draw_dci_gray8_image{86};
// (..., format): eight pixels to a byte.
inline constexpr Rows<ZO_Point, unsigned char, ZO_Bitonal_Format const*> draw_dc_bitonal_image{87};
inline constexpr Rows<ZO_DCI_Point, unsigned char, ZO_Bitonal_Format const*> draw_dci_bitonal_image{88};
// Values for the depth buffer. The DC routines only round and pass on; the DCI slots are empty until a driver
// fills them.
inline constexpr Rows<ZO_Point, std::uint16_t> draw_dc_depth16_image{89};
inline constexpr Rows<ZO_DCI_Point, std::uint16_t> draw_dci_depth16_image{90};
inline constexpr Rows<ZO_Point, std::uint32_t> draw_dc_depth32_image{91};
inline constexpr Rows<ZO_DCI_Point, std::uint32_t> draw_dci_depth32_image{92};

// (p1, p2, format, result): gives `result` the device's pixels from the top left corner p1 to the bottom right corner
// p2, in `format`. The DCI slots are empty until a driver fills them.
template <class Point> using Read_Back = Drawing<Point const*, Point const*, ZO_Image_Format const*, ZO_Shared_Image*>;
inline constexpr Read_Back<ZO_Point> read_dc_color_image{93};
inline constexpr Read_Back<ZO_DCI_Point> read_dci_color_image{94};
inline constexpr Read_Back<ZO_Point> read_dc_depth_image{95};
inline constexpr Read_Back<ZO_DCI_Point> read_dci_depth_image{96};

// Paints the hard clip rectangle in the rendition's background colour, at depth 0: clear the depths afterwards.
inline constexpr Drawing<> clear_drawing_buffer{97};
// The depth buffer is the driver's, so the standard routine does nothing.
inline constexpr Drawing<> clear_z_buffer{98};

// (width, height, format, result), with no rendition: gives `result` a new off-screen image.
inline constexpr ZO_Slot_Of<int, int, ZO_Image_Format const*, ZO_Shared_Image*> create_frame_buffer{99};
// (p1, p2, image, dx, dy), with no rendition: shows part of `image` from the top left corner p1 to the bottom right
// corner p2, without a depth test. The pixel dx columns and dy rows from the image's top left lands on p1.
inline constexpr ZO_Slot_Of<ZO_DCI_Point const*, ZO_DCI_Point const*, ZO_Shared_Image const*, int, int>
    display_frame_buffer{100};

// Calls visit(slot) with every slot in turn, each in its own type.
template <class Visit> constexpr void for_each(Visit visit)
{
    auto const each = [&](auto... slots) { (visit(slots), ...); };
    each(draw_3d_tristrip, draw_3d_linestrip, draw_3d_markerstrip, draw_3d_polytriangle, draw_3d_polyline,
         draw_3d_polymarker, draw_3d_polygon);
    each(draw_2d_polytriangle, draw_dc_polytriangle, draw_2di_polytriangle, draw_dci_polytriangle,
         draw_2d_colorized_polytriangle, draw_dc_colorized_polytriangle, draw_2di_colorized_polytriangle,
         draw_dci_colorized_polytriangle, draw_2d_gouraud_polytriangle, draw_dc_gouraud_polytriangle,
         draw_2di_gouraud_polytriangle, draw_dci_gouraud_polytriangle, draw_2d_phong_polytriangle,
         draw_dc_phong_polytriangle, draw_2di_phong_polytriangle, draw_dci_phong_polytriangle,
         draw_2d_textured_polytriangle, draw_dc_textured_polytriangle, draw_2di_textured_polytriangle,
         draw_dci_textured_polytriangle);
    each(draw_2d_polyline, draw_dc_polyline, draw_2di_polyline, draw_dci_polyline, draw_2d_colorized_polyline,
         draw_dc_colorized_polyline, draw_2di_colorized_polyline, draw_dci_colorized_polyline, draw_2d_gouraud_polyline,
         draw_dc_gouraud_polyline, draw_2di_gouraud_polyline, draw_dci_gouraud_polyline, draw_2d_phong_polyline,
         draw_dc_phong_polyline, draw_2di_phong_polyline, draw_dci_phong_polyline, draw_2d_textured_polyline,
         draw_dc_textured_polyline, draw_2di_textured_polyline, draw_dci_textured_polyline);
    each(draw_2d_polymarker, draw_dc_polymarker, draw_2di_polymarker, draw_dci_polymarker, draw_2d_colorized_polymarker,
         draw_dc_colorized_polymarker, draw_2di_colorized_polymarker, draw_dci_colorized_polymarker,
         draw_2d_textured_polymarker, draw_dc_textured_polymarker, draw_2di_textured_polymarker,
         draw_dci_textured_polymarker);
    each(draw_2d_polygon, draw_dc_polygon, draw_2di_polygon, draw_dci_polygon, draw_2d_ellipse, draw_dc_ellipse,
         draw_2di_ellipse, draw_dci_ellipse, draw_2d_elliptical_arc, draw_dc_elliptical_arc, draw_2di_elliptical_arc,
         draw_dci_elliptical_arc, draw_2d_dot, draw_dc_dot, draw_2di_dot, draw_dci_dot, draw_2d_image, draw_dc_image,
         draw_2di_image, draw_dci_image);
    each(draw_dc_rgb32_image, draw_dci_rgb32_image, draw_dc_cmyk32_image, draw_dci_cmyk32_image, draw_dc_index8_image,
         draw_dci_index8_image, draw_dc_gray8_image, draw_dci_gray8_image, draw_dc_bitonal_image,
         draw_dci_bitonal_image, draw_dc_depth16_image, draw_dci_depth16_image, draw_dc_depth32_image,
         draw_dci_depth32_image);
    each(read_dc_color_image, read_dci_color_image, read_dc_depth_image, read_dci_depth_image, clear_drawing_buffer,
         clear_z_buffer, create_frame_buffer, display_frame_buffer);
}

} // namespace ZO_Slot
