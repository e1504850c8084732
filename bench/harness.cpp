/*
 * Runs the chosen workloads one after another and prints a result line for each. run_workloads
 * looks up the names, and run calls the workload, prints its time and checksum and may save its
 * frame. The workloads themselves come back here for best_time and for of_frame or of_area. An
 * exception fails only its own workload. The exit status is 0 if all ran, 1 if one failed and 2
 * for an unknown name.
 */
#include "harness.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace {

std::string fixed(double value, int decimals)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

void save_as_ppm(Frame const& frame, std::string const& path)
{
    std::ofstream file(path, std::ios::binary);
    file << "P6 " << scenes::width << ' ' << scenes::height << " 255\n";
    // PPM starts with the top row and a frame with the bottom one, so the rows are written in
    // reverse.
    for (int y = scenes::height - 1; y >= 0; --y)
        for (int x = 0; x < scenes::width; ++x) {
            scenes::Color const& pixel = frame[y * scenes::width + x];
            file << pixel.red << pixel.green << pixel.blue;
        }
    // Flushing first brings out errors that the buffer would still hide.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}

bool run(std::string const& library, Workload const& workload)
{
    try {
        auto const [milliseconds, checksum, frame] = workload.measure();
        // The result is printed before the frame is saved, so it is not lost if saving throws.
        std::cout << workload.name << ' ' << library << ' ' << fixed(milliseconds, 3) << ' ' << checksum << '\n'
                  << std::flush;
        if (char const* const folder = std::getenv("FRAMES"); folder && !frame.empty())
            save_as_ppm(frame, folder + ('/' + workload.name) + '.' + library + ".ppm");
        return true;
    } catch (std::exception const& error) {
        std::cerr << workload.name << " failed: " << error.what() << '\n';
        return false;
    }
}

} // namespace

int run_workloads(std::string const& library, std::vector<Workload> const& workloads, int argc, char** argv)
{
    std::vector<Workload> chosen;
    for (int i = 1; i < argc; ++i) {
        // Every name is checked before anything runs, so a misspelt one costs no waiting.
        auto const named = std::ranges::find(workloads, argv[i], &Workload::name);
        if (named == workloads.end()) {
            std::cerr << "Usage: " << argv[0] << " [WORKLOAD...]\nThe workloads are:\n";
            for (Workload const& workload : workloads)
                std::cerr << "  " << workload.name << '\n';
            return 2;
        }
        chosen.push_back(*named);
    }

    bool all_ran = true;
    // &= still calls run after a failure, where && would skip the remaining workloads.
    for (Workload const& workload : chosen.empty() ? workloads : chosen)
        all_ran &= run(library, workload);
    return all_ran ? 0 : 1;
}

double best_time(std::function<void()> const& reset, std::function<void()> const& work)
{
    using Clock = std::chrono::steady_clock;
    constexpr int fewest_runs = 5;
    reset();
    work();

    auto best = Clock::duration::max();
    auto const end = Clock::now() + std::chrono::seconds(1);
    // Both limits must be met: work of 300 ms ends with its fifth run at about 1.5 s, while work
    // of 2 ms runs some hundreds of times.
    for (int runs = 0; runs < fewest_runs || Clock::now() < end; ++runs) {
        reset();
        auto const start = Clock::now();
        work();
        best = std::min(best, Clock::now() - start);
    }
    return std::chrono::duration<double, std::milli>(best).count();
}

Measurement of_frame(double milliseconds, Frame frame)
{
    long covered = 0, total = 0;
    for (scenes::Color const& pixel : frame) {
        // A black pixel counts as not covered. For pixels (0, 0, 0), (30, 60, 90) and (0, 0, 3),
        // two are covered and the mean is 183 / 6 = 30.5.
        int const sum = pixel.red + pixel.green + pixel.blue;
        covered += sum != 0;
        total += sum;
    }
    if (covered == 0)
        throw std::runtime_error("nothing was drawn");
    double const mean = double(total) / double(3 * covered);
    return {milliseconds, "px=" + std::to_string(covered) + ",mean=" + fixed(mean, 3), std::move(frame)};
}

Measurement of_area(double milliseconds, double area)
{
    return {milliseconds, "area=" + fixed(area / (scenes::ring_radius * scenes::ring_radius), 8)};
}
