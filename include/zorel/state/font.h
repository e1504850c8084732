#pragma once

#include <zorel/core/pointer.h>
#include <zorel/core/string.h>

#include <array>
#include <cstdint>

// Describes a font. The library only stores the attributes; what their values mean is up to the font engines.
class ZOREL_API ZO_Font_Data : public ZO_Counted {
public:
    // The bits of `specified`.
    enum Attribute : std::uint32_t {
        Name = 0x01,
        Bold = 0x02,
        Italic = 0x04,
        Underline = 0x08,
        Size = 0x10,
        Face_Index = 0x20,
        Encoding = 0x80,
        Pitch = 0x100
    };

    ZO_Counted* copy() const override;

    ZO_String name;
    std::int32_t encoding = 0;
    std::uint8_t bold = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::int32_t pitch = 0;
    std::int32_t size = 0;
    std::int32_t face_index = -1;
    std::array<std::int32_t, 3> engine_words{};
    // Which of the attributes above have been given a value.
    std::uint32_t specified = 0;

    ZO_String full_name;
    std::int32_t technology = 0;
    std::array<std::uint8_t, 4> engine_bytes{};
    std::int32_t scalable = 1;
};

class ZOREL_API ZO_Font : public ZO_Pointer<ZO_Font_Data> {
public:
    using ZO_Pointer::ZO_Pointer;

    // Replaces the data by new data in which nothing is specified.
    void create_empty_data();

    // Both give a null handle empty data first. They change the data in place and keep its id: every handle that
    // shares it sees the new name. Only set_name marks anything as specified.
    void set_name(char const* name);
    void set_full_name(char const* full_name);
};
