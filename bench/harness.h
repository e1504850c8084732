// How Zorel and its peers are timed, and how they show that they have done the same work.
#pragma once

#include "scenes.h"

#include <functional>
#include <string>

// The whole screen, bottom row first.
using Frame = std::vector<scenes::Color>;

inline Frame blank_frame()
{
    return Frame(std::size_t{scenes::width} * scenes::height);
}

struct Measurement {
    double milliseconds;
    // As key=value,key=value.
    std::string checksum;
    // Empty unless something was drawn.
    Frame frame = {};
};

struct Workload {
    std::string name;
    // Throws when the work has failed.
    std::function<Measurement()> measure;
};

// The main function of a benchmark program. Runs the workloads that the arguments name, or else all, and prints
// "WORKLOAD LIBRARY MILLISECONDS CHECKSUM" for each. With FRAMES=FOLDER in the environment, it saves the frames there.
int run_workloads(std::string const& library, std::vector<Workload> const& workloads, int argc, char** argv);

// The shortest time that `work` takes, in milliseconds: after a warm-up it runs five times, and on until a second has
// passed. `reset` comes before each run, and is not timed.
double best_time(std::function<void()> const& reset, std::function<void()> const& work);

// The checksum is the number of pixels covered, and the mean of their channels.
Measurement of_frame(double milliseconds, Frame frame);
// The checksum is the area, in units of the ring radius squared.
Measurement of_area(double milliseconds, double area);

// Of any points with x and y.
template <class Point> double triangle_area(Point const& a, Point const& b, Point const& c)
{
    double const twice_signed = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    return (twice_signed < 0 ? -twice_signed : twice_signed) / 2;
}

// Plays the heap steps, writing the first byte of each block. The checksum is the sum of those that are left.
template <class Allocate, class Release> Measurement measure_heap(Allocate allocate, Release release)
{
    std::vector<scenes::Heap_Step> const steps = scenes::heap_steps();
    std::vector<std::uint8_t*> blocks(scenes::heap_slots);
    auto const play = [&](std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) {
            std::uint8_t*& block = blocks[steps[i].slot];
            release(block);
            block = static_cast<std::uint8_t*>(allocate(steps[i].size));
            *block = std::uint8_t(i);
        }
    };
    double const time = best_time([&] { play(0, blocks.size()); }, [&] { play(blocks.size(), steps.size()); });

    long sum = 0;
    for (std::uint8_t* const block : blocks) {
        sum += *block;
        release(block);
    }
    return {time, "sum=" + std::to_string(sum)};
}
