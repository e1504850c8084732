#pragma once

// The base of the classes that wrap one int, such as ZO_Precision and ZO_Image_Format. Each converts from its own
// enumerators silently and from any other int only when asked to, so one kind of code cannot pass for another.
class ZO_Code {
public:
    ZO_Code() = default;
    constexpr explicit ZO_Code(int value) : value_(value) {}

    constexpr operator int() const { return value_; }

private:
    int value_;
};

// Whether data is made of floats or of doubles. A null handle reports None.
struct ZO_Precision : ZO_Code {
    enum Value { None = -1, Single, Double };
    using ZO_Code::ZO_Code;
    constexpr ZO_Precision(Value value) : ZO_Code(value) {}
};
