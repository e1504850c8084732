#pragma once

namespace zorel {

// Equal steps on the screen are unequal steps in the scene.
struct Foreshortening {
    // None at all.
    Foreshortening() = default;
    Foreshortening(float w_start, float w_end, int steps) : ratio(w_end / w_start), step((1 - ratio) / float(steps)) {}

    // How many steps along in the scene lies the point that is k steps along on the screen.
    template <class Floats> Floats in_scene(Floats k) const { return k / (ratio + k * step); }

    float ratio = 1;
    float step = 0;
};

} // namespace zorel
