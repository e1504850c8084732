/*
 * Tests directory searches and exclusive file access against real files in a temporary folder. A
 * search runs from first_file() through next_file() to end_file_search(), with its state behind a
 * void pointer that the caller keeps. The file tests share a fixture whose file object is already
 * pointed at a path, and follow what opening, reading, writing and closing report and what is then
 * on disk. Descriptors are watched too: none may leak, and descriptor 0 may not be taken for an
 * open file.
 */
#include <zorel/core/directory.h>
#include <zorel/core/file.h>

#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <set>

namespace {

using Names = std::set<std::string>;

Names list(char const* path, char const* pattern)
{
    ZO_Directory directory(path);
    Names names;
    // Starts out non-null, so the check after the loop can tell that first_file() really clears it
    // when nothing matches.
    void* search = &names;
    for (char* name = directory.first_file(search, pattern); name; name = directory.next_file(search))
        names.insert(name);
    EXPECT_EQ(search == nullptr, names.empty());
    if (search)
        directory.end_file_search(search);
    return names;
}

int open_descriptors()
{
    // The iterator's own descriptor is counted too, but equally before and after, so it drops out
    // of the comparison.
    return int(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

TEST(Directory, ListsTheFilesThatMatchAndLeavesNothingOpen)
{
    Temporary_Folder const folder;
    // The names with a slash make folders. One of them, sub.ttf, fits "*.ttf" and must not be
    // listed, and neither must the link to a folder below.
    for (char const* name : {"a.ttf", "B.TTF", "é.ttf", "a.ttf.ttx", "[a]", "sub.ttf/inner", "only/folders/x"})
        folder.write(name);
    std::filesystem::create_directory_symlink(folder / "only", folder / "link.ttf");

    // Case is ignored, "*.*" also takes names without a dot, a "?" stands for the whole of é
    // although that is two bytes in UTF-8, and brackets are plain characters. In "A*t?x**" the
    // first star takes ".ttf." and the last two take nothing.
    std::pair<char const*, Names> const cases[] = {{"*.*", {"a.ttf", "B.TTF", "é.ttf", "a.ttf.ttx", "[a]"}},
                                                   {"*.ttf", {"a.ttf", "B.TTF", "é.ttf"}},
                                                   {"?.Ttf", {"a.ttf", "B.TTF", "é.ttf"}},
                                                   {"A*t?x**", {"a.ttf.ttx"}},
                                                   {"[a]", {"[a]"}},
                                                   {"sub.ttf/*", {"inner"}},
                                                   {"only/*", {}},
                                                   {"missing/*", {}},
                                                   {"a", {}},
                                                   {nullptr, {}}};
    int const open_before = open_descriptors();
    for (auto const& [pattern, names] : cases)
        EXPECT_EQ(list(folder.path(), pattern), names) << pattern;
    EXPECT_EQ(open_descriptors(), open_before);
}

TEST(Directory, OwnsItsPathAndHasNoNextFileBeforeAFirst)
{
    ZO_Directory directory;
    // The temporary string is gone after this statement, so the directory must have copied it.
    directory.set_pathname(std::string("a path that does not outlive the call").c_str());
    EXPECT_STREQ(directory.pathname(), "a path that does not outlive the call");
    void* not_a_search = &directory;
    EXPECT_EQ(directory.next_file(not_a_search), nullptr);
}

struct File : testing::Test {
    File() { file.set_pathname(path.c_str()); }

    // Declared before the file, so it is destroyed after it, once the file object is gone.
    Temporary_Folder const folder;
    std::string const path = folder / "data";
    ZO_File file;
};

TEST_F(File, ModesDecideWhatHappensToAMissingOrExistingFile)
{
    EXPECT_EQ(file.open(ZO_File::Open_Existing), -1);
    // A mode that is none of the three is refused like a failed open.
    EXPECT_EQ(file.open(7), -1);
    ASSERT_GT(file.open(ZO_File::Create_New), 0);
    EXPECT_EQ(file.write("text", 4), 1);
    EXPECT_EQ(file.close(), 1);
    EXPECT_EQ(file.close(), 0);

    // The refused open leaves the object closed, so the write after it fails and "text" stays
    // whole.
    EXPECT_EQ(file.open(ZO_File::Create_New), -1);
    EXPECT_EQ(file.write("lost", 4), 0);
    ASSERT_GT(file.open(ZO_File::Open_Existing), 0);
    EXPECT_EQ(file.write("n", 1), 1);
    // Opening an existing file keeps its contents and starts at the front: "n" replaces the first
    // letter of "text". It is on disk before the file is closed.
    EXPECT_EQ(contents_of(path), "next");
    // The object still has this file open, but its own hold does not stop it from opening it
    // again.
    EXPECT_GT(file.open(ZO_File::Create_Always), 0);
    EXPECT_EQ(contents_of(path), "");
}

TEST_F(File, AReadPastTheEndFailsAfterDeliveringWhatThereIs)
{
    folder.write("data", "abcdef");
    ASSERT_GT(file.open(ZO_File::Open_Existing), 0);
    char buffer[10] = {};
    EXPECT_EQ(file.read(buffer, 2), 1);
    EXPECT_STREQ(buffer, "ab");
    // Only four bytes are left of the nine asked for. They are delivered, and the zeroed buffer
    // ends the string after them.
    EXPECT_EQ(file.read(buffer, 9), 0);
    EXPECT_STREQ(buffer, "cdef");
}

TEST_F(File, IsNeitherOpenedNorEmptiedWhileAnotherHoldsIt)
{
    folder.write("data", "precious");
    {
        ZO_File holder;
        holder.set_pathname(path.c_str());
        ASSERT_GT(holder.open(ZO_File::Open_Existing), 0);
        // The hold has to be noticed before the file is emptied. Both objects are in one process,
        // where record locks taken with fcntl would not conflict.
        EXPECT_EQ(file.open(ZO_File::Create_Always), -1);
        EXPECT_EQ(contents_of(path), "precious");
    }
    EXPECT_GT(file.open(ZO_File::Open_Existing), 0);
}

TEST_F(File, NeverMistakesStandardInputForItsOwn)
{
    int const standard_input = dup(0);
    folder.write("input", "typed");
    // Makes 0 the lowest free descriptor, which the next open in the process would normally get.
    // The file must end up with another one and leave 0 free for the plain open() below.
    close(0);
    EXPECT_GT(file.open(ZO_File::Create_New), 0);
    EXPECT_EQ(open((folder / "input").c_str(), O_RDWR), 0);

    ZO_File nameless;
    char byte = 'x';
    // Without a path open() gives 0, neither a descriptor nor the -1 of a failure.
    EXPECT_EQ(nameless.open(ZO_File::Create_Always), 0);
    EXPECT_EQ(nameless.read(&byte, 1), 0);
    EXPECT_EQ(nameless.write(&byte, 1), 0);
    EXPECT_EQ(nameless.close(), 0);
    // Had the nameless file read or written through descriptor 0, the offset would have moved.
    EXPECT_EQ(lseek(0, 0, SEEK_CUR), 0);

    dup2(standard_input, 0);
    close(standard_input);
}

} // namespace
