#pragma once

#include "drawing/checking_device.h"
#include "input.h"

// A host that does as the input says. Its arrays are as long as it declares, and the points that it gives to DC and
// DCI actions lie inside the hard clip. Beyond that it keeps to nothing.
struct Host {
    // A point in or about the window, or anywhere.
    template <class Point> Point device_point()
    {
        ZO_Int_Rectangle const window = this->window();
        if constexpr (std::is_same_v<Point, ZO_DCI_Point>) {
            auto const from = [&](int edge) { return int(unsigned(edge) + unsigned(input.integer(-8, 39))); };
            return {from(window.x0), from(window.y0), input.integer(0, 191)};
        } else {
            return {float(window.x0) + input.real(-8, 40), float(window.y0) + input.real(-8, 40), input.real(0, 192)};
        }
    }

    ZO_Int_Rectangle window() const { return window_of(*renderer); }

    // In the coordinates that the renderer's actions take.
    static ZO_Int_Rectangle window_of(ZO_Renderer_Data const& renderer)
    {
        ZO_Renderer_Options const& options = renderer.current_renderer_options;
        return options.local_coordinates() ? options.local_extent() : options.window_extent();
    }

    Input& input;
    ZO_Pointer<Checking_Device> device;
    ZO_Renderer renderer; // the device, or a selector
    ZO_Rendition rendition;
};

// Changes one thing in the rendition.
void change_setting(Host& host);
void call_action(Host& host);
// Calls one of the routines that the library offers to drivers, such as a line fill or a span rasterizer.
void call_driver_routine(Host& host);
