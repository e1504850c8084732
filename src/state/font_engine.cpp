/*
 * Keeps an engine's lists of directories and fonts, and walks them through untyped cursors that
 * the caller holds. It also reduces text placed in 3D to 2D text: the anchor point is transformed
 * and clipped, and the text is drawn only if that point is visible.
 */
#include <zorel/state/font_engine.h>

#include <zorel/state/clip_codes.h>
#include <zorel/state/rendition.h>

namespace {

// A cursor is the address of a link, which is a list's head or a node's `next`. It stands at the node linked to.
template <class T> using Link = typename ZO_List<T>::Node*;

template <class T> void* start_of(ZO_List<T> const& list)
{
    // The address of the head exists even when the list is empty, so a walk can start there and
    // find null.
    return const_cast<Link<T>*>(&list.head);
}

template <class T> void* end_of(ZO_List<T> const& list)
{
    // This link is null until something is appended, and then leads to the new node. In an empty
    // list that link is the head itself.
    return list.tail ? &list.tail->next : start_of(list);
}

template <class T> T* item_at(void* cursor)
{
    Link<T> const node = *static_cast<Link<T>*>(cursor);
    return node ? &node->item : nullptr;
}

template <class T> void advance(void*& cursor)
{
    // At the end the cursor stays on the null link, so further calls keep giving null instead of
    // running off the list.
    if (Link<T> const node = *static_cast<Link<T>*>(cursor))
        cursor = &node->next;
}

ZO_Font const& font_at(ZO_Font_List const& list, void* cursor)
{
    ZO_Font const* const font = item_at<ZO_Font>(cursor);
    // The callers return a reference, so the end of the list needs a real object to refer to.
    return font ? *font : list.no_font;
}

template <class... Text>
void draw_if_visible(ZO_Font_Engine_Data& engine, ZO_Rendition const& rendition, ZO_Point const& point, Text... text)
{
    // With a count of one, the result is 1 for an anchor inside the hard clip and 0 for one
    // outside. Text whose anchor is outside is dropped whole, even if some of its letters would
    // reach into view.
    ZO_Point anchor;
    float w;
    short code;
    // A point counts as inside only when its w is above the camera's limit.
    if (ZR_Transform_And_Clip(&rendition, 1, &point, &anchor, &w, &code) > 0)
        engine.draw_2d_text(rendition, anchor, text...);
}

} // namespace

ZO_Font_Engine_Data::ZO_Font_Engine_Data(ZO_Renderer const& renderer) : renderer(renderer) {}

int ZO_Font_Engine_Data::establish_configuration()
{
    return 0;
}

void ZO_Font_Engine_Data::set_renderer(ZO_Renderer const& new_renderer)
{
    renderer = new_renderer;
}

void ZO_Font_Engine_Data::add_dir(char const* path)
{
    dir_list().append(ZO_Directory(path));
}

ZO_Directory* ZO_Font_Engine_Data::first_dir(void*& cursor) const
{
    cursor = start_of(dir_list());
    return item_at<ZO_Directory>(cursor);
}

ZO_Directory* ZO_Font_Engine_Data::next_dir(void*& cursor) const
{
    advance<ZO_Directory>(cursor);
    return item_at<ZO_Directory>(cursor);
}

ZO_Directory* ZO_Font_Engine_Data::dir(void* cursor) const
{
    return item_at<ZO_Directory>(cursor);
}

void* ZO_Font_Engine_Data::add_font(ZO_Font const& font)
{
    ZO_Font_List& fonts = font_list();
    // Must be taken before the append. With fonts A and B listed, it is the address of B's null
    // `next`, which the append then makes lead to the new font; taken afterwards, it would stand
    // one past it.
    void* const cursor = end_of(fonts);
    fonts.append(font);
    return cursor;
}

ZO_Font const& ZO_Font_Engine_Data::first_font(void*& cursor) const
{
    cursor = start_of(font_list());
    return font_at(font_list(), cursor);
}

ZO_Font const& ZO_Font_Engine_Data::next_font(void*& cursor) const
{
    advance<ZO_Font>(cursor);
    return font_at(font_list(), cursor);
}

ZO_Font const& ZO_Font_Engine_Data::font(void* cursor) const
{
    return font_at(font_list(), cursor);
}

void ZO_Font_Engine_Data::draw_3d_text(ZO_Rendition const& rendition, ZO_Point const& point, unsigned short const* text,
                                       int count)
{
    draw_if_visible(*this, rendition, point, text, count);
}

void ZO_Font_Engine_Data::draw_3d_text(ZO_Rendition const& rendition, ZO_Point const& point, char const* text,
                                       int count)
{
    draw_if_visible(*this, rendition, point, text, count);
}

void ZO_Font_Engine_Data::draw_3d_text(ZO_Rendition const& rendition, ZO_Point const& point, char const* text)
{
    draw_if_visible(*this, rendition, point, text);
}

ZO_Contour_Set ZO_Font_Engine_Data::get_char_outline(ZO_Rendition const& rendition, unsigned short character, int,
                                                     ZO_Glyph_Metrics* metrics)
{
    // The unnamed int argument has no effect on the outline.
    return char_outline(rendition, character, metrics);
}
