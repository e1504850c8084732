#pragma once

#include <zorel/core/pointer.h>

#include <initializer_list>

class ZO_Aggregate_Option;
class ZO_Contour_Set;
class ZO_Palette;
class ZO_String;

struct ZO_Option_Enum {
    enum Type { None, Bool, Int, Long, Float, String, Palette, Contour_Set, Pointer, Aggregate, Double };
    // Only Global options pass from a table to the tables that inherit from it.
    enum Scope { Local, Global };
};

// The option type whose elements are Ts.
template <class T> inline constexpr auto ZO_Option_Type_Of = nullptr;
template <> inline constexpr auto ZO_Option_Type_Of<bool> = ZO_Option_Enum::Bool;
template <> inline constexpr auto ZO_Option_Type_Of<int> = ZO_Option_Enum::Int;
template <> inline constexpr auto ZO_Option_Type_Of<long> = ZO_Option_Enum::Long;
template <> inline constexpr auto ZO_Option_Type_Of<float> = ZO_Option_Enum::Float;
template <> inline constexpr auto ZO_Option_Type_Of<ZO_String> = ZO_Option_Enum::String;
template <> inline constexpr auto ZO_Option_Type_Of<ZO_Palette> = ZO_Option_Enum::Palette;
template <> inline constexpr auto ZO_Option_Type_Of<ZO_Contour_Set> = ZO_Option_Enum::Contour_Set;
template <> inline constexpr auto ZO_Option_Type_Of<void const*> = ZO_Option_Enum::Pointer;
template <> inline constexpr auto ZO_Option_Type_Of<ZO_Aggregate_Option> = ZO_Option_Enum::Aggregate;
template <> inline constexpr auto ZO_Option_Type_Of<double> = ZO_Option_Enum::Double;

// An array of elements of one type. Strings are copied into it; palettes, contour sets and tables are shared.
class ZOREL_API ZO_Option_Value_Data : public ZO_Counted {
public:
    ZO_Option_Value_Data() = default;
    // Copies the elements from `source`. Without one they are zeros, null strings and contour sets, or new empty
    // palettes and tables. A count that is negative or cannot be had in memory becomes 0.
    ZO_Option_Value_Data(ZO_Option_Enum::Type type, int count, void const* source = nullptr);
    ZO_Option_Value_Data(ZO_Option_Value_Data const& other);
    ~ZO_Option_Value_Data() override;
    ZO_Counted* copy() const override;

    ZO_Option_Enum::Type type = ZO_Option_Enum::None;
    int count = 0;
    void* values = nullptr; // owned; null when there are no elements

protected:
    void new_value(void const* source);
    void delete_value();
};

// What an option holds. Options share their values, so change one only through modify().
class ZO_Option_Value : public ZO_Pointer<ZO_Option_Value_Data> {
public:
    // The value of type None, which clears the option that it is given to.
    ZO_Option_Value() : ZO_Pointer(new ZO_Option_Value_Data) {}
    // `count` default elements.
    ZO_Option_Value(ZO_Option_Enum::Type type, int count) : ZO_Pointer(new ZO_Option_Value_Data(type, count)) {}

    // The arguments are the elements.
    ZO_Option_Value(bool a) : ZO_Pointer(one(a)) {}
    ZO_Option_Value(int a) : ZO_Pointer(one(a)) {}
    ZO_Option_Value(int a, int b) : ZO_Pointer(several({a, b})) {}
    ZO_Option_Value(int a, int b, int c) : ZO_Pointer(several({a, b, c})) {}
    ZO_Option_Value(int a, int b, int c, int d) : ZO_Pointer(several({a, b, c, d})) {}
    ZO_Option_Value(int a, int b, int c, int d, int e, int f) : ZO_Pointer(several({a, b, c, d, e, f})) {}
    ZO_Option_Value(long a) : ZO_Pointer(one(a)) {}
    ZO_Option_Value(float a) : ZO_Pointer(one(a)) {}
    ZO_Option_Value(float a, float b) : ZO_Pointer(several({a, b})) {}
    ZO_Option_Value(float a, float b, float c) : ZO_Pointer(several({a, b, c})) {}
    ZO_Option_Value(float a, float b, float c, float d) : ZO_Pointer(several({a, b, c, d})) {}
    ZO_Option_Value(float a, float b, float c, float d, float e, float f) : ZO_Pointer(several({a, b, c, d, e, f})) {}
    ZO_Option_Value(double a) : ZO_Pointer(one(a)) {}
    ZO_Option_Value(double a, double b) : ZO_Pointer(several({a, b})) {}
    ZO_Option_Value(ZO_String const& a) : ZO_Pointer(one(a)) {}
    ZO_Option_Value(ZO_Palette const& a) : ZO_Pointer(one(a)) {}
    ZO_Option_Value(ZO_Contour_Set const& a) : ZO_Pointer(one(a)) {}
    ZO_Option_Value(ZO_Aggregate_Option const& a) : ZO_Pointer(one(a)) {}
    // Only the addresses are kept, even of text: a value of type String is made from a ZO_String. A
    // ZO_Option_Value_Data* is such an address too, and becomes a Pointer value of one element, not a handle to that
    // data; for elements of your own, start from (type, count) and write them through modify().
    ZO_Option_Value(void const* a) : ZO_Pointer(one(a)) {}
    ZO_Option_Value(void const* a, void const* b) : ZO_Pointer(several({a, b})) {}
    ZO_Option_Value(void const* a, void const* b, void const* c) : ZO_Pointer(several({a, b, c})) {}
    ZO_Option_Value(void const* a, void const* b, void const* c, void const* d) : ZO_Pointer(several({a, b, c, d})) {}

    // The elements, or null unless they are Ts and there are `at_least` that many.
    template <class T> T const* elements(int at_least = 1) const
    {
        ZO_Option_Value_Data const* const data = get();
        bool const fits = data && data->type == ZO_Option_Type_Of<T> && data->count >= at_least;
        return fits ? static_cast<T const*>(data->values) : nullptr;
    }

    // The first element if it is a T, and otherwise `fallback`.
    template <class T> T first_or(T fallback) const
    {
        T const* const first = elements<T>();
        return first ? *first : fallback;
    }

private:
    template <class T> static ZO_Option_Value_Data* one(T const& element)
    {
        return new ZO_Option_Value_Data(ZO_Option_Type_Of<T>, 1, &element);
    }
    template <class T> static ZO_Option_Value_Data* several(std::initializer_list<T> list)
    {
        return new ZO_Option_Value_Data(ZO_Option_Type_Of<T>, static_cast<int>(list.size()), list.begin());
    }
};
