#include "platform/posix/elf_note.h"

#include <elf.h>

#include <bit>
#include <cstring>
#include <optional>

namespace zorel::platform {
namespace {

using Bytes = std::span<std::byte const>;

// Every offset and size that comes from the file passes through here.
std::optional<Bytes> slice(Bytes bytes, std::uint64_t offset, std::uint64_t size)
{
    if (offset > bytes.size() || size > bytes.size() - offset)
        return std::nullopt;
    return bytes.subspan(offset, size);
}

template <class Record> std::optional<Record> record_at(Bytes bytes, std::uint64_t offset)
{
    std::optional<Bytes> const source = slice(bytes, offset, sizeof(Record));
    if (!source)
        return std::nullopt;
    Record record;
    std::memcpy(&record, source->data(), sizeof record);
    return record;
}

bool is_shared_library(Elf64_Ehdr const& header)
{
    constexpr int byte_order = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
    return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_ident[EI_CLASS] == ELFCLASS64 &&
           header.e_ident[EI_DATA] == byte_order && header.e_type == ET_DYN && header.e_phentsize == sizeof(Elf64_Phdr);
}

bool has_whole_tables(Bytes image, Elf64_Ehdr const& header)
{
    return slice(image, header.e_phoff, std::uint64_t{header.e_phnum} * header.e_phentsize) &&
           slice(image, header.e_shoff, std::uint64_t{header.e_shnum} * header.e_shentsize);
}

bool spells(Bytes terminated, std::string_view name)
{
    std::string_view const text(reinterpret_cast<char const*>(terminated.data()), terminated.size());
    return text.size() == name.size() + 1 && text.starts_with(name) && text.back() == '\0';
}

// A segment of notes is a run of {header, owner, contents}, where the contents and each header are aligned.
Bytes find_in_segment(Bytes notes, std::uint64_t alignment, std::string_view owner, std::uint32_t type)
{
    auto const aligned = [=](std::uint64_t offset) { return (offset + alignment - 1) / alignment * alignment; };
    std::uint64_t offset = 0;
    while (std::optional const header = record_at<Elf64_Nhdr>(notes, offset)) {
        std::uint64_t const owner_offset = offset + sizeof(Elf64_Nhdr);
        std::uint64_t const contents_offset = aligned(owner_offset + header->n_namesz);
        std::optional const name = slice(notes, owner_offset, header->n_namesz);
        std::optional const contents = slice(notes, contents_offset, header->n_descsz);
        if (!name || !contents)
            break;
        if (header->n_type == type && spells(*name, owner))
            return *contents;
        offset = aligned(contents_offset + header->n_descsz);
    }
    return {};
}

} // namespace

Bytes find_elf_note(Bytes image, std::string_view owner, std::uint32_t type)
{
    std::optional const header = record_at<Elf64_Ehdr>(image, 0);
    if (!header || !is_shared_library(*header) || !has_whole_tables(image, *header))
        return {};

    // The walk goes on after the note is found: loading a file that lacks part of any segment kills the process.
    Bytes found;
    std::uint64_t note_bytes = 0;
    for (std::uint64_t i = 0; i < header->e_phnum; ++i) {
        std::optional const segment = record_at<Elf64_Phdr>(image, header->e_phoff + i * sizeof(Elf64_Phdr));
        std::optional const contents = segment ? slice(image, segment->p_offset, segment->p_filesz) : std::nullopt;
        if (!segment || !contents)
            return {};
        if (segment->p_type != PT_NOTE || !found.empty())
            continue;
        // Segments that overlap could make us read the same bytes over and over.
        note_bytes += contents->size();
        if (note_bytes > image.size())
            return {};
        found = find_in_segment(*contents, segment->p_align == 8 ? 8 : 4, owner, type);
    }
    return found;
}

} // namespace zorel::platform
