// Loading routines from driver modules, and declaring a shared library to be one.
#pragma once

#include <zorel/core/code.h>
#include <zorel/core/export.h>

#include <cstdint>

// How ZR_Load_Dynamic_Routine ended.
struct ZO_Dynamic_Load_Status : ZO_Code {
    enum Value {
        Unset = -1,
        Ok,
        Not_On_Path,
        Load_Failed,     // the version is accepted, but the file cannot be loaded, or was replaced meanwhile
        No_Version_Info, // the file does not declare ZOREL_MODULE, or is damaged
        Wrong_Version,
        Routine_Missing
    };
    using ZO_Code::ZO_Code;
    constexpr ZO_Dynamic_Load_Status(Value value) : ZO_Code(value) {}
};

// Cast it to the routine's real type before calling it; by way of void*, compilers do not warn.
using ZO_Dynamic_Routine = void (*)(...);

// Finds the module `file_name` (of at most 255 characters) on `search_path`, loads it unless it is loaded already,
// and returns the routine that it exports under `routine_name`; null on failure. `status` may be null.
//
// The search path lists folders with ':' or ';' between them. A null one means the program's folder, then
// LD_LIBRARY_PATH. A file name with a '/' in front stands for itself.
//
// A module is accepted when its version is 2000.15.42.90 or later in the last part; of the second and the last part
// only the low byte counts. A module without such a version runs none of its code.
//
// Each success is one use of the module. Only one thread at a time may load or unload.
ZOREL_API ZO_Dynamic_Routine ZR_Load_Dynamic_Routine(char const* file_name, char const* routine_name,
                                                     char const* search_path, ZO_Dynamic_Load_Status* status);

// Gives back one use of the module, whichever routine is named. The last one frees the module, unless it asked to
// stay. Nothing happens when `file_name` is not found on `search_path`.
ZOREL_API void ZR_Unload_Dynamic_Routine(char const* file_name, char const* routine_name, char const* search_path);

// What a module says about itself.
struct ZO_Module_Version {
    std::uint16_t product_version[4];
    // "ModuleType": a hexadecimal number, or empty. With bit 31 set, the module stays loaded until the process ends.
    char module_type[16] = {};
};

// The ELF note that carries a ZO_Module_Version in the module's file.
struct ZO_Module_Note {
    ZO_Module_Note() = default;
    constexpr explicit ZO_Module_Note(ZO_Module_Version const& declared) : version(declared) {}

    std::uint32_t owner_size = sizeof "Zorel";
    std::uint32_t version_size = sizeof(ZO_Module_Version);
    std::uint32_t type = 0x5A4F;
    char owner[8] = "Zorel";
    ZO_Module_Version version{};
};

// Declares a shared library to be a driver module. Write it once, outside any function, with the four parts of the
// version and, if wanted, the "ModuleType":
//
//     ZOREL_MODULE({2000, 15, 42, 90});
//     ZOREL_MODULE({2000, 15, 42, 90}, "80000000");
#define ZOREL_MODULE(...)                                                                                              \
    [[gnu::used, gnu::section(".note.zorel"), gnu::aligned(4)]] static constexpr ZO_Module_Note zorel_module_note(     \
        ZO_Module_Version{__VA_ARGS__})
