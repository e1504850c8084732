// The reader of a module's version note, given any bytes for a file.

#include "input.h"
#include "platform/posix/elf_note.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    std::span const file = std::as_bytes(std::span(data, size));
    ZO_Module_Note const wanted;
    std::span const note = zorel::platform::find_elf_note(file, wanted.owner, wanted.type);
    require(note.empty() || (note.data() >= file.data() && note.data() + note.size() <= file.data() + file.size()),
            "the note lies inside the file");
    return 0;
}
