// The error log is chosen when the library is loaded, so each report is made by a program of its own.

#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

// Belongs to the default expression, file and line of the fixture.
std::string const report =
    "\nThe assertion 'n > 0' failed in mesh.cpp at line 12.\nThe last Win32 error code was 13.\n";
std::string const instruction = "\n\nClick OK to ignore and continue, or CANCEL to debug.";

struct Assertion : testing::Test {
    // Runs the program with its standard input and error on the two files, and returns its answer.
    int run(char const* input, char const* errors) const
    {
        pid_t const child = fork();
        if (child == 0)
            become_program(input, errors);
        int status = 0;
        // Without WUNTRACED only a traced child reports its stops. A SIGTRAP, as from the exec or
        // a breakpoint, is swallowed so that the program runs on; other signals are delivered.
        while (waitpid(child, &status, 0) == child && WIFSTOPPED(status))
            ptrace(PTRACE_CONT, child, nullptr, long{WSTOPSIG(status) == SIGTRAP ? 0 : WSTOPSIG(status)});
        // A program ended by a signal gives -1, which no test expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    [[noreturn]] void become_program(char const* input, char const* errors) const
    {
        constexpr int patience_in_seconds = 20;
        // The alarm survives the exec, so a program that waits for ever is ended and fails its
        // test.
        alarm(patience_in_seconds);
        dup2(open(input, O_RDONLY | O_NOCTTY), STDIN_FILENO);
        // Truncating lets a test call `shown` repeatedly and see only the latest output.
        dup2(open(errors, O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY, 0600), STDERR_FILENO);
        // Unset when empty, so that a value from the tester's environment cannot reach the
        // program.
        log.empty() ? unsetenv("ZOREL_ERROR_LOG") : setenv("ZOREL_ERROR_LOG", log.c_str(), 1);
        if (debugged) {
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1); // the leak check needs to be the only tracer
            ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        }
        execl(FIXTURE_FOLDER "/failing_program", "failing_program", expression.c_str(), kind.c_str(), file.c_str(),
              line.c_str(), nullptr);
        // Reached only if the exec fails. `_exit` skips the exit handlers and buffered output
        // copied from the parent.
        _exit(127);
    }

    // What the program prints when there is no terminal. Its input says Cancel, and must not be taken for a user.
    std::string shown() const
    {
        folder.write("input", "Cancel\n");
        // 0 is the answer for OK, 1 for Cancel.
        EXPECT_EQ(run((folder / "input").c_str(), (folder / "errors").c_str()), 0);
        return contents_of(folder / "errors");
    }

    Temporary_Folder const folder;
    std::string expression = "n > 0", kind = "Debug", file = "mesh.cpp", line = "12";
    std::string log;
    bool debugged = false;
};

TEST_F(Assertion, IsShownAndAnsweredOkWithoutATerminal)
{
    EXPECT_EQ(shown(), "Debug Assertion Failed\n" + report + instruction + "\n");
}

TEST_F(Assertion, IsAPlainComplaintWithoutAFileOrALine)
{
    // The `%s` must come out as text, not be taken as a format.
    expression = "100%s wrong";
    line = "0";
    EXPECT_EQ(shown(), "Complaint\n100%s wrong\n");
    // Restored, so that the second case lacks only the file.
    line = "12";
    file = "";
    EXPECT_EQ(shown(), "Complaint\n100%s wrong\n");
}

TEST_F(Assertion, KeepsTextsThatJustFitWhole)
{
    constexpr std::size_t longest = 511;
    std::string const ending = " Assertion Failed";
    // The ending has 17 characters, so the kind is filled up to 494.
    kind.resize(longest - ending.size(), 'k');
    // `report` already contains the default expression, so adding the difference makes the message
    // exactly 511 long.
    expression.append(longest - report.size() - instruction.size(), 'x');
    EXPECT_THAT(shown(), HasSubstr(kind + ending + "\n\nThe assertion '" + expression + "' failed in mesh.cpp"));
}

TEST_F(Assertion, CutsLongTextsButNotThePlaceOrTheInstruction)
{
    expression = kind = std::string(5000, 'x');
    file = std::string(5000, 'y') + "/mesh.cpp";
    std::string const text = shown();
    // Two texts of at most 511 characters and a newline after each make 1024.
    EXPECT_LE(text.size(), 1024u);
    EXPECT_THAT(text, HasSubstr("xx Assertion Failed\n\nThe assertion 'xx"));
    EXPECT_THAT(text, EndsWith(report.substr(report.find("mesh.cpp")) + instruction + "\n"));
}

TEST_F(Assertion, AsksTheUserAtATerminal)
{
    // `\4` is the terminal's end-of-file character. An answer that is not understood is followed
    // by another try, as in the last case.
    std::pair<std::string, int> const cases[] = {{"ok\n", 0}, {"\n", 0},        {"\4", 0},
                                                 {"c\n", 1},  {" Cancel\n", 1}, {"what?\nc\n", 1}};
    for (auto const& [typed, answer] : cases) {
        int const terminal = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_TRUE(terminal >= 0 && grantpt(terminal) == 0 && unlockpt(terminal) == 0);
        ASSERT_EQ(write(terminal, typed.data(), typed.size()), std::ssize(typed));
        EXPECT_EQ(run(ptsname(terminal), ptsname(terminal)), answer) << typed;

        std::string screen;
        // Reading fails once the program has closed its side, which ends the loop.
        for (char c; read(terminal, &c, 1) == 1;)
            screen += c;
        // The terminal turns each newline into a carriage return and a newline.
        std::erase(screen, '\r');
        EXPECT_THAT(screen, HasSubstr("Debug Assertion Failed\n" + report + instruction + "\n[O]K or [C]ancel? "));
        close(terminal);
    }
}

TEST_F(Assertion, IsAppendedToTheErrorLogBetweenBanners)
{
    log = folder / "log";
    EXPECT_EQ(shown(), "");
    // The second run shows that the log is extended, not overwritten.
    EXPECT_EQ(shown(), "");

    std::string const banner = "[*]{4} Zorel error log ",
                      date = "[A-Za-z]{3} [A-Za-z]{3} [ 0-9]{2} [0-9:]{8} [0-9]{4}\n";
    std::string const one_run =
        banner + "opened on " + date + "\n" + report + "\n" + banner + "closed on " + date + "\n\n";
    // The whole log has to match, so nothing may stand outside the two runs.
    EXPECT_THAT(contents_of(log), MatchesRegex(one_run + one_run));
}

TEST_F(Assertion, IsLostWhenTheErrorLogCannotBeOpened)
{
    // The folder `missing` is never made, so opening the log fails.
    log = folder / "missing/log";
    EXPECT_EQ(shown(), "");
}

TEST_F(Assertion, ReachesADebugger)
{
    // With a log, standard error stays empty unless the program is traced, so the text seen here
    // is due to the tracing.
    log = folder / "log";
    debugged = true;
    EXPECT_EQ(shown(), report);
}

} // namespace
