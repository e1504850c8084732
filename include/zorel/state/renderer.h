#pragma once

#include <zorel/core/code.h>
#include <zorel/core/list.h>
#include <zorel/state/renderer_options.h>
#include <zorel/state/slots.h>

#include <concepts>
#include <type_traits>

// Whatever a host wants to tell its drivers about a picture. The library hands it on unread.
struct ZO_Document_Info;

// Where a slot's routine came from. This steers inheritance only: a slot can be called in any state.
struct ZO_Action_State : ZO_Code {
    enum Value { Unset, Set, Inherited };
    using ZO_Code::ZO_Code;
    constexpr ZO_Action_State(Value value) : ZO_Code(value) {}
};

// One slot of a renderer.
struct ZOREL_API ZO_Action {
    // A routine with its argument list erased. The slot's constant in ZO_Slot knows the real one.
    using Routine = void (*)();

    // A null routine only makes the state Unset; the old one runs until the slot is next inherited.
    void set(ZO_Renderer_Data const* new_owner, Routine new_routine);
    // Takes both owner and routine, unless the state is Set.
    void inherit(ZO_Action const& below);

    ZO_Renderer_Data const* owner = nullptr;
    Routine routine = nullptr;
    ZO_Action_State state = ZO_Action_State::Unset;
};

// Something to draw on: a table of actions and a table of options. Renderers stand in a stack with a device
// (ZO_Device_Data) at the bottom. Each takes from the one below whatever is not set on itself, and keeps it alive.
// Make them with `new`, hold them in handles, and drive a stack from one thread at a time:
//
//     ZO_Renderer const renderer(new My_Device);
//     renderer->own_renderer_options.set_window_size({640, 480});
//     renderer->establish_all();
//     renderer->begin_picture_all(nullptr);
//     renderer->call(ZO_Slot::draw_2d_polyline, &rendition, 3, points);
//     renderer->end_picture_all();
class ZOREL_API ZO_Renderer_Data : public ZO_Counted {
public:
    // A renderer that draws exactly as `below` does, until slots are set on it. `below` must not be null.
    explicit ZO_Renderer_Data(ZO_Renderer_Data const* below);
    ZO_Renderer_Data(ZO_Renderer_Data const&) = delete;
    ~ZO_Renderer_Data() override;
    // Null: a renderer is never cloned.
    ZO_Counted* copy() const override;

    // Runs a slot's routine as the slot's owner. An inherited routine therefore reads the options and calls the slots
    // of the lower renderer that set it, and never comes back through this one.
    template <class... Args> void call(ZO_Slot_Of<Args...> slot, std::type_identity_t<Args>... args) const
    {
        ZO_Action const& action = actions[slot];
        reinterpret_cast<typename ZO_Slot_Of<Args...>::Routine>(action.routine)(action.owner, args...);
    }

    // Puts a routine in a slot, with this renderer as its owner. Null gives the slot back to the renderer below at
    // the next establish. Renderers above see the change when they are next established.
    template <class... Args> void set_action(ZO_Slot_Of<Args...> slot, typename ZO_Slot_Of<Args...>::Routine routine)
    {
        set_action(slot.number, reinterpret_cast<ZO_Action::Routine>(routine));
    }
    // The same by number, for a routine taken from the same slot of some table. A number out of range is ignored.
    void set_action(std::integral auto slot, ZO_Action::Routine routine)
    {
        if (static_cast<unsigned long long>(slot) < ZO_Slot::count)
            actions[slot].set(this, routine);
    }

    // Brings the inherited slots and the current options up to date, configures the driver, and merges the palette
    // into the one below. Needed before drawing and after any change. Gives what establish_configuration() gave.
    int establish();
    // Establishes the stack from the device up to here. Stops and gives 1 when a lower renderer fails.
    virtual int establish_all();
    // Rebuilds the current options from the inherited and the own ones, and fits the window into the one below.
    void update_current_options();
    // Takes the palette that was merged last time out of the one below, and notes the one to be merged next.
    void remove_old_options();

    // A picture begins from the device upward, and ends from here downward.
    virtual void begin_picture_all(ZO_Document_Info* info);
    virtual void end_picture_all();

    // Refreshes this renderer's whole window.
    void update();
    // Refreshes the whole window of every renderer from here down.
    void update_all();
    // Refreshes a part of this window, and the same part of every window below.
    virtual void update_all(ZO_Int_Rectangle const& rectangle);

    // What a derived class supplies: to act on the current options, giving 0 for success; to open and to close a
    // picture; and to refresh a rectangle, measured from the window's own corner.
    virtual int establish_configuration() = 0;
    virtual void begin_picture(ZO_Document_Info* info) = 0;
    virtual void end_picture() = 0;
    virtual void update(ZO_Int_Rectangle const& rectangle) = 0;

    // What the current options inherit from: the current options below, or a device's defaults.
    virtual ZO_Renderer_Options& inherited_renderer_options();
    virtual ZO_Renderer_Options const& inherited_renderer_options() const;
    virtual ZO_Option_Table& inherited_option_table();

    // Merges the current palette into the inherited one.
    virtual void optimize_current_options();
    // Merges the palette of `upper` into this one and on down the stack; `upper` then inherits the outcome. A palette
    // that would change a colour in use here is not merged.
    virtual void optimize_current_renderer_options(ZO_Renderer_Data& upper);

    // At least `bytes` of uninitialised scratch memory, good until the next call; null when it cannot be had.
    void* procure_raster_buffer(long bytes) const;

    ZO_Pointer<ZO_Renderer_Data> underlying_renderer; // null for a device
    ZO_List<ZO_Renderer_Data*> layered_renderers;     // those directly above, not retained
    ZO_Renderer_Data* root_renderer = this;           // the device
    ZO_Action actions[ZO_Slot::count];
    ZO_Pointer<ZO_Counted> client_handle; // for the host's own use
    bool palette_merged = false; // whether the next establish has `merged_palette` to take out of the one below
    ZO_Palette merged_palette;
    int depth = 0; // the number of renderers below

    // Set options in the own table. The current one holds those in force, and every establish rebuilds it.
    ZO_Option_Table own_options;
    ZO_Option_Table current_options;
    ZO_Renderer_Options own_renderer_options{own_options};
    ZO_Renderer_Options current_renderer_options{current_options};

    mutable long raster_buffer_size = 0;
    mutable void* raster_buffer = nullptr;

protected:
    // The root of a stack, with the standard routines in its slots. Only for ZO_Device_Data.
    ZO_Renderer_Data();

    // Sets every slot that has a standard routine, with this renderer as its owner; the two frame-buffer slots only
    // `with_frame_buffer`. The DCI depth-image and read-back slots are left as they are.
    void set_standard_actions(bool with_frame_buffer);
    // Takes every slot that is not Set from the renderer below.
    void inherit_actions();
};

using ZO_Renderer = ZO_Pointer<ZO_Renderer_Data>;
