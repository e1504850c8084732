#pragma once

#include <zorel/zorel.h>

// Every piece of a line that is far wider than the window may cover all of it, and a dashed line or a huge curve has
// thousands of pieces. That takes long without being endless, so the host gives up on such lines after a while. It does
// so by an exception, which must pass through the library without a leak. Other lines have only the limit on time.
struct Out_Of_Patience {};

// Starts counting the pieces that reach the renderer's 2D actions. One renderer at a time can be watched.
void count_pieces(ZO_Renderer_Data& renderer);
// To be called before each primitive, with the rendition that it is drawn in.
void expect_pieces_of(ZO_Rendition const& rendition);
