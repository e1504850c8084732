#pragma once

#include "support/idle_device.h"

#include <gmock/gmock.h>

#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// What the drawing tests draw on.

inline constexpr ZO_RGB32 black{0, 0, 0}, white{255, 255, 255};
inline constexpr ZO_RGB32 red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};

void PrintTo(ZO_RGB32 const& color, std::ostream* out);
void PrintTo(ZO_DCI_Point const& point, std::ostream* out);
void PrintTo(ZO_Point const& point, std::ostream* out);
void PrintTo(ZO_Point_D const& point, std::ostream* out);

// A copy of what one action was given. Arrays that were null are empty.
struct Call {
    int slot;
    ZO_Rendition rendition;
    int count = 0;                  // as given, where the action takes one
    std::vector<ZO_Point_D> points; // of any type; also a centre and its radii, or the corners of rows
    std::vector<ZO_RGB32> colors;   // also the top row of RGB32 pixels
    bool single = false;
    std::vector<ZO_Vector> normals;
    std::vector<ZO_Point> positions;
    std::vector<ZO_Parameter> parameters;
    std::vector<float> w;
    std::vector<double> angles;
};

struct Pixel {
    ZO_RGB32 color{0, 0, 0, 0};
    int depth = INT_MAX;
    int hits = 0; // how often a row covered it, whether or not it passed the depth test
};

// An RGB device that keeps its pixels, records the calls of any slots, and fails the test when a row leaves the hard
// clip rectangle. With depth bits, a pixel is written unless it lies farther than the one that is there.
class Canvas_Device : public Idle_Device {
public:
    Canvas_Device(int width, int height, int depth_bits);

    // Appends each later call of the slot to `calls`, and then passes it on to the routine that was there, or not.
    template <auto slot> void record(bool pass_on)
    {
        passed_on_[slot] = pass_on ? actions[slot].routine : nullptr;
        set_action(slot, recorder<slot.number>);
    }

    int const width, height;
    mutable std::vector<Pixel> pixels; // bottom row first
    mutable std::vector<Call> calls;
    decltype(ZO_Slot::draw_dci_rgb32_image)::Routine standard_rows;

private:
    template <int number, class... Args> static void recorder(ZO_Renderer_Data const*, ZO_Rendition const*, Args...);

    ZO_Action::Routine passed_on_[ZO_Slot::count] = {};
};

// An established Canvas_Device with a rendition for it, whose colour is red and whose contrast colour is blue.
class Canvas {
    ZO_Pointer<Canvas_Device> device_;

public:
    Canvas(int width, int height, int depth_bits = 0);

    Canvas_Device& device() const { return *device_; }
    ZO_Renderer_Data const* renderer() const { return device_.get(); }
    // Changes the device's options, and brings it and the rendition up to date.
    void configure(std::function<void(ZO_Renderer_Options&)> const& change);

    // Calls a slot with the rendition. A vector stands for its count and its elements.
    template <class Slot, class... Args> void draw(Slot slot, Args... args) const
    {
        device_->call(slot, &rendition, args...);
    }
    template <class Slot, class Point, class... Args>
    void draw(Slot slot, std::vector<Point> const& points, Args... args) const
    {
        draw(slot, int(points.size()), points.data(), args...);
    }

    // Both record the calls of these slots; `intercept` also keeps them from being drawn.
    template <auto... slots> void watch() { (device_->record<slots>(true), ...); }
    template <auto... slots> void intercept() { (device_->record<slots>(false), ...); }
    std::vector<Call>& calls() const { return device_->calls; }
    std::vector<int> called_slots() const;

    Pixel const& at(int x, int y) const { return device_->pixels.at(std::size_t(y) * device_->width + x); }
    int painted_pixels() const;
    // Forgets the pixels and the calls.
    void clear();

    // The picture, top row first: '.' is unpainted, '#' red, 'g' green, 'b' blue, 'k' black, 'w' white, '?' any other.
    std::vector<std::string> art() const;

    ZO_Rendition rendition;
};

using Art = std::vector<std::string>;

// Takes the arguments of an action apart by their types.
class Call_Reader {
public:
    explicit Call_Reader(Call& call) : call_(call) {}

    void read(int count)
    {
        if (call_.points.empty())
            count_ = call_.count = count;
    }
    void read(bool single) { call_.single = single; }
    void read(double angle) { call_.angles.push_back(angle); }
    void read(ZO_Point const* points);
    void read(ZO_DCI_Point const* points);
    void read(ZO_RGB32 const* colors) { colors_ = colors; }
    void read(ZO_Vector const* normals) { copy(normals, count_, call_.normals); }
    void read(ZO_Parameter const* parameters) { copy(parameters, count_, call_.parameters); }
    void read(float const* w) { copy(w, count_, call_.w); }
    void read(void const*) {}
    void finish();

private:
    template <class T> static void copy(T const* array, int count, std::vector<T>& kept)
    {
        if (array && count > 0)
            kept.assign(array, array + count);
    }

    Call& call_;
    int count_ = 1;
    ZO_RGB32 const* colors_ = nullptr;
};

// A routine is not told its slot, so each slot has a recorder of its own.
template <int number, class... Args>
void Canvas_Device::recorder(ZO_Renderer_Data const* owner, ZO_Rendition const* rendition, Args... args)
{
    auto const& device = static_cast<Canvas_Device const&>(*owner);
    Call& call = device.calls.emplace_back();
    call.slot = number;
    call.rendition = *rendition;
    Call_Reader reader(call);
    (reader.read(args), ...);
    reader.finish();
    if (ZO_Action::Routine const next = device.passed_on_[number])
        reinterpret_cast<typename ZO_Slot::Drawing<Args...>::Routine>(next)(owner, rendition, args...);
}
