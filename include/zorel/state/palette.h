#pragma once

#include <zorel/core/code.h>
#include <zorel/core/color.h>
#include <zorel/core/pointer.h>
#include <zorel/state/attribute_codes.h>

#include <optional>

class ZO_Renderer_Data;

// What a device's pixels are: palette indices, ZO_RGB32, single bits, 8-bit grays or ZO_CMYK32.
struct ZO_Color_System : ZO_Code {
    enum Value { Mapped, RGB, Bitonal, Gray, CMYK };
    using ZO_Code::ZO_Code;
    constexpr ZO_Color_System(Value value) : ZO_Code(value) {}
};

struct ZO_Int_RGB {
    constexpr bool operator==(ZO_Int_RGB const&) const = default;

    int red, green, blue;
};

// A block of palette entries that holds every combination of some levels of red, green and blue, so that a colour
// finds its index by arithmetic. Red varies slowest and blue fastest.
class ZOREL_API ZO_Color_Cube {
public:
    static constexpr int max_dither_indices = 4;

    // A level shows its fraction of the highest, to the power 1 / gamma. With fewer than one level in a channel, the
    // cube has size 0 and fits no palette.
    explicit ZO_Color_Cube(ZO_Int_RGB levels = {2, 2, 2}, float gamma = 1, int base = 0);

    // The opaque colour of one of the cube's palette indices.
    ZO_RGB32 color(int index) const;

    // The palette index of the nearest entry.
    int closest_match(ZO_RGB32 const& color) const
    {
        auto const level = [](unsigned value, unsigned maximum) { return (value * maximum + 128) >> 8; };
        return index_of(level(color.red, maxima.red), level(color.green, maxima.green), level(color.blue, maxima.blue));
    }

    // Writes the 1 to max_dither_indices entries whose mixture shows the colour, darkest first, and returns how many.
    // For each index after the first, a halftone level goes to `patterns`: the share of the pixels, in 256ths, that
    // take this index or a later one.
    int dithered_match(ZO_RGB32 const& color, int* indices, ZO_Face_Pattern* patterns) const;

    // The palette index of the first entry.
    int base;
    ZO_Int_RGB levels;
    float gamma;
    // These follow from the levels: the number of entries, the step from level to level, and the highest levels.
    int size;
    ZO_Int_RGB strides;
    ZO_Int_RGB maxima;

private:
    void validate();

    // Unsigned, so that a cube too large for any palette wraps round.
    int index_of(unsigned red, unsigned green, unsigned blue) const
    {
        return int(base + red * strides.red + green * strides.green + blue * strides.blue);
    }
};

// A block of palette entries that runs from black to white.
class ZOREL_API ZO_Gray_Ramp {
public:
    // The gamma is as a cube's. With fewer than one gray, the ramp fits no palette.
    explicit ZO_Gray_Ramp(int count = 2, float gamma = 1, int base = 0);

    // The opaque gray of one of the ramp's palette indices.
    ZO_RGB32 color(int index) const;

    // The palette index of the gray nearest to (5 red + 8 green + 3 blue) / 16.
    int closest_match(ZO_RGB32 const& color) const
    {
        std::int64_t const sixteenths = 5 * color.red + 8 * color.green + 3 * color.blue;
        return int(base + ((sixteenths * maximum + 2048) >> 12));
    }

    // The palette index of the first entry.
    int base;
    int count;
    float gamma;
    // The highest level: count - 1.
    int maximum;

private:
    void validate();
};

struct ZO_Palette_Entry {
    bool in_use() const { return use_count != 0; }

    // Means nothing while the entry is not in use.
    ZO_RGB32 color;
    // How many installs use the entry.
    int use_count;
};

class ZOREL_API ZO_Palette_Data : public ZO_Counted {
public:
    static constexpr int entry_count = 256;

    ZO_Palette_Data();
    ZO_Counted* copy() const override;

    ZO_Palette_Entry entries[entry_count];
    // The cube and the ramp that were installed last.
    std::optional<ZO_Color_Cube> color_cube;
    std::optional<ZO_Gray_Ramp> gray_ramp;
};

// The colours that the indices of a Mapped device show. Layered renderers share a device's palette by installing
// theirs into it, and an entry stays as long as one of them uses it. A null handle reads as an empty palette.
class ZOREL_API ZO_Palette : public ZO_Pointer<ZO_Palette_Data> {
public:
    using ZO_Pointer::ZO_Pointer;
    // A new palette with no entry in use.
    ZO_Palette();

    // An index outside 0 to 255 gives an unused entry of the all-zero colour.
    ZO_Palette_Entry entry(int index) const
    {
        bool const exists = get() && index >= 0 && index < ZO_Palette_Data::entry_count;
        return exists ? get()->entries[index] : ZO_Palette_Entry{};
    }

    // The index for a colour: from the ramp if the colour is nearly gray, else from the cube. Where there is neither,
    // or `exhaustive` is set, it is the nearest entry in use (the lowest of equals), and -1 if none is.
    int closest_match(ZO_RGB32 const& color, bool exhaustive = false) const;

    // Whether the palettes agree on every entry that both use.
    bool is_equal_to(ZO_Palette const& other) const;

    // The first index of the lowest run of `count` unused entries, or -1.
    int first_available_block(int count) const;

    // Each adds one use to the entries that it needs. False, with nothing changed, when one of them is in use with
    // another colour, or a cube or a ramp does not lie within 0 to 255.
    bool install(ZO_Color_Cube const& cube);
    bool install(ZO_Gray_Ramp const& ramp);
    bool install(ZO_Palette const& other);

    // Takes one use from each entry that `other` uses, and drops the cube and the ramp if `other` has one. False, with
    // nothing changed, when one of those entries is unused here or has another colour.
    bool remove(ZO_Palette const& other);
};

// A colour as it was asked for and as a device will show it. The setters look in the renderer's current "Palette";
// without a renderer, or outside 0 to 255, an entry has the all-zero colour.
struct ZOREL_API ZO_Driver_Color {
    // Finds the closest index. If there is none, the device shows the colour itself.
    void set_rgb(ZO_RGB32 rgb, ZO_Renderer_Data const* renderer);
    // Shows the colour by the given index.
    void set_rgb(ZO_RGB32 rgb, int index, ZO_Renderer_Data const* renderer);
    // Asks for whatever colour the index shows.
    void set_index(int index, ZO_Renderer_Data const* renderer);

    bool operator==(ZO_Driver_Color const&) const = default;

    ZO_RGB32 rgb;
    // -1 for none.
    int index = -1;
    ZO_RGB32 device;
};

// A table in which a driver may keep what it likes for each palette index. The library never reads one.
class ZOREL_API ZO_Color_Mapper : public ZO_Counted {
public:
    ZO_Counted* copy() const override;

    std::uint32_t table[ZO_Palette_Data::entry_count] = {};
};
