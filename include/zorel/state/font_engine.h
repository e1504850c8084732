#pragma once

#include <zorel/core/directory.h>
#include <zorel/core/list.h>
#include <zorel/geometry/contour_set.h>
#include <zorel/state/font.h>
#include <zorel/state/options.h>
#include <zorel/state/renderer.h>

class ZO_Rendition;

// What an engine reports about a character, in the units of its outline and measured from the outline's origin.
struct ZO_Glyph_Metrics {
    // The bounds of the outline.
    float x0, x1, y0, y1;
    // Where the next character starts.
    float advance_x, advance_y;
};

using ZO_Directory_List = ZO_List<ZO_Directory>;

struct ZO_Font_List : ZO_List<ZO_Font> {
    // Stays null. It is handed out where there is no font.
    ZO_Font no_font;
};

// Draws text for a renderer. The library keeps the engine's directories and fonts, and brings 3D text to the device;
// a derived class owns the two lists, and supplies `copy`, the 2D text and the outlines.
//
// The lists are walked with a cursor, which stays good while items are added:
//
//     void* cursor;
//     for (ZO_Directory* dir = engine.first_dir(cursor); dir; dir = engine.next_dir(cursor))
//         ...
class ZOREL_API ZO_Font_Engine_Data : public ZO_Counted {
public:
    explicit ZO_Font_Engine_Data(ZO_Renderer const& renderer);

    // Runs the engine's configuration step and returns its result, 0 for success.
    int establish() { return establish_configuration(); }
    virtual int establish_configuration();

    // Appends a folder in which to look for fonts. The path is copied.
    virtual void add_dir(char const* path);
    // These give null at the end of the list, and the cursor then stays there.
    virtual ZO_Directory* first_dir(void*& cursor) const;
    virtual ZO_Directory* next_dir(void*& cursor) const;
    virtual ZO_Directory* dir(void* cursor) const;

    // Appends the font and returns a cursor at it.
    virtual void* add_font(ZO_Font const& font);
    // These give a null font at the end of the list, and the cursor then stays there.
    virtual ZO_Font const& first_font(void*& cursor) const;
    virtual ZO_Font const& next_font(void*& cursor) const;
    virtual ZO_Font const& font(void* cursor) const;

    virtual void set_renderer(ZO_Renderer const& new_renderer);

    virtual ZO_Directory_List& dir_list() = 0;
    virtual ZO_Directory_List const& dir_list() const = 0;
    virtual ZO_Font_List& font_list() = 0;
    virtual ZO_Font_List const& font_list() const = 0;

    // Text at a point in device coordinates: `count` 16-bit characters, `count` bytes, or a zero-terminated string.
    virtual void draw_2d_text(ZO_Rendition const& rendition, ZO_Point const& point, unsigned short const* text,
                              int count) = 0;
    virtual void draw_2d_text(ZO_Rendition const& rendition, ZO_Point const& point, char const* text, int count) = 0;
    virtual void draw_2d_text(ZO_Rendition const& rendition, ZO_Point const& point, char const* text) = 0;

    // Text at a point in object space, passed to the matching draw_2d_text. Nothing is drawn when the point falls
    // outside the hard clip rectangle or behind the camera.
    virtual void draw_3d_text(ZO_Rendition const& rendition, ZO_Point const& point, unsigned short const* text,
                              int count);
    virtual void draw_3d_text(ZO_Rendition const& rendition, ZO_Point const& point, char const* text, int count);
    virtual void draw_3d_text(ZO_Rendition const& rendition, ZO_Point const& point, char const* text);

    // The outline of a character; the engine also fills in its metrics.
    virtual ZO_Contour_Set char_outline(ZO_Rendition const& rendition, unsigned short character,
                                        ZO_Glyph_Metrics* metrics) = 0;
    // The same, unless an engine overrides it to give `flags` a meaning.
    virtual ZO_Contour_Set get_char_outline(ZO_Rendition const& rendition, unsigned short character, int flags,
                                            ZO_Glyph_Metrics* metrics);

    // The renderer that the engine draws for, which it keeps alive.
    ZO_Renderer renderer;
    // Whatever a derived class wants kept for as long as the engine lives.
    ZO_Pointer<ZO_Counted> attachment;
    // The engine's own options; empty until a derived class defines some.
    ZO_Option_Table options;
};
