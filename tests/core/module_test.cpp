/*
 * Loads small shared objects from a fixture folder through ZR_Load_Dynamic_Routine, gives them
 * back through ZR_Unload_Dynamic_Routine and checks both the status and whether code of the module
 * ran. Modules report on themselves through the environment variable TEST_MODULE_STATE, which the
 * fixture resets to "never run" before a test and which then reads "loaded" or "freed". Damaged or
 * altered modules are copies of accepted.so, patched in memory and written to a temporary folder.
 * Loads and unloads must balance by the end of a test, because the fixture's destructor expects
 * the global list of loaded modules to be empty.
 */
#include <zorel/core/global.h>
#include <zorel/core/module.h>

#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <elf.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstring>

namespace {

using Status = ZO_Dynamic_Load_Status;

struct Loader : testing::Test {
    Loader() { setenv("TEST_MODULE_STATE", "never run", 1); }
    ~Loader() override { EXPECT_EQ(ZOREL.loaded_modules, nullptr); }

    // The constructor has set the variable, so getenv returns no null here, from which a
    // std::string could not be built.
    static std::string module_state() { return std::getenv("TEST_MODULE_STATE"); }

    static int load(char const* name, char const* path = FIXTURE_FOLDER, char const* routine_name = "answer")
    {
        // Starting from Unset makes a call that forgets to write a status show up in the caller's
        // comparison.
        Status status = Status::Unset;
        ZO_Dynamic_Routine const routine = ZR_Load_Dynamic_Routine(name, routine_name, path, &status);
        EXPECT_EQ(routine != nullptr, status == Status::Ok);
        if (routine) {
            EXPECT_EQ(reinterpret_cast<int (*)()>(reinterpret_cast<void*>(routine))(), 42);
        }
        return status;
    }

    static void unload(char const* name, char const* path = FIXTURE_FOLDER)
    {
        ZR_Unload_Dynamic_Routine(name, nullptr, path);
    }

    // The same file name serves for every image, so the unload follows at once: no use of one
    // image may remain when the next one is written. After a refused load it has nothing to give
    // back and does no harm.
    int try_image(std::string const& bytes) const
    {
        folder.write("changed.so", bytes);
        int const status = load("changed.so", folder.path());
        unload("changed.so", folder.path());
        return status;
    }

    // The type of the value decides how many bytes are overwritten: 'x' changes one, ~0u four, and
    // an array of four 16-bit numbers eight. The image keeps its length as long as the patched
    // bytes lie inside it.
    template <class Value> std::string patched(std::size_t offset, Value value) const
    {
        return std::string(image).replace(offset, sizeof value, reinterpret_cast<char const*>(&value), sizeof value);
    }

    Temporary_Folder const folder;
    std::string const image = contents_of(FIXTURE_FOLDER "/accepted.so");
    // File offset of the start of the note. The search text begins at the field "type", so that
    // field's offset is taken off again. The length 9 must be given, since the text holds zero
    // bytes that would end it early. The initializer reads the image, which must therefore stay
    // declared above.
    std::size_t const note = image.find(std::string("OZ\0\0Zorel", 9)) - offsetof(ZO_Module_Note, type);
};

TEST_F(Loader, KeepsAModuleUntilItsLastUseIsGivenBack)
{
    EXPECT_EQ(load("accepted.so"), Status::Ok);
    // Another spelling of the same folder reaches the same module and adds a second use. The
    // failed search for "question" below adds none, so exactly two matching unloads are needed.
    EXPECT_NE(ZR_Load_Dynamic_Routine("accepted.so", "answer", FIXTURE_FOLDER "/../fixtures", nullptr), nullptr);
    EXPECT_EQ(load("accepted.so", FIXTURE_FOLDER, "question"), Status::Routine_Missing);
    unload("accepted.so");
    // This folder holds no accepted.so, so the call takes no use away; neither does the one for a
    // module that was not loaded. One use is left, and the state is still "loaded".
    unload("accepted.so", folder.path());
    unload("too_old.so");
    EXPECT_EQ(module_state(), "loaded");
    unload("accepted.so");
    EXPECT_EQ(module_state(), "freed");
}

TEST_F(Loader, RunsNoCodeOfAModuleThatItRefuses)
{
    EXPECT_EQ(load("too_old.so"), Status::Wrong_Version);
    EXPECT_EQ(load("unversioned.so"), Status::No_Version_Info);
    EXPECT_EQ(load("unresolved.so"), Status::Load_Failed);
    // The cast is needed because a bare nullptr has a type of its own, and the list could then not
    // be deduced as one of char const*.
    for (char const* name : {"missing.so", "ACCEPTED.SO", ".", "", static_cast<char const*>(nullptr)})
        EXPECT_EQ(load(name), Status::Not_On_Path);
    EXPECT_EQ(load(("." + std::string(300, '/') + "accepted.so").c_str()), Status::Not_On_Path);
    EXPECT_EQ(load("accepted.so", std::string(9000, 'x').c_str()), Status::Not_On_Path);
    EXPECT_EQ(module_state(), "never run");
}

TEST_F(Loader, FreesAModuleThatDoesNotItselfExportTheRoutine)
{
    // "setenv" is a function of the C library. A lookup by dlsym also searches the libraries that
    // a module depends on and could find it there, yet only a routine of the module itself counts.
    // The module is freed here although it stays after a successful load, as a later test shows.
    for (char const* routine : {"question", "setenv"}) {
        EXPECT_EQ(load("staying.so", FIXTURE_FOLDER, routine), Status::Routine_Missing);
        EXPECT_EQ(module_state(), "freed");
    }
}

TEST_F(Loader, AppliesTheVersionRule)
{
    // The first and third numbers must match, while of the second and fourth only the low byte
    // counts. 0x30F passes as 15 and 0x100 + 90 as 90; 0x100 + 89 is refused as 89, although the
    // whole number is larger than 90.
    std::pair<std::array<std::uint16_t, 4>, Status> const cases[] = {
        {{2000, 15, 42, 255}, Status::Ok},           {{2000, 0x30F, 42, 0x100 + 90}, Status::Ok},
        {{2001, 15, 42, 90}, Status::Wrong_Version}, {{2000, 16, 42, 90}, Status::Wrong_Version},
        {{2000, 15, 43, 90}, Status::Wrong_Version}, {{2000, 15, 42, 0x100 + 89}, Status::Wrong_Version}};
    for (auto const& [version, status] : cases)
        EXPECT_EQ(try_image(patched(note + offsetof(ZO_Module_Note, version), version)), status)
            << testing::PrintToString(version);
}

TEST_F(Loader, FindsNoVersionInADamagedFile)
{
    // The step grows with the size: 0, 1, 2 and so on up to 8, then 10, 12, and from 80 to 91.
    // Cuts are dense in the headers without a file being written for each length.
    for (std::size_t size = 0; size < image.size(); size += 1 + size / 8)
        EXPECT_EQ(try_image(image.substr(0, size)), Status::No_Version_Info) << size;

    // Without a table of sections at its end, only the segments show that a file has been cut short.
    std::string bare = patched(offsetof(Elf64_Ehdr, e_shoff), Elf64_Off{0});
    std::memset(&bare[offsetof(Elf64_Ehdr, e_shnum)], 0, sizeof(Elf64_Half));
    // Several values are chosen to overflow a careless sum: ~Elf64_Off{7} is 2^64 - 8, still a
    // multiple of eight, and a size of ~0u wraps to a small number when rounded up to four in 32
    // bits. A version_size of 4 is too short for the eight bytes of four 16-bit numbers.
    for (std::string const& damaged : {
             bare.substr(0, note + 4096),
             patched(0, 'x'),
             patched(offsetof(Elf64_Ehdr, e_phoff), ~Elf64_Off{7}),
             patched(offsetof(Elf64_Ehdr, e_phnum), Elf64_Half{0xFFFF}),
             patched(sizeof(Elf64_Ehdr) + offsetof(Elf64_Phdr, p_filesz), ~Elf64_Xword{0}),
             patched(note + offsetof(ZO_Module_Note, owner_size), ~0u),
             patched(note + offsetof(ZO_Module_Note, version_size), ~0u),
             patched(note + offsetof(ZO_Module_Note, version_size), 4u),
             patched(note + offsetof(ZO_Module_Note, owner), 'X'),
         })
        EXPECT_EQ(try_image(damaged), Status::No_Version_Info);
    EXPECT_EQ(module_state(), "never run");
}

TEST_F(Loader, TakesTheFirstFileOnThePathAndNoOther)
{
    folder.write("accepted.so", contents_of(FIXTURE_FOLDER "/too_old.so"));
    // The refused file in the first folder ends the search, even though a good one of the same
    // name follows.
    EXPECT_EQ(load("accepted.so", (folder / ":" FIXTURE_FOLDER).c_str()), Status::Wrong_Version);
    // A folder that does not exist and empty entries are passed over, and both ':' and ';'
    // separate entries.
    EXPECT_EQ(load("accepted.so", (folder / "none::;" FIXTURE_FOLDER ";" + folder.path()).c_str()), Status::Ok);

    // A path that now leads to another file of that name still gives the module back.
    unload("accepted.so", folder.path());
    EXPECT_EQ(module_state(), "freed");
}

TEST_F(Loader, DoesNotLetTheSystemSwapTheCheckedFileForAnother)
{
    // The dynamic linker replaces $LIB in a file name by a folder of its own choice, which depends
    // on the system. The checked file has the literal name, and the likely replacements hold the
    // other module, so a load that went through would take the wrong file.
    folder.write("$LIB/module.so", image);
    for (char const* meaning : {"lib", "lib64", "lib/x86_64-linux-gnu", "lib/aarch64-linux-gnu"})
        folder.write(meaning + std::string("/module.so"), contents_of(FIXTURE_FOLDER "/too_old.so"));
    EXPECT_EQ(load("$LIB/module.so", folder.path()), Status::Load_Failed);
    EXPECT_EQ(module_state(), "never run");
}

TEST_F(Loader, RefusesAFileThatIsReplacedDuringTheLoad)
{
    folder.write("module.so", image);
    folder.write("module.so.new", contents_of(FIXTURE_FOLDER "/too_old.so"));
    setenv("TEST_MODULE_TO_REPLACE", (folder / "module.so").c_str(), 1);
    EXPECT_EQ(load("module.so", folder.path()), Status::Load_Failed);
    unsetenv("TEST_MODULE_TO_REPLACE");
    // "freed" rather than "never run": the module's code has already run when the replacement is
    // noticed, and the module is then unloaded again.
    EXPECT_EQ(module_state(), "freed");
}

TEST_F(Loader, WithoutAPathLooksBesideTheProgramAndThenInTheLibraryPath)
{
    EXPECT_EQ(load("core/fixtures/too_old.so", nullptr), Status::Wrong_Version);
    EXPECT_EQ(load(FIXTURE_FOLDER "/too_old.so", nullptr), Status::Wrong_Version);
    EXPECT_EQ(load("too_old.so", nullptr), Status::Not_On_Path);
    // The child process keeps the changed library path away from the other tests and hands the
    // status back as its exit code.
    EXPECT_EXIT((setenv("LD_LIBRARY_PATH", "/nowhere:" FIXTURE_FOLDER, 1), _exit(load("too_old.so", nullptr))),
                testing::ExitedWithCode(Status::Wrong_Version), "");
}

// In a child, because the module stays for good; it leaves by exit(), so the library unloads with a record left.
TEST_F(Loader, LeavesAModuleLoadedThatAsksToStay)
{
    auto const load_and_unload = [] {
        bool const loaded = load("staying.so") == Status::Ok;
        unload("staying.so");
        unload("staying.so");
        // The state is compared before the last load, which could set it anew. The second unload
        // above had no use left to give back and must not remove the module either.
        std::exit(loaded && module_state() == "loaded" && load("staying.so") == Status::Ok ? 0 : 1);
    };
    EXPECT_EXIT(load_and_unload(), testing::ExitedWithCode(0), "");
}

} // namespace
