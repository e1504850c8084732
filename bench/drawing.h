// Zorel's drawing workloads. As for the peers, the scene is first put into the library's own types, and the screen is
// cleared before each run; every call that draws, and every change of colour, is timed.
#pragma once

#include "harness.h"

Measurement draw_mesh(scenes::Camera const& camera);
// Each thread draws the whole mesh on a device of its own.
Measurement draw_mesh_on_threads(scenes::Camera const& camera, int thread_count);

Measurement fill_flat();
Measurement fill_gouraud();
Measurement fill_textured();

Measurement draw_wire();
Measurement draw_small_strips();

Measurement draw_wide_lines();
Measurement draw_stars();
