#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

// A new folder that disappears, with all that is in it, when the test ends.
class Temporary_Folder {
public:
    Temporary_Folder() : path_(std::filesystem::temp_directory_path() / "zorel-XXXXXX")
    {
        if (!mkdtemp(path_.data()))
            throw std::runtime_error("cannot create " + path_);
    }
    Temporary_Folder(Temporary_Folder const&) = delete;
    ~Temporary_Folder() { std::filesystem::remove_all(path_); }

    char const* path() const { return path_.c_str(); }
    std::string operator/(std::string const& name) const { return path_ + "/" + name; }

    // Creates the file, and any folders on the way to it.
    void write(std::string const& name, std::string const& contents = "") const
    {
        std::filesystem::create_directories(std::filesystem::path(*this / name).parent_path());
        std::ofstream(*this / name, std::ios::binary) << contents;
    }

private:
    std::string path_;
};

inline std::string contents_of(std::string const& path)
{
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}
