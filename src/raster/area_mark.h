#pragma once

#include <zorel/core/vector.h>

#include <span>
#include <utility>

class ZO_Rendition;

// How an action marks a filled area while it hands it on, so that the standard actions it reaches know the area and
// what a driver draws in its place does not.
namespace zorel {

// A filled area on the rendition it is drawn with: the whole points of a polygon, or the centre and radii of an
// ellipse.
struct Marked_Area {
    ZO_Rendition const* rendition;
    std::span<ZO_DCI_Point const> corners;
    ZO_Point center, radii;
    bool ellipse;
};

// Marks an area, or none, for its scope and on its thread, with the mark of one kind, `Kind`. The mark of an inner
// scope stands until that scope ends.
template <class Kind> class Area_Mark {
public:
    explicit Area_Mark(Marked_Area const* area) : previous_(std::exchange(current, area)) {}
    ~Area_Mark() { current = previous_; }
    Area_Mark(Area_Mark const&) = delete;
    Area_Mark& operator=(Area_Mark const&) = delete;

    // The marked area, where it is an ellipse or a polygon, as asked, on the rendition; else null.
    static Marked_Area const* on(ZO_Rendition const* rendition, bool ellipse)
    {
        bool const marked = current && rendition && current->rendition == rendition && current->ellipse == ellipse;
        return marked ? current : nullptr;
    }

private:
    static inline thread_local Marked_Area const* current = nullptr;
    Marked_Area const* previous_;
};

} // namespace zorel
