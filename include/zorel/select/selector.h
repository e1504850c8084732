#pragma once

#include <zorel/state/device.h>

#include <cstdint>

// One primitive that was hit.
struct ZO_Selector_Item {
    constexpr bool operator==(ZO_Selector_Item const&) const = default;

    // The selector's `key` and `primitive_count` while it was being drawn.
    std::intptr_t key;
    int primitive;
    // Its `hit_depth`.
    float depth;
};

struct ZO_Selector_Node : ZO_Selector_Item {
    ZO_Selector_Node* next;
};

// A device that keeps no pixels, but a list of the primitives that were hit, nearest first.
//
// What counts as a hit is for a derived class to say. It supplies establish_configuration(), calls
// set_selector_actions(), and puts routines of its own in some slots, which set `hit` and `hit_depth` when they are
// reached. The simplest way is to be a Gray device, whose sink the selector leaves free and every painted pixel
// reaches. A host then draws its scene as on any other device:
//
//     selector->begin_picture_all(nullptr);
//     for (Object const& object : scene) {
//         selector->key = object.key;
//         selector->call(ZO_Slot::draw_3d_tristrip, &rendition, &object.strip);
//     }
//     selector->end_picture_all();
//     for (ZO_Selector_Item item; selector->show_next_selection_item(&item);)
//         highlight(item.key);
//
// A primitive is an outermost call of one of the selector's actions. All that it draws through others belongs to it.
class ZOREL_API ZO_Selector_Data : public ZO_Device_Data {
public:
    ~ZO_Selector_Data() override;

    // Puts the ZR_Selector_Draw routines in their slots, and in those of their colorized, Gouraud and textured kin,
    // whose colours are dropped. Textured lines and markers, depth images and both clears are emptied. The slots for
    // Phong primitives, CMYK32 and Gray8 rows, read-back and frame buffers are left as they are.
    void set_selector_actions();

    // Records the current hit, if there is one to accept, behind all the items that are at least as near. The
    // selector's actions call this after each primitive. When memory has run out, nothing is recorded.
    void add_selection_item();
    // Takes the nearest item off the list. When there is none, gives false and leaves `item` as it is.
    bool show_next_selection_item(ZO_Selector_Item* item);

    // Empties the list, and sets `key` and both counts to 0.
    void begin_picture(ZO_Document_Info* info) override;
    void end_picture() override {}
    void update(ZO_Int_Rectangle const&) override {}
    void update_palette() override {}

    // The host's name for the object that it is about to draw. Keys are only compared for equality.
    std::intptr_t key = 0;
    // The primitives begun in this picture, hit or not: the first is number 1.
    int primitive_count = 0;
    // The items recorded in this picture, less those that keep_nearest has replaced. Taking items does not lower it.
    int item_count = 0;
    // How many of the selector's actions are running.
    int nesting_depth = 0;

    // Keep one item for each key, the nearest.
    bool keep_nearest = false;
    // Record flagged hits too.
    bool accept_flagged = false;

    // By ascending depth. The selector owns the nodes, and nobody else may link or unlink them.
    ZO_Selector_Node* items = nullptr;

    // For the derived class to set while a primitive is drawn; a smaller depth is nearer. A flagged hit is recorded
    // only with `accept_flagged`. The two flags are cleared when the next primitive begins.
    float hit_depth = 0;
    bool hit = false;
    bool hit_flagged = false;

private:
    void remove_item(ZO_Selector_Node*& link);
    void remove_all_items();

    // The node that was recorded last, or null once it has gone.
    ZO_Selector_Node* newest_ = nullptr;
};
