/*
 * Builds the byte programs of the built-in markers at compile time, so that finding one is a range
 * check and an index by the symbol's value. Short strokes, each an instruction with its operands,
 * are joined behind a header whose anchor says which place of the glyph lands on the marker's
 * point. glyph_reach reads that anchor back to tell how far a glyph extends, so shapes, anchors
 * and reach must change together.
 */
#include "raster/markers/glyphs.h"

#include <zorel/raster/markers.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace zorel {
namespace {

// The marker's size spans this many units of a glyph.
constexpr signed char extent = 64;

template <std::size_t size> using Strokes = std::array<signed char, size>;

// clang-format off
constexpr Strokes<1>  fill           {Glyph_Begin_Fill};
constexpr Strokes<3>  dot            {1,    0,   0};
constexpr Strokes<10> plus           {2,  -64,   0,   64,   0,       2,    0, -64,    0,  64};
constexpr Strokes<10> cross          {2,  -45, -45,   45,  45,       2,  -45,  45,   45, -45};
// Four corners take five points, as the last repeats the first to close the outline. Each lies
// hypot(45, 45), about 63.6 units, from the centre, just within the circle.
constexpr Strokes<11> square         {5,  -45, -45,  -45,  45,   45,  45,   45, -45,  -45, -45};
constexpr Strokes<11> diamond        {5,  -64,   0,    0,  64,   64,   0,    0, -64,  -64,   0};
// The centroid is at 0, as 64 - 32 - 32 = 0, so a centred triangle balances on its point.
constexpr Strokes<9>  triangle_up    {4,    0,  64,  -55, -32,   55, -32,    0,  64};
constexpr Strokes<9>  triangle_down  {4,    0, -64,  -55,  32,   55,  32,    0, -64};
constexpr Strokes<9>  triangle_left  {4,  -64,   0,   32, -55,   32,  55,  -64,   0};
constexpr Strokes<9>  triangle_right {4,   64,   0,  -32, -55,  -32,  55,   64,   0};
constexpr Strokes<5>  circle         {Glyph_Ellipse,  -64, -64,   64,  64};
constexpr Strokes<5>  inner_circle   {Glyph_Ellipse,  -22, -22,   22,  22};
// clang-format on

struct Anchor {
    signed char x, y;
};

constexpr Anchor center{0, 0}, top{0, 64}, bottom{0, -64}, left{-64, 0}, right{64, 0};

using Program = std::array<signed char, 32>;

// What is left of the program is 0, which ends it.
constexpr Program glyph(Anchor anchor, auto const&... strokes)
{
    constexpr signed char version = 1;
    Program program{version, anchor.x, anchor.y, extent, extent};
    // The longest program, cross with plus, takes 5 + 10 + 10 bytes and the end, 26 of 32. One too
    // long for the array would fail to compile.
    auto next = program.begin() + Glyph_Header::bytes;
    ((next = std::ranges::copy(strokes, next).out), ...);
    *next = Glyph_End;
    return program;
}

// In the order of ZO_Marker_Symbol.
constexpr Program marker_glyphs[] = {
    glyph(center, dot),
    glyph(center, plus),
    glyph(center, cross),
    glyph(center, cross, plus),

    glyph(center, circle),
    glyph(center, circle, dot),
    glyph(center, circle, plus),
    glyph(center, circle, cross),
    glyph(center, circle, inner_circle),
    glyph(center, fill, circle),

    glyph(center, square),
    glyph(center, square, dot),
    glyph(center, square, cross),
    glyph(center, fill, square),

    glyph(center, diamond),
    glyph(center, diamond, dot),
    glyph(center, diamond, plus),
    glyph(center, fill, diamond),

    glyph(center, triangle_up),
    glyph(center, triangle_up, dot),
    glyph(center, fill, triangle_up),
    glyph(top, triangle_up),
    glyph(top, fill, triangle_up),

    glyph(center, triangle_down),
    glyph(center, triangle_down, dot),
    glyph(center, fill, triangle_down),
    glyph(bottom, triangle_down),
    glyph(bottom, fill, triangle_down),

    glyph(center, triangle_left),
    glyph(center, triangle_left, dot),
    glyph(center, fill, triangle_left),
    glyph(left, triangle_left),
    glyph(left, fill, triangle_left),

    glyph(center, triangle_right),
    glyph(center, triangle_right, dot),
    glyph(center, fill, triangle_right),
    glyph(right, triangle_right),
    glyph(right, fill, triangle_right),
};
// This checks the count and not the order: two entries swapped would still compile, and draw each
// other's marker.
static_assert(std::size(marker_glyphs) == Marker_Symbol_None);

} // namespace

signed char const* glyph_of(ZO_Marker_Symbol symbol)
{
    return symbol >= 0 && symbol < Marker_Symbol_None ? marker_glyphs[symbol].data() : nullptr;
}

double glyph_reach(ZO_Marker_Data const& marker)
{
    // A triangle's base lies 96 units from its tip.
    constexpr double tip_reach = 96.0 / extent;
    signed char const* const program = glyph_of(marker.symbol);
    Glyph_Header const header = program ? Glyph_Header::of(program) : Glyph_Header{};
    // Anchored at its tip, a triangle of size 10 reaches 10 * 96 / 64 = 15 pixels, while a centred
    // glyph reaches 10. A symbol without a program has a zero header and counts as centred.
    return std::abs(double(marker.size)) * (header.anchor_x != 0 || header.anchor_y != 0 ? tip_reach : 1);
}

} // namespace zorel
