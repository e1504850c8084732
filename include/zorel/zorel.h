// The whole public interface of Zorel.
#pragma once

#include <zorel/core/assertion.h>
#include <zorel/core/camera.h>
#include <zorel/core/code.h>
#include <zorel/core/color.h>
#include <zorel/core/directory.h>
#include <zorel/core/global.h>
#include <zorel/core/list.h>
#include <zorel/core/matrix.h>
#include <zorel/core/matrix_data.h>
#include <zorel/core/module.h>
#include <zorel/core/object.h>
#include <zorel/core/pointer.h>
#include <zorel/core/rectangle.h>
#include <zorel/core/shared_tables.h>
#include <zorel/core/string.h>
#include <zorel/core/vector.h>
#include <zorel/geometry/contour_set.h>
#include <zorel/geometry/face_triangulation.h>
#include <zorel/geometry/polygon_rank.h>
#include <zorel/state/clip_codes.h>
#include <zorel/state/cutting_plane.h>
#include <zorel/state/font.h>
#include <zorel/state/light.h>
#include <zorel/state/shape_engine.h>
