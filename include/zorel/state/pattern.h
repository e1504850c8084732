#pragma once

#include <zorel/core/pointer.h>

// The patterns of lines and faces. A pattern never changes once it is built, and one that is empty is drawn solid.

class ZOREL_API ZO_Dash_Pattern_Data : public ZO_Counted {
public:
    // As ZO_Dash_Pattern's; where that gives a null handle, `dashes` is null.
    ZO_Dash_Pattern_Data(int count, short const* lengths, short period);
    ZO_Dash_Pattern_Data(ZO_Dash_Pattern_Data const& other);
    ~ZO_Dash_Pattern_Data() override;
    ZO_Counted* copy() const override;

    // A dash record like the built-in ones: {period, count, count lengths, -1}.
    short const* dashes;
};

// A client's own dashes, for Line_Pattern_User.
class ZOREL_API ZO_Dash_Pattern : public ZO_Pointer<ZO_Dash_Pattern_Data> {
public:
    using ZO_Pointer::ZO_Pointer;
    ZO_Dash_Pattern() = default;
    // Copies the lengths, which are drawn and skipped in turn; a dash of length 0 is a dot. Their unit is
    // "Pattern_Scale" x the line block's pattern_scale / 100 pixels: by default half a pixel. A period of 0 or less
    // stands for their 16-bit sum. Null when the count is negative or beyond a short, or the lengths are missing.
    ZO_Dash_Pattern(int count, short const* lengths, short period);

    // True for a null handle too.
    bool empty() const { return !get() || !get()->dashes || get()->dashes[1] == 0; }
};

class ZOREL_API ZO_Fill_Pattern_Data : public ZO_Counted {
public:
    // As ZO_Fill_Pattern's; where that gives a null handle, `bits` is null.
    ZO_Fill_Pattern_Data(int width, int height, unsigned char const* bits, bool copy);
    ZO_Fill_Pattern_Data(ZO_Fill_Pattern_Data const& other);
    ~ZO_Fill_Pattern_Data() override;
    ZO_Counted* copy() const override;

    // Row after row, from the bottom up. The lowest bit of a byte is its leftmost pixel.
    unsigned char const* bits = nullptr;
    int width;
    int height;
    int row_bytes;
    bool owns;
};

// A client's own bitmap, of any size, for Face_Pattern_User. The face is painted where a bit is clear.
class ZOREL_API ZO_Fill_Pattern : public ZO_Pointer<ZO_Fill_Pattern_Data> {
public:
    using ZO_Pointer::ZO_Pointer;
    ZO_Fill_Pattern() = default;
    // Each row takes (width + 7) / 8 bytes. Unless they are copied, the bits must outlive every handle.
    // Null when there are no pixels or no bits.
    ZO_Fill_Pattern(int width, int height, unsigned char const* bits, bool copy);

    // True for a null handle too.
    bool empty() const { return !get() || !get()->bits; }
};

// One family of parallel hatch lines. The unit of its lengths is "Pattern_Scale" x the face block's hatch_scale pixels:
// by default 50 pixels, a hundred times that of a dash pattern.
class ZOREL_API ZO_Parallel_Line_Set {
public:
    ZO_Parallel_Line_Set() = default;
    // Copies the dashes. Without any, or without the memory for them, the lines are solid.
    ZO_Parallel_Line_Set(float base_x, float base_y, float angle, float spacing, float stagger, int dash_count,
                         float const* dashes);
    ZO_Parallel_Line_Set(ZO_Parallel_Line_Set const& other);
    ZO_Parallel_Line_Set& operator=(ZO_Parallel_Line_Set const& other);
    ~ZO_Parallel_Line_Set();

    // A point that one of the lines passes through, measured from the rendition's pattern origin.
    float base_x = 0;
    float base_y = 0;
    // The direction of the lines on the device, in radians from x towards y.
    float angle = 0;
    // From each line across to the next.
    float spacing = 1;
    // How far along the dashes move from each line to the next.
    float stagger = 0;
    int dash_count = 0;
    // Drawn and skipped in turn, and a dash of length 0 is a dot; null for solid lines.
    float const* dashes = nullptr;
    // The period of the dashes; 1 for solid lines.
    float dash_sum = 1;

private:
    void set_dashes(int count, float const* lengths);
};

class ZOREL_API ZO_Hatch_Pattern_Data : public ZO_Counted {
public:
    // As ZO_Hatch_Pattern's; where that gives a null handle, `line_sets` is null and `count` 0.
    ZO_Hatch_Pattern_Data(int count, ZO_Parallel_Line_Set const* sets, bool copy);
    ZO_Hatch_Pattern_Data(ZO_Hatch_Pattern_Data const& other);
    ~ZO_Hatch_Pattern_Data() override;
    ZO_Counted* copy() const override;

    int count = 0;
    ZO_Parallel_Line_Set const* line_sets = nullptr;
    bool owns;
};

// Families of lines that are drawn over one another, for Face_Pattern_Hatch. The lines have weight 1 and the contrast
// colour, which is white by default; under Pattern_Inverted they have the face's colour.
class ZOREL_API ZO_Hatch_Pattern : public ZO_Pointer<ZO_Hatch_Pattern_Data> {
public:
    using ZO_Pointer::ZO_Pointer;
    ZO_Hatch_Pattern() = default;
    // Unless they are copied, the sets must outlive every handle. Null when there are none.
    ZO_Hatch_Pattern(int count, ZO_Parallel_Line_Set const* sets, bool copy);

    // True for a null handle too.
    bool empty() const { return !get() || !get()->line_sets; }
};
