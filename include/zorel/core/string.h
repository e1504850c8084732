#pragma once

#include <zorel/core/export.h>

#include <concepts>
#include <cstddef>
#include <string_view>

// An owned, zero-terminated string. The null string has no text at all and differs from the empty one.
// Copies are deep. A string whose text cannot be allocated becomes null.
class ZOREL_API ZO_String {
public:
    // Format cuts longer texts to this many characters.
    static constexpr int max_formatted_length = 4095;

    // Gives null when memory has run out, and then no constructor runs.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* memory) noexcept;

    ZO_String() = default;
    // A null pointer gives the null string.
    ZO_String(char const* text) { copy(text); }
    ZO_String(ZO_String const& other) { copy(other); }
    virtual ~ZO_String();

    ZO_String& operator=(ZO_String const& other);

    // Null for the null string.
    char const* text() const { return text_; }
    // Without the terminator; -1 for the null string.
    int length() const { return length_; }
    // The characters; none for the null string.
    std::string_view view() const { return text_ ? std::string_view(text_, length_) : std::string_view(); }

    // Replaces the text. The source may be null, this string, or a part of its text.
    void copy(ZO_String const& other);
    void copy(char const* text);

    // Appends the text. A null source changes nothing; any other makes the null string count as empty.
    void concatenate(ZO_String const& other);
    void concatenate(char const* text);

    // Replaces the text as printf would write it; a null format gives the null string. Returns the number of
    // characters. The arguments may point into this string's own text.
    int Format(char const* format, ...) __attribute__((format(printf, 2, 3)));
    int Format(std::derived_from<ZO_String> auto const& format, auto... arguments)
    {
        // The spare argument tells the compiler that a format which is not a literal is meant.
        return Format(format.text(), arguments..., 0);
    }

    // Case counts, and the null string equals only itself.
    friend bool operator==(ZO_String const& a, ZO_String const& b)
    {
        return a.length_ == b.length_ && a.view() == b.view();
    }

private:
    static void* alloc(std::size_t size);

    void assign(std::string_view front, std::string_view back = {});
    void adopt(char* text, int length);

    char* text_ = nullptr;
    int length_ = -1;
};

// A copy of `a` with `b` appended, so the sum is null only when both are, or when memory has run out.
ZOREL_API ZO_String operator+(ZO_String const& a, ZO_String const& b);
ZOREL_API ZO_String operator+(char const* a, ZO_String const& b);
ZOREL_API ZO_String operator+(ZO_String const& a, char const* b);
