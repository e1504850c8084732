#pragma once

#include "support/canvas.h"

#include <cstdint>

using Bytes = std::vector<std::uint8_t>;

// What one of the five sinks was given.
struct Sent_Rows {
    int slot;
    ZO_DCI_Point p1, p2;
    int row_bytes;
    int resolution; // 0 where the slot has none
    int layout;     // the packing or the bitonal format
    Bytes bytes;    // of all the rows, without their padding
};

// A 64 by 64 device of any colour system that keeps the rows which reach its sink in the form that it asks for, and
// gives all others to the standard routines. It fails the test when a row leaves the hard clip rectangle.
class Row_Recorder : public Idle_Device {
public:
    explicit Row_Recorder(ZO_Color_System system, int resolution = 256);

    // Brings the device and the rendition up to date with `own_renderer_options`.
    void renew();

    template <class Slot, class... Args> void draw(Slot slot, Args... args) const { call(slot, &rendition, args...); }

    ZO_Rendition rendition;
    mutable std::vector<Sent_Rows> sent;
};

inline ZO_Pointer<Row_Recorder> row_recorder(ZO_Color_System system, int resolution = 256)
{
    return ZO_Pointer(new Row_Recorder(system, resolution));
}
