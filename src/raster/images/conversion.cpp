// Every conversion is a pixel reader and a pixel writer in the same loop.
#include "raster/images/conversion.h"

#include "core/memory.h"
#include "raster/images/pixel_writers.h"

namespace zorel {
namespace {

constexpr int local_elements = 1280;

// Rounds up to a multiple of 4: 5 bytes become 8, and 8 stay 8.
constexpr std::int64_t padded_to_words(std::int64_t bytes)
{
    return (bytes + 3) / 4 * 4;
}

// Room for the converted rows.
template <class Format> class Output {
public:
    // Members are initialised in the order of their declaration, so row_bytes_ must stay above
    // bytes_. The source is kept by reference and has to outlive this object.
    explicit Output(Rows const& source)
        : source_(source), row_bytes_(row_bytes_for(source)), bytes_(fits() ? row_bytes_ * source.height() : 0)
    {}

    explicit operator bool() const { return fits() && bytes_; }
    unsigned char* row(int index) { return bytes_.data() + index * row_bytes_; }
    Rows rows() const { return {source_.p1, source_.p2, int(row_bytes_), bytes_.data()}; }

private:
    static constexpr int element_bytes = [] {
        if constexpr (std::same_as<Format, Bitonal_Format>)
            return 1;
        else
            return Format::pixel_bytes;
    }();

    // A single bitonal row is not padded: 9 pixels take 2 bytes alone, but 4 in each of several
    // rows. Rows of the other formats are padded even when alone, so 5 gray pixels take 8 bytes.
    static std::int64_t row_bytes_for(Rows const& source)
    {
        std::int64_t const width = source.width();
        if constexpr (std::same_as<Format, Bitonal_Format>)
            return source.height() > 1 ? padded_to_words((width + 7) / 8) : (width + 7) / 8;
        else
            return padded_to_words(width * Format::pixel_bytes);
    }

    // The size is worked out in 64 bits and compared here, so that rows() can narrow it to an int
    // without loss.
    bool fits() const { return row_bytes_ <= std::numeric_limits<int>::max(); }

    Rows const& source_;
    std::int64_t row_bytes_;
    Scratch<unsigned char, local_elements * element_bytes> bytes_;
};

// Stores pixel(0) to pixel(width - 1).
template <class Format> void store_row(Format, unsigned char* __restrict row, int width, auto pixel)
{
    for (int column = 0; column < width; ++column) {
        auto const value = pixel(column);
        static_assert(sizeof value == Format::pixel_bytes);
        std::memcpy(row + column * sizeof value, &value, sizeof value);
    }
}

// Gathers pixels in the default format, the leftmost in the lowest bit, and then recodes the whole
// byte. With width 10, byte 1 holds 2 pixels, and its other 6 bits are 0 before the recoding.
void store_row(Bitonal_Format format, unsigned char* __restrict row, int width, auto pixel)
{
    for (int byte = 0; byte <= (width - 1) / 8; ++byte) {
        unsigned char bits = 0;
        for (int bit = 0; bit < std::min(8, width - 8 * byte); ++bit)
            bits |= pixel(8 * byte + bit) << bit;
        row[byte] = recoded(bits, format.flags);
    }
}

// Sends `converted` without the pixels that have alpha 0 in `source`: neighbouring rows that have none together, and
// the others run by run.
template <class Format>
void send_visible_runs(Target target, Rows const& source, RGB32_Reader read, Rows const& converted, Format format)
{
    int const width = source.width(), height = source.height();
    int unsent = 0;
    auto const send_rows_above = [&](int row) {
        if (unsent < row)
            format.send(target, converted.band(unsent, row - 1));
    };

    for (int row = 0; row < height; ++row) {
        auto const next_hole = [&](int column) {
            while (column < width && read(source.row(row), column).alpha != 0)
                ++column;
            return column;
        };
        if (next_hole(0) == width)
            continue;
        // The rows above must go before `unsent` moves past them. This row has a hole, so it stays
        // out of the next band.
        send_rows_above(row);
        unsent = row + 1;
        // With width 6 and a hole at 2, this sends columns 0 to 1, goes on from 3 and sends 3 to
        // 5. At a hole the run is empty and `first` moves on by one. The min makes the loop end
        // exactly at width.
        for (int first = 0; first < width; ++first) {
            int const hole = next_hole(first);
            if (hole > first)
                format.send(target, converted.run(row, first, hole - 1, Format::pixel_bytes));
            first = std::min(hole, width - 1);
        }
    }
    send_rows_above(height);
}

// An RGB device is given the alpha to use as it likes, and a bitonal one ignores it.
template <class Reader, class Format>
constexpr bool can_skip_pixels =
    std::same_as<Reader, RGB32_Reader> && !std::same_as<Format, RGB32_Format> && !std::same_as<Format, Bitonal_Format>;

template <class Writer, class Reader> void convert(Target target, Rows const& rows, Reader read)
{
    using Format = typename Writer::Format;
    Writer write(target.options(), read.levels);
    if (!write)
        return;
    Output<Format> output(rows);
    if (!output)
        return;

    // Unsigned, so that the sum below wraps round and the mask gives a column from 0 to 7 even
    // left of the origin: x = -3 gives 5.
    unsigned const left = rows.p1.x;
    for (int index = 0; index < rows.height(); ++index) {
        unsigned char const* const source = rows.row(index);
        // Thresholds follow the place on the device, not in the image, so pieces of a picture
        // drawn side by side continue one pattern. Row 0 lies at p1.y and later rows below it.
        std::uint16_t const* const thresholds = SHARED.dither_matrix[(rows.p1.y - index) & 7];
        store_row(write.format, output.row(index), rows.width(),
                  [&](int column) { return write(read(source, column), thresholds[(left + column) & 7]); });
    }

    // Alpha has to be read from the source rows, since the formats that get here have no place for
    // it.
    if constexpr (can_skip_pixels<Reader, Format>)
        if (target.options().alpha_blending())
            return send_visible_runs(target, rows, read, output.rows(), write.format);
    write.format.send(target, output.rows());
}

template <class Reader> void convert_to_bitonal(Target target, Rows const& rows, Reader read)
{
    convert<Bitonal_Writer>(target, rows, read);
}

// From one bitonal format to another, eight pixels at a time.
void convert_to_bitonal(Target target, Rows const& rows, Bitonal_Reader read)
{
    Output<Bitonal_Format> output(rows);
    if (!output)
        return;
    Bitonal_Format const format = Bitonal_Format::of(target.options());
    // Inverting and reversing can be done in either order and each undoes itself, so flags that
    // both formats share cancel out. Inverted rows for a device that wants them inverted and
    // reversed need only the reversal.
    int const difference = read.flags ^ format.flags;
    int const bytes = (rows.width() - 1) / 8 + 1;
    for (int index = 0; index < rows.height(); ++index)
        std::transform(rows.row(index), rows.row(index) + bytes, output.row(index),
                       [&](unsigned char bits) { return recoded(bits, difference); });
    format.send(target, output.rows());
}

template <class Reader> void convert_to_indices(Target target, Rows const& rows, Reader read)
{
    ZO_Palette const& palette = target.options().palette();
    // A bitonal source has just two colours, for which Match_Writer remembers the entries, so it
    // goes there even when the palette has a cube.
    if (palette && palette->color_cube && !std::same_as<Reader, Bitonal_Reader>)
        convert<Cube_Writer>(target, rows, read);
    else
        convert<Match_Writer>(target, rows, read);
}

} // namespace

template <class Format> void convert_for_device(Target target, Rows const& rows, Format format)
{
    auto const read = reader_for(format, target.options());
    // Writers divide by levels - 1, which a single level would make zero.
    if (read.levels < 2)
        return;
    switch (target.options().color_system()) {
    case ZO_Color_System::Mapped: return convert_to_indices(target, rows, read);
    case ZO_Color_System::RGB: return convert<RGB32_Writer>(target, rows, read);
    case ZO_Color_System::Bitonal: return convert_to_bitonal(target, rows, read);
    case ZO_Color_System::Gray: return convert<Gray8_Writer>(target, rows, read);
    case ZO_Color_System::CMYK: return convert<CMYK32_Writer>(target, rows, read);
    default: return;
    }
}

// The template is defined in this source file, so a format that other files convert from needs its
// instantiation here.
template void convert_for_device(Target, Rows const&, RGB32_Format);
template void convert_for_device(Target, Rows const&, Index8_Format);
template void convert_for_device(Target, Rows const&, Gray8_Format);
template void convert_for_device(Target, Rows const&, Bitonal_Format);

} // namespace zorel
