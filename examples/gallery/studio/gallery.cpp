// Usage: draw_gallery FOLDER [PICTURE...]
#include "gallery/studio/gallery.h"

#include "png_file.h"

#include <iostream>
#include <map>
#include <string>

namespace {

std::map<std::string, Picture::Draw>& pictures()
{
    // Being local, the map is built at the first call. Pictures in other source files register
    // themselves before main, in no fixed order between files, and each must find the map ready.
    static std::map<std::string, Picture::Draw> by_name;
    return by_name;
}

bool draw_into(std::filesystem::path const& folder, std::string const& name)
{
    // Looking up with [] would enter an unknown name with a null function.
    auto const picture = pictures().find(name);
    if (picture == pictures().end()) {
        std::cerr << "There is no picture called " << name << '\n';
        return false;
    }
    std::filesystem::path const file = folder / (name + ".png");
    if (!write_png(file, picture->second())) {
        std::cerr << "Cannot write " << file.string() << '\n';
        return false;
    }
    std::cout << file.string() << '\n';
    return true;
}

} // namespace

Picture::Picture(char const* name, Draw draw)
{
    // A second picture of the same name replaces the first.
    pictures()[name] = draw;
}

Sheet::Sheet(ZO_Int_XY size, ZO_RGB32 background, ZO_Color_System system, int resolution)
    : device(new Memory_Device(size, system))
{
    device->own_renderer_options.set_color_resolution(resolution);
    device->establish_all();
    rendition = ZO_Rendition(device.get());
    rendition.set_background_color(background);
    // The picture stays open from here until finish ends it, so all drawing on a sheet belongs
    // between the two.
    device->begin_picture_all(nullptr);
    draw(ZO_Slot::clear_drawing_buffer);
    draw(ZO_Slot::clear_z_buffer);
}

ZO_Shared_Image Sheet::finish() const
{
    device->end_picture_all();
    return device->picture();
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "Usage: draw_gallery FOLDER [PICTURE...]\nThe pictures are:\n";
        for (auto const& [name, draw] : pictures())
            std::cerr << "  " << name << '\n';
        return 2;
    }

    // With only a folder given, this range is empty, and all the pictures are drawn in the map's
    // alphabetical order.
    std::vector<std::string> names(argv + 2, argv + argc);
    if (names.empty())
        for (auto const& [name, draw] : pictures())
            names.push_back(name);

    std::error_code ignored; // writing the first picture will tell
    std::filesystem::create_directories(argv[1], ignored);
    bool all_written = true;
    // &= has no short circuit, so a picture that fails doesn't keep the later ones from being
    // drawn, but the exit code is then 1.
    for (std::string const& name : names)
        all_written &= draw_into(argv[1], name);
    return all_written ? 0 : 1;
}
