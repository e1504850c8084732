#pragma once

#include <zorel/core/list.h>

// A module that the loader holds.
struct ZO_Module_Record {
    char file_name[256] = {}; // as the caller gave it
    char full_path[260] = {};
    void* handle = nullptr;
    int use_count = 1;
    bool unloadable = true;
};

// Deleting the list frees its records and leaves the modules loaded.
class ZO_Module_List : public ZO_Object {
public:
    ZO_List<ZO_Module_Record> records;
};
