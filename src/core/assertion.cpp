/*
 * Turns a failed assertion into a report that goes to the debugger and the error log, and asks the
 * user in a message box only when the log is not open. The caller gets 1 if the user chose Cancel,
 * otherwise 0.
 */
#include <zorel/core/assertion.h>

#include "core/error_log.h"
#include "platform/reports.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

using namespace zorel;

namespace {

constexpr char report_format[] =
    "\nThe assertion '%.*s' failed in %.*s at line %d.\nThe last Win32 error code was %d.\n";
constexpr char instruction[] = "\n\nClick OK to ignore and continue, or CANCEL to debug.";
constexpr char title_ending[] = " Assertion Failed";

constexpr std::size_t text_capacity = 512;
using Text = char[text_capacity];

// Only the expression and the front of the file name are ever cut, so the place, the code and the instruction stay.
// Returns the length of the report.
std::size_t format_report(Text& report, std::string_view expression, std::string_view file, int line, int error_code)
{
    // A dry run with empty names measures the fixed text, including the digits of this line and
    // error code.
    std::size_t const frame = std::snprintf(nullptr, 0, report_format, 0, "", 0, "", line, error_code);
    std::size_t const room = text_capacity - frame - sizeof instruction;

    // With a room of 300 and a file name of 40, the expression may take 260; a longer name
    // reserves at most 150.
    expression = expression.substr(0, room - std::min(file.size(), room / 2));
    file.remove_prefix(file.size() - std::min(file.size(), room - expression.size()));
    return std::snprintf(report, sizeof report, report_format, int(expression.size()), expression.data(),
                         int(file.size()), file.data(), line, error_code);
}

// Says whether the report has found its place, so that the user need not be asked.
bool record(char const* report)
{
    platform::write_to_debugger(report);
    error_log.write(report);
    return error_log.opened();
}

platform::Answer complain(char const* complaint)
{
    return record(complaint) ? platform::Answer::Ok : platform::message_box("Complaint", complaint);
}

platform::Answer report_assertion(char const* expression, char const* kind, char const* file, int line, int error_code)
{
    Text report;
    std::size_t const length = format_report(report, expression, file, line, error_code);
    if (record(report))
        return platform::Answer::Ok;

    // Overwrites the report's terminator and brings its own, for which `room` left space.
    std::ranges::copy(instruction, report + length);
    Text title;
    std::snprintf(title, sizeof title, "%.*s%s", int(text_capacity - sizeof title_ending), kind, title_ending);
    return platform::message_box(title, report);
}

// A string_view must not be built from a null pointer.
char const* or_empty(char const* text)
{
    return text ? text : "";
}

} // namespace

int ZR_Fail_Assertion(char const* expression, char const* kind, char const* file, int line)
{
    // Read before anything else, since logging or the message box may change it; it is put back
    // before returning.
    int const error_code = platform::last_error();
    // Without a place, the expression is shown alone as a complaint.
    bool const has_place = file && *file && line != 0;
    platform::Answer const answer = has_place
                                        ? report_assertion(or_empty(expression), or_empty(kind), file, line, error_code)
                                        : complain(or_empty(expression));
    platform::set_last_error(error_code);
    return answer == platform::Answer::Cancel ? 1 : 0;
}
