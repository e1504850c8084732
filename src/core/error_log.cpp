/*
 * Appends reports to the file that an environment variable names, flushing after each write so
 * that a report outlasts a crash of the program. Without a file, writing and closing do nothing.
 */
#include "core/error_log.h"

#include <cstdlib>
#include <ctime>
#include <utility>

namespace {

// Ends with a line end.
char const* date_and_time()
{
    std::time_t const now = std::time(nullptr);
    char const* const text = std::ctime(&now);
    // The bare line end stands in for the one that the text of ctime carries.
    return text ? text : "\n";
}

} // namespace

ZO_Error_Log::ZO_Error_Log()
{
    char const* const path = std::getenv("ZOREL_ERROR_LOG");
    opened_ = path != nullptr;
    file_ = path ? std::fopen(path, "a") : nullptr;
    if (!file_)
        return;
    std::fprintf(file_, "**** Zorel error log opened on %s\n", date_and_time());
    std::fflush(file_);
}

ZO_Error_Log::~ZO_Error_Log()
{
    if (!file_)
        return;
    std::fprintf(file_, "\n**** Zorel error log closed on %s\n\n", date_and_time());
    std::fclose(std::exchange(file_, nullptr));
}

void ZO_Error_Log::write(char const* text)
{
    if (!file_)
        return;
    std::fputs(text, file_);
    std::fflush(file_);
}
