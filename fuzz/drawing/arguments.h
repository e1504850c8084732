#pragma once

#include "drawing/host.h"

// Makes up what the actions and the other routines have in common.
class Arguments {
protected:
    explicit Arguments(Host& host) : host_(host), input_(host.input) {}

    int point_count() { return input_.count() - 1; }
    // An array of no elements is null.
    int maybe(int count) { return input_.flag() ? count : 0; }

    // A clip that was restricted to a rectangle far away may lie between two floats.
    bool has_points_inside() const
    {
        ZO_Int_Rectangle const& clip = host_.rendition.hard_clip();
        return !clip.empty() && std::min(clip.x0, clip.y0) >= SHRT_MIN && std::max(clip.x1, clip.y1) <= SHRT_MAX;
    }

    template <class Point> Point point_inside()
    {
        ZO_Int_Rectangle const& clip = host_.rendition.hard_clip();
        auto const between = [&](int low, int high) { return low + (double(high) - low) * input_.below(33) / 32; };
        double const x = between(clip.x0, clip.x1), y = between(clip.y0, clip.y1);
        return Point(x, y, input_.integer(0, 191));
    }

    // One colour from the input is enough to set them all apart.
    std::vector<ZO_RGB32> colors(int count)
    {
        return input_.array(count, [word = input_.raw<std::uint32_t>()]() mutable {
            return std::bit_cast<ZO_RGB32>(word = std::rotl(word, 5));
        });
    }

    template <class Triple, class Real = float> std::vector<Triple> triples(int count)
    {
        return input_.array(count, [&] { return input_.triple<Triple, Real>(-1.5, 1.5); });
    }

    std::vector<float> homogeneous(int count)
    {
        return input_.array(count, [&] { return input_.real(0, 3); });
    }

    Host& host_;
    Input& input_;
};
