/*
 * Sets the default colours and lets each attribute block duplicate itself on the heap through its
 * copy constructor.
 */
#include <zorel/state/attribute_blocks.h>

namespace {

ZO_Driver_Color without_palette(ZO_RGB32 rgb)
{
    ZO_Driver_Color color;
    color.set_rgb(rgb, nullptr);
    return color;
}

} // namespace

// Members are initialised in the order of their declaration, whatever this list says, so
// front_color, contrast_color and material must be declared before the members copied from them.
ZO_Color_Data::ZO_Color_Data()
    : front_color(without_palette({0, 0, 0})), back_color(front_color),
      contrast_color(without_palette({255, 255, 255})), background_color(contrast_color), material(ZO_Basic_Material()),
      back_material(material)
{}

ZO_Counted* ZO_Color_Data::copy() const
{
    return new ZO_Color_Data(*this);
}

ZO_Counted* ZO_Line_Data::copy() const
{
    return new ZO_Line_Data(*this);
}

ZO_Counted* ZO_Face_Data::copy() const
{
    return new ZO_Face_Data(*this);
}

ZO_Counted* ZO_Marker_Data::copy() const
{
    return new ZO_Marker_Data(*this);
}

ZO_Counted* ZO_Text_Data::copy() const
{
    return new ZO_Text_Data(*this);
}

ZO_Counted* ZO_Misc_Data::copy() const
{
    return new ZO_Misc_Data(*this);
}
