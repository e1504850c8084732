#include "platform/reports.h"

#include "platform/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>

namespace zorel::platform {
namespace {

bool debugger_attached()
{
    std::FILE* const status = std::fopen("/proc/self/status", "re");
    if (!status)
        return false;
    int tracer = 0;
    char line[256];
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "TracerPid: %d", &tracer) == 1)
            break;
    std::fclose(status);
    return tracer != 0;
}

// A job in the background has a terminal too, but would be stopped if it read from it.
bool user_can_answer()
{
    if (!isatty(STDIN_FILENO) || !isatty(STDERR_FILENO))
        return false;
    pid_t const foreground = tcgetpgrp(STDIN_FILENO);
    return foreground <= 0 || foreground == getpgrp();
}

// The first character other than a blank of the next line typed, or 0. Nothing beyond that line is consumed.
char read_initial()
{
    char initial = 0;
    for (char typed = 0; read_some(STDIN_FILENO, &typed, 1) == 1 && typed != '\n';)
        if (initial == 0 && typed > ' ')
            initial = typed;
    return initial;
}

Answer ask_user()
{
    for (;;) {
        std::fputs("[O]K or [C]ancel? ", stderr);
        std::fflush(stderr);
        char const initial = read_initial();
        if (initial == 'c' || initial == 'C')
            return Answer::Cancel;
        if (initial == 'o' || initial == 'O' || initial == 0)
            return Answer::Ok;
    }
}

} // namespace

int last_error()
{
    return errno;
}

void set_last_error(int code)
{
    errno = code;
}

void write_to_debugger(char const* text)
{
    if (debugger_attached())
        std::fputs(text, stderr);
}

Answer message_box(char const* title, char const* text)
{
    // One question at a time, so that each answer goes to the thread that asked.
    static std::mutex terminal;
    std::scoped_lock const lock(terminal);

    std::fprintf(stderr, "%s\n%s\n", title, text);
    std::fflush(stderr);
    return user_can_answer() ? ask_user() : Answer::Ok;
}

} // namespace zorel::platform
