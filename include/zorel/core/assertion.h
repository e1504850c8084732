#pragma once

#include <zorel/core/export.h>

// Reports a failed assertion, or, without a file name or with line 0, the plain complaint `expression`. `kind` names
// the assertion in the title, as in "Debug". Over-long texts are cut. Any thread may call it, and errno is kept.
//
// The report goes to the debugger, if one is attached. If the environment variable ZOREL_ERROR_LOG was set when the
// library was loaded, it is appended to the file of that name; otherwise it is shown on standard error, and a user
// at a terminal is asked OK or Cancel.
//
// Returns 1 when the user cancels, which asks the caller to break into the debugger, and otherwise 0.
ZOREL_API int ZR_Fail_Assertion(char const* expression, char const* kind, char const* file, int line);
