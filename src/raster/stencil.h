#pragma once

#include <zorel/state/rendition.h>

#include <cstdint>

namespace zorel {

// A fill pattern as it lies on the device. It borrows its bits, and is false for a solid fill.
class Stencil {
public:
    Stencil() = default;
    // A null or empty pattern is solid.
    Stencil(ZO_Fill_Pattern const& pattern, ZO_Misc_Data const& misc);
    // The rendition's face pattern.
    explicit Stencil(ZO_Rendition const& rendition)
    {
        if (rendition.face().pattern != Face_Pattern_Solid) [[unlikely]]
            *this = of_patterned_faces(rendition);
    }

    explicit operator bool() const { return bits_ != nullptr; }

    // Calls visit(k, set) for the pixels k = 0 to count - 1 from (x, y) on, with whether the pattern's bit is set
    // there.
    template <class Visit> void along_row(int x, int y, int count, Visit visit) const
    {
        unsigned char const* const row = bits_ + std::ptrdiff_t(wrapped(y, origin_.y, size_.y)) * row_bytes_;
        for (int k = 0, column = wrapped(x, origin_.x, size_.x); k < count; ++k) {
            visit(k, bool(row[column / 8] >> (column % 8) & 1) != inverted_);
            column = column + 1 < size_.x ? column + 1 : 0;
        }
    }

private:
    Stencil(unsigned char const* bits, ZO_Int_XY size, int row_bytes, ZO_Misc_Data const& misc);
    static Stencil of_patterned_faces(ZO_Rendition const& rendition);

    static int wrapped(int coordinate, int origin, int size)
    {
        int const remainder = int((std::int64_t(coordinate) - origin) % size);
        return remainder < 0 ? remainder + size : remainder;
    }

    unsigned char const* bits_ = nullptr;
    ZO_Int_XY size_{};
    int row_bytes_ = 0;
    ZO_Int_XY origin_{};
    bool inverted_ = false;
};

} // namespace zorel
