/*
 * Edits the names in shared font data, which is created when the first name is given to a null
 * font.
 */
#include <zorel/state/font.h>

namespace {

// Null only when memory has run out.
ZO_Font_Data* data_of(ZO_Font& font)
{
    if (!font)
        font.create_empty_data();
    return font.get();
}

} // namespace

ZO_Counted* ZO_Font_Data::copy() const
{
    return new ZO_Font_Data(*this);
}

void ZO_Font::create_empty_data()
{
    ZO_Pointer::operator=(new ZO_Font_Data);
}

void ZO_Font::set_name(char const* name)
{
    if (ZO_Font_Data* const data = data_of(*this)) {
        data->name.copy(name);
        // Marks the name as given explicitly; set_full_name() leaves these flags alone.
        data->specified |= ZO_Font_Data::Name;
    }
}

void ZO_Font::set_full_name(char const* full_name)
{
    if (ZO_Font_Data* const data = data_of(*this))
        data->full_name.copy(full_name);
}
