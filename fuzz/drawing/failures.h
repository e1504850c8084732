#pragma once

#include <zorel/zorel.h>

// A driver's routine may throw. The exception must pass through the library without a leak or a held lock.
struct Driver_Failure {};

// Makes some of the renderer's actions throw, at every so many calls to them; never for 0. Pieces of lines, of polygons
// and of triangles go to these, and so do rows. One renderer at a time can be made to fail.
void fail_at_intervals(ZO_Renderer_Data& renderer, int interval);
