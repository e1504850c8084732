#pragma once

#include <zorel/zorel.h>

// A selector that is hit by whatever would paint a pixel of its aperture, at the nearest depth that it has there.
//
// Give it the window and the depth bits of the display, and any other options that shape the picture, such as the pixel
// aspect. Draw the same scene on it: the first item is then what the display shows. With the rendition's hard clip
// restricted to the aperture, most of the scene is never filled at all.
class Picker : public ZO_Selector_Data {
public:
    explicit Picker(ZO_Int_XY size, int depth_bits = 24);

    int establish_configuration() override;

    // Makes the aperture the pixels that lie within `reach` columns and rows of one.
    void aim(ZO_Int_XY pixel, int reach = 0)
    {
        aperture = {pixel.x - reach, pixel.x + reach, pixel.y - reach, pixel.y + reach};
    }

    ZO_Int_Rectangle aperture{0, 0, 0, 0};
};
