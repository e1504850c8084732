#pragma once

#include <zorel/core/code.h>
#include <zorel/core/color.h>
#include <zorel/core/pointer.h>
#include <zorel/core/vector.h>
#include <zorel/state/image.h>

#include <array>

class ZO_Rendition;

// What becomes of a texture coordinate outside 0 to 1. Every code from 3 on mirrors.
struct ZO_Tiling_Mode : ZO_Code {
    enum Value { None, Clamp, Repeat, Mirror };
    using ZO_Code::ZO_Code;
    constexpr ZO_Tiling_Mode(Value value) : ZO_Code(value) {}
};

// Selects one value of a colour.
struct ZO_Channel_Mapping : ZO_Code {
    enum Value { Zero, One, Red, Green, Blue, Alpha, Luminance };
    using ZO_Code::ZO_Code;
    constexpr ZO_Channel_Mapping(Value value) : ZO_Code(value) {}
};

// Lets a client tell its own kinds of texture apart.
struct ZO_Texture_Type : ZO_Code {
    enum Value { Generic };
    using ZO_Code::ZO_Code;
    constexpr ZO_Texture_Type(Value value) : ZO_Code(value) {}
};

// A colour as a function of (u, v, w). A derived class supplies `copy`, `evaluate` and `source_image`.
class ZOREL_API ZO_Texture_Data : public ZO_Counted {
public:
    ZO_Texture_Data() = default;
    // A copy starts without a sampled image, so that whatever is changed in it shows.
    ZO_Texture_Data(ZO_Texture_Data const& other);

    virtual ZO_Texture_Type type() const { return ZO_Texture_Type::Generic; }

    // The colour at a parameter. The pointers say where the texture is being used, and are null when `image` asks.
    virtual ZO_RGBA evaluate(ZO_Parameter const& parameter, ZO_Rendition const* rendition, ZO_Vector const* normal,
                             ZO_Point const* position) const = 0;

    // The image behind the texture, or null.
    virtual ZO_Shared_Image source_image() const = 0;

    // The texture sampled as an RGB32 image, from u = 0, v = 1 at the top left to u = 1, v = 0 at the bottom right.
    // Each channel that `evaluate` gives is held to 0 to 1 before it becomes a byte; one that is not a number gives 0.
    // A width or height of 0 stands for that of the cached image, else of the source image, else for a square 64
    // wide or as wide as asked. The image is cached until another size is wanted, even if `evaluate` changes; as it
    // fills the cache, this is for one thread at a time. Null for a negative size or when memory has run out.
    virtual ZO_Shared_Image image(int width, int height);

    // Whether the texture is nothing but its source image, which allows the rasterizer to look texels up directly.
    virtual bool is_simple_image() const { return false; }

    // Brings a coordinate into 0 to 1 as the mode says; with None it is returned as it is.
    float tile_value(float value, ZO_Tiling_Mode mode) const;
    // Tiles each coordinate by its own mode, and flips v so that it grows downward like the rows of an image.
    ZO_Parameter tile_parameter(ZO_Parameter const& parameter) const;

    // Luminance is 0.3 red + 0.5 green + 0.2 blue. An unknown mapping gives 0.
    float map_value(ZO_RGBA const& color, ZO_Channel_Mapping mapping) const;

    // For u, v and w.
    std::array<ZO_Tiling_Mode, 3> tiling{ZO_Tiling_Mode::Repeat, ZO_Tiling_Mode::Repeat, ZO_Tiling_Mode::Repeat};
    // Asks a derived class to blend between texels; the library does not read it.
    bool interpolate = false;
    // Whether texels that are looked up directly are multiplied by the colour of the surface.
    bool modulate = false;
    // What `image` last built.
    ZO_Shared_Image cached_image;
};

// Its operations need a handle that is not null.
class ZO_Texture : public ZO_Pointer<ZO_Texture_Data> {
public:
    using ZO_Pointer::ZO_Pointer;

    ZO_Shared_Image image(int width, int height) const { return get()->image(width, height); }
    ZO_Shared_Image source_image() const { return get()->source_image(); }
};
