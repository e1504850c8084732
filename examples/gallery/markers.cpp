// The 38 built-in markers, large and small. A cross of hairlines shows the point that each is placed on.
#include "gallery/studio/gallery.h"

namespace {

constexpr int columns = 10, rows = 4;
constexpr ZO_Int_XY cell{96, 124};

void draw_hairlines(Sheet const& sheet, ZO_Point const& point)
{
    constexpr ZO_RGB32 faint{218, 216, 208};
    for (ZO_Vector const& arm : {ZO_Vector(42, 0, 0), ZO_Vector(0, 42, 0)}) {
        ZO_Point const ends[] = {point - arm, point + arm};
        sheet.draw_points(ZO_Slot::draw_2d_colorized_polyline, ends, &faint, /*single=*/true);
    }
}

// The triangles start on a row of their own.
ZO_Int_XY cell_of(int symbol)
{
    // The shift skips two of the 40 places, so the last of the 38 markers, 37, lands on place 39:
    // column 9 of row 0, at the bottom.
    int const place = symbol < Marker_Symbol_Triangle_Up ? symbol : symbol + 2;
    return {place % columns, rows - 1 - place / columns};
}

ZO_Shared_Image draw()
{
    Sheet sheet({columns * cell.x + 24, rows * cell.y + 24});
    sheet.rendition.set_color({30, 60, 110});
    ZO_RGB32 const colors[] = {{200, 60, 50}, {220, 140, 20}, {40, 140, 100}};

    // Marker_Symbol_None follows the last symbol to be drawn and serves as the end of the loop.
    for (int symbol = 0; symbol < Marker_Symbol_None; ++symbol) {
        ZO_Int_XY const place = cell_of(symbol);
        ZO_Point const large[] = {{float(place.x * cell.x + 60), float(place.y * cell.y + 88), 0}};
        // The hairlines go down first, so that the marker is drawn over them.
        draw_hairlines(sheet, large[0]);
        sheet.rendition.set_marker_symbol(symbol);
        sheet.rendition.set_marker_size(26);
        sheet.draw_points(ZO_Slot::draw_2d_polymarker, large);

        ZO_Point const below = large[0] - ZO_Vector(0, 58, 0);
        ZO_Point const small[] = {below - ZO_Vector(22, 0, 0), below, below + ZO_Vector(22, 0, 0)};
        // The rendition keeps its marker size between draws, so both sizes are set again for each
        // symbol. The three small markers take a colour each, where the hairlines share one.
        sheet.rendition.set_marker_size(7);
        sheet.draw_points(ZO_Slot::draw_2d_colorized_polymarker, small, colors, /*single=*/false);
    }
    return sheet.finish();
}

Picture const picture("markers", draw);

} // namespace
