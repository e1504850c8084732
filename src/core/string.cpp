/*
 * Gives a string that owns its text and can also be null, which it marks with a null pointer and a
 * length of -1. New text is built in full by `assign` and handed to `adopt`, which alone frees the
 * old text during a change. A failed allocation shows as a null string, not as an exception.
 */
#include <zorel/core/string.h>

#include "core/memory.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <utility>

using namespace zorel;

namespace {

// A null front adds nothing, so null plus "ab" is "ab", and two nulls give null.
ZO_String sum_of(char const* front, char const* back)
{
    ZO_String sum = front;
    // A front that could not be copied must not pass for a null one.
    if (sum.text() || !front)
        sum.concatenate(back);
    return sum;
}

} // namespace

void* ZO_String::operator new(std::size_t size) noexcept
{
    return alloc(size);
}

void ZO_String::operator delete(void* memory) noexcept
{
    deallocate(memory);
}

ZO_String::~ZO_String()
{
    deallocate(text_);
}

ZO_String& ZO_String::operator=(ZO_String const& other)
{
    if (this != &other)
        copy(other);
    return *this;
}

void ZO_String::copy(ZO_String const& other)
{
    if (other.text_ == text_)
        return;
    // Equal lengths mean that neither text is null here, so the characters are overwritten in
    // place and the terminator stays.
    if (other.length_ == length_)
        std::copy_n(other.text_, length_, text_);
    else
        copy(other.text_);
}

void ZO_String::copy(char const* text)
{
    if (text)
        assign(text);
    else
        adopt(nullptr, -1);
}

void ZO_String::concatenate(ZO_String const& other)
{
    concatenate(other.text_);
}

void ZO_String::concatenate(char const* text)
{
    if (text)
        assign(view(), text);
}

int ZO_String::Format(char const* format, ...)
{
    if (!format) {
        copy(format);
        return 0;
    }
    // Formatting into a local buffer lets an argument point into this string's own text. Longer
    // output is cut to fit, and the result counts what was kept.
    char formatted[max_formatted_length + 1];
    std::va_list arguments;
    va_start(arguments, format);
    bool const valid = std::vsnprintf(formatted, sizeof formatted, format, arguments) >= 0;
    va_end(arguments);
    copy(valid ? formatted : "");
    return std::max(length_, 0);
}

void* ZO_String::alloc(std::size_t size)
{
    return allocate(size);
}

// Either piece may lie in the old text, which is therefore freed last.
void ZO_String::assign(std::string_view front, std::string_view back)
{
    std::size_t const length = front.size() + back.size();
    // The length must fit the int that stores it; a longer text is treated like a failed
    // allocation.
    auto* const text = static_cast<char*>(std::in_range<int>(length) ? alloc(length + 1) : nullptr);
    if (text)
        *std::ranges::copy(back, std::ranges::copy(front, text).out).out = '\0';
    adopt(text, text ? static_cast<int>(length) : -1);
}

// Takes ownership of `text`, which must come from `alloc`; null goes with -1.
void ZO_String::adopt(char* text, int length)
{
    deallocate(std::exchange(text_, text));
    length_ = length;
}

ZO_String operator+(ZO_String const& a, ZO_String const& b)
{
    return sum_of(a.text(), b.text());
}

ZO_String operator+(char const* a, ZO_String const& b)
{
    return sum_of(a, b.text());
}

ZO_String operator+(ZO_String const& a, char const* b)
{
    return sum_of(a.text(), b);
}
