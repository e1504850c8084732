#pragma once

#include <cstdio>

// The file that ZOREL_ERROR_LOG names, to which reports are appended between an opening and a closing banner.
class ZO_Error_Log {
public:
    ZO_Error_Log();
    ZO_Error_Log(ZO_Error_Log const&) = delete;
    ZO_Error_Log& operator=(ZO_Error_Log const&) = delete;
    ~ZO_Error_Log();

    // Whether the variable was set. If the file could not be opened, reports still come here, and are lost.
    bool opened() const { return opened_; }

    // Any thread may write. The text is in the file when the call returns.
    void write(char const* text);

private:
    std::FILE* file_ = nullptr;
    bool opened_ = false;
};

namespace zorel {

extern ZO_Error_Log error_log;

} // namespace zorel
