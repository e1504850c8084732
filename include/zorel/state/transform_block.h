#pragma once

#include <zorel/core/camera.h>
#include <zorel/core/matrix.h>
#include <zorel/core/rectangle.h>
#include <zorel/geometry/contour_set.h>
#include <zorel/state/attribute_codes.h>

class ZO_Renderer_Data;

// The block of a rendition that ties it to a renderer, maps object space to the device and limits where it draws.
//
//   object --modelling--> world --viewing--> view --projection--> projected --screen_mapping--> device
//
// The products of these matrices give the camera's own w: in perspective, 0 at the eye and 1 at the target.
class ZOREL_API ZO_Transform_Data : public ZO_Counted {
public:
    // The default camera, looking through the whole of the renderer's window. The renderer may be null.
    explicit ZO_Transform_Data(ZO_Renderer_Data const* renderer);
    ZO_Counted* copy() const override;

    // Not retained.
    ZO_Renderer_Data const* renderer;
    // Never null.
    ZO_Camera camera;
    // The pixels onto which the camera's field is mapped.
    ZO_Int_Rectangle viewport{};
    // Null stands for the identity.
    ZO_Matrix modelling_matrix;
    ZO_Matrix viewing_matrix;
    ZO_Matrix projection_matrix;
    // Null without a renderer.
    ZO_Matrix screen_mapping;
    ZO_Matrix world_to_device;
    ZO_Matrix object_to_device;
    // Null until ZO_Rendition::object_to_projected() asks for it.
    ZO_Matrix object_to_projected;
    // Nothing is drawn outside it, and nothing at all when its bounds cross.
    ZO_Int_Rectangle hard_clip{};
    // A region of float points to which drawing is further limited, or null.
    ZO_Contour_Set complex_clip;
    // Out of date unless combined_clip_valid is set; read it through ZO_Rendition::combined_clip().
    ZO_Contour_Set combined_clip;
    float reserved[2] = {1, 1};
    ZO_Handedness handedness = ZO_Handedness::Left;
    // Whether a sink is to test and store depths. It follows "Buffer Depth", but is off for display_frame_buffer.
    bool depth_buffered = false;
    // The viewport was given, and so does not follow the renderer's window.
    bool viewport_set = false;
    bool combined_clip_valid = false;

protected:
    friend class ZO_Rendition;

    // Takes the hard clip, the depth range and, unless it was given, the viewport from the renderer.
    void follow_renderer();
    void follow_camera();
    void set_hard_clip(ZO_Int_Rectangle const& rectangle);
    // The renderer's window in the coordinates in which it is drawn on. There must be a renderer.
    ZO_Int_Rectangle renderer_extent() const;

    // Rebuilds screen_mapping and returns it.
    ZO_Matrix screen_matrix();
    // Rebuilds object_to_device too.
    void validate_world_to_device();
    void validate_object_to_device();
    void validate_object_to_projected();
    void validate_combined_clip();
};
