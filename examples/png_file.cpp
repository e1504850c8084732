/*
 * Packs the colour channels of an image, row after row, into one buffer and has libpng's
 * simplified writer store it.
 */
#include "png_file.h"

#include <zorel/core/color.h>

#include <png.h>

#include <span>
#include <vector>

bool write_png(std::filesystem::path const& path, ZO_Shared_Image const& image)
{
    // The null test comes first, since the others look into the image.
    if (!image || image->format != ZO_Image_Format::RGB32 || image->packing != ZO_Packing::Default ||
        image->color_resolution != ZO_Image_Data::full_resolution)
        return false;

    std::vector<png_byte> channels;
    for (unsigned char const* const row : std::span(image->rows, image->height))
        for (ZO_RGB32 const pixel : std::span(reinterpret_cast<ZO_RGB32 const*>(row), image->width))
            channels.insert(channels.end(), {pixel.red, pixel.green, pixel.blue});

    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = image->width;
    header.height = image->height;
    header.format = PNG_FORMAT_RGB;
    // A stride of 0 means rows without gaps, which is how the loop packs them.
    return png_image_write_to_file(&header, path.c_str(), 0, channels.data(), 0, nullptr) != 0;
}
