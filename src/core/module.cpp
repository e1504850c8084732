#include <zorel/core/module.h>

#include "core/memory.h"
#include "core/module_list.h"
#include "platform/modules.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <utility>

using namespace zorel;

namespace {

using Status = ZO_Dynamic_Load_Status;

struct Outcome {
    Status status;
    void* routine = nullptr;
};

// The record that the module would get. A name too long for it counts as not found.
std::optional<ZO_Module_Record> locate(char const* file_name, char const* search_path)
{
    ZO_Module_Record record;
    if (!file_name || std::strlen(file_name) >= sizeof record.file_name ||
        !platform::find_on_path(file_name, search_path, record.full_path))
        return std::nullopt;
    std::copy_n(file_name, std::strlen(file_name) + 1, record.file_name);
    return record;
}

// The first loaded module that agrees with `wanted` in the text `key`, or null.
template <class Text> ZO_Module_Record* find_loaded(ZO_Module_Record const& wanted, Text ZO_Module_Record::*key)
{
    if (ZOREL.loaded_modules)
        for (ZO_Module_Record& record : ZOREL.loaded_modules->records)
            if (std::strcmp(record.*key, wanted.*key) == 0)
                return &record;
    return nullptr;
}

void drop_list_if_empty()
{
    if (ZOREL.loaded_modules && ZOREL.loaded_modules->records.empty())
        delete std::exchange(ZOREL.loaded_modules, nullptr);
}

// False when memory has run out.
bool remember(ZO_Module_Record const& record)
{
    Global_Lock const lock;
    if (!ZOREL.loaded_modules)
        ZOREL.loaded_modules = new ZO_Module_List;
    bool const added = ZOREL.loaded_modules && ZOREL.loaded_modules->records.append(record);
    drop_list_if_empty();
    return added;
}

void forget(ZO_Module_Record const* record)
{
    Global_Lock const lock;
    ZOREL.loaded_modules->records.remove_first([=](ZO_Module_Record const& other) { return &other == record; });
    drop_list_if_empty();
}

std::optional<ZO_Module_Version> read_version(char const* full_path)
{
    ZO_Module_Note note;
    if (!platform::read_module_note(full_path, note.owner, note.type,
                                    std::as_writable_bytes(std::span(&note.version, 1))))
        return std::nullopt;
    std::span(note.version.module_type).back() = '\0';
    return note.version;
}

bool is_accepted(ZO_Module_Version const& version)
{
    auto const& [first, second, third, fourth] = version.product_version;
    return first == 2000 && (second & 0xFF) == 15 && third == 42 && (fourth & 0xFF) >= 90;
}

bool asks_to_stay(ZO_Module_Version const& version)
{
    constexpr unsigned long stay_loaded = 0x80000000;
    return (std::strtoul(version.module_type, nullptr, 16) & stay_loaded) != 0;
}

Outcome look_up(ZO_Module_Record const& record, char const* routine_name)
{
    void* const routine = routine_name ? platform::find_routine(record.handle, routine_name) : nullptr;
    return {routine ? Status::Ok : Status::Routine_Missing, routine};
}

Outcome first_use(ZO_Module_Record& record, char const* routine_name)
{
    platform::File_Stamp const checked = platform::file_stamp(record.full_path);
    std::optional const version = read_version(record.full_path);
    if (!version)
        return {Status::No_Version_Info};
    if (!is_accepted(*version))
        return {Status::Wrong_Version};

    record.unloadable = !asks_to_stay(*version);
    record.handle = platform::load_module(record.full_path, checked);
    if (!record.handle)
        return {Status::Load_Failed};

    Outcome outcome = look_up(record, routine_name);
    if (outcome.routine && !remember(record))
        outcome = {Status::Load_Failed};
    if (!outcome.routine)
        platform::free_module(record.handle);
    return outcome;
}

Outcome further_use(ZO_Module_Record& record, char const* routine_name)
{
    Outcome const outcome = look_up(record, routine_name);
    if (outcome.routine)
        ++record.use_count;
    return outcome;
}

Outcome load(char const* file_name, char const* routine_name, char const* search_path)
{
    std::optional wanted = locate(file_name, search_path);
    if (!wanted)
        return {Status::Not_On_Path};
    ZO_Module_Record* const loaded = find_loaded(*wanted, &ZO_Module_Record::full_path);
    return loaded ? further_use(*loaded, routine_name) : first_use(*wanted, routine_name);
}

} // namespace

ZO_Dynamic_Routine ZR_Load_Dynamic_Routine(char const* file_name, char const* routine_name, char const* search_path,
                                           ZO_Dynamic_Load_Status* status)
{
    if (status)
        *status = Status::Unset;
    Outcome const outcome = load(file_name, routine_name, search_path);
    if (status)
        *status = outcome.status;
    return reinterpret_cast<ZO_Dynamic_Routine>(outcome.routine);
}

void ZR_Unload_Dynamic_Routine(char const* file_name, char const*, char const* search_path)
{
    std::optional const wanted = locate(file_name, search_path);
    if (!wanted)
        return;
    ZO_Module_Record* record = find_loaded(*wanted, &ZO_Module_Record::full_path);
    if (!record)
        record = find_loaded(*wanted, &ZO_Module_Record::file_name);
    if (!record)
        return;

    record->use_count = std::max(record->use_count - 1, 0);
    if (record->use_count > 0 || !record->unloadable)
        return;
    // The module's destructors may call the loader, so the list is put in order before they run.
    void* const handle = record->handle;
    forget(record);
    platform::free_module(handle);
}
