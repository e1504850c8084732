/*
 * Keeps a colour table whose entries count their uses, so that several palettes can share it. A
 * merge succeeds only where each entry that the newcomer uses is unused here or already has the
 * same colour. Colour cubes and gray ramps are first turned into a palette of their own and then
 * take that same path. Removing a palette takes back one use of each entry it uses. Matching goes
 * through the ramp or the cube where there is one, and otherwise searches the entries in use.
 */
#include <zorel/state/palette.h>

#include <algorithm>
#include <limits>

namespace {

constexpr int entry_count = ZO_Palette_Data::entry_count;
constexpr ZO_Palette_Entry unused_entry{{0xCD, 0xCD, 0xCD, 0xCD}, 0};

// The spread between the largest and the smallest channel decides: (100, 102, 103) spreads by 3
// and passes, (100, 100, 104) spreads by 4 and does not.
bool is_near_gray(ZO_RGB32 color)
{
    constexpr int widest_spread = 3;
    auto const [lowest, highest] = std::minmax({color.red, color.green, color.blue});
    return highest - lowest <= widest_spread;
}

int squared_distance(ZO_RGB32 a, ZO_RGB32 b)
{
    int const red = a.red - b.red, green = a.green - b.green, blue = a.blue - b.blue;
    return red * red + green * green + blue * blue;
}

int nearest_in_use(ZO_Palette_Data const& palette, ZO_RGB32 color)
{
    int nearest = -1;
    int least = std::numeric_limits<int>::max();
    for (int index = 0; index < entry_count; ++index) {
        ZO_Palette_Entry const& entry = palette.entries[index];
        if (!entry.in_use())
            continue;
        int const distance = squared_distance(entry.color, color);
        if (distance == 0)
            return index;
        // Strictly less, so of two equally distant entries the lower index wins. With no entry in
        // use, nearest stays -1.
        if (distance < least) {
            least = distance;
            nearest = index;
        }
    }
    return nearest;
}

// Whether `holds(here, there)` for every entry that `other` uses.
template <class Test> bool for_all_used_by(ZO_Palette const& other, ZO_Palette const& palette, Test holds)
{
    for (int index = 0; index < entry_count; ++index)
        if (other.entry(index).in_use() && !holds(palette.entry(index), other.entry(index)))
            return false;
    return true;
}

// Installs a cube or a ramp as a palette that holds nothing else.
template <class Block>
bool install_block(ZO_Palette& palette, Block const& block, int size, std::optional<Block> ZO_Palette_Data::*place)
{
    // Comparing size with the room left after base avoids the sum base + size, which could
    // overflow.
    if (block.base < 0 || size < 1 || size > entry_count - block.base)
        return false;
    ZO_Palette const alone;
    if (!alone)
        return false;
    for (int index = block.base; index < block.base + size; ++index)
        alone->entries[index] = {block.color(index), 1};
    alone.get()->*place = block;
    return palette.install(alone);
}

} // namespace

ZO_Palette_Data::ZO_Palette_Data()
{
    std::ranges::fill(entries, unused_entry);
}

ZO_Counted* ZO_Palette_Data::copy() const
{
    return new ZO_Palette_Data(*this);
}

ZO_Palette::ZO_Palette() : ZO_Pointer(new ZO_Palette_Data) {}

int ZO_Palette::closest_match(ZO_RGB32 const& color, bool exhaustive) const
{
    ZO_Palette_Data const* const data = get();
    if (!data)
        return -1;
    // The ramp goes before the cube for near-gray colours. Other colours skip it and, without a
    // cube, fall through to the search.
    if (!exhaustive && data->gray_ramp && is_near_gray(color))
        return data->gray_ramp->closest_match(color);
    if (!exhaustive && data->color_cube)
        return data->color_cube->closest_match(color);
    return nearest_in_use(*data, color);
}

// Not symmetric: only the entries that other uses are compared, and one that is unused here agrees
// with any colour.
bool ZO_Palette::is_equal_to(ZO_Palette const& other) const
{
    auto const agree = [](ZO_Palette_Entry here, ZO_Palette_Entry there) {
        return !here.in_use() || here.color == there.color;
    };
    return get() == other.get() || for_all_used_by(other, *this, agree);
}

int ZO_Palette::first_available_block(int count) const
{
    int run = 0;
    for (int index = 0; index < entry_count; ++index) {
        run = entry(index).in_use() ? 0 : run + 1;
        // With entries 0 and 1 in use, 2 to 4 unused and a count of 3, the run reaches 3 at index
        // 4 and the result is 4 + 1 - 3 = 2. A count below 1 is taken as 1.
        if (run >= std::max(count, 1))
            return index + 1 - run;
    }
    return -1;
}

bool ZO_Palette::install(ZO_Color_Cube const& cube)
{
    return install_block(*this, cube, cube.size, &ZO_Palette_Data::color_cube);
}

bool ZO_Palette::install(ZO_Gray_Ramp const& ramp)
{
    return install_block(*this, ramp, ramp.count, &ZO_Palette_Data::gray_ramp);
}

bool ZO_Palette::install(ZO_Palette const& other)
{
    if (!other)
        return true;
    if (!get())
        *this = ZO_Palette();
    if (!is_equal_to(other) || !try_modify())
        return false;

    ZO_Palette_Data& data = **this;
    // One use is added whatever count other has, because remove takes back just one: a count of 2
    // becomes 3 here and 2 again there.
    for (int index = 0; index < entry_count; ++index)
        if (other->entries[index].in_use())
            data.entries[index] = {other->entries[index].color, data.entries[index].use_count + 1};
    if (other->color_cube)
        data.color_cube = other->color_cube;
    if (other->gray_ramp)
        data.gray_ramp = other->gray_ramp;
    return true;
}

bool ZO_Palette::remove(ZO_Palette const& other)
{
    auto const installed = [](ZO_Palette_Entry here, ZO_Palette_Entry there) {
        return here.in_use() && here.color == there.color;
    };
    // The whole palette is checked before a count goes down, so a single mismatch leaves them all
    // as they were.
    if (!for_all_used_by(other, *this, installed))
        return false;
    if (!get() || !other)
        return true;
    if (!try_modify())
        return false;

    ZO_Palette_Data& data = **this;
    for (int index = 0; index < entry_count; ++index)
        if (other->entries[index].in_use())
            --data.entries[index].use_count;
    if (other->color_cube)
        data.color_cube.reset();
    if (other->gray_ramp)
        data.gray_ramp.reset();
    return true;
}

ZO_Counted* ZO_Color_Mapper::copy() const
{
    return new ZO_Color_Mapper(*this);
}
