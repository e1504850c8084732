#pragma once

#include <zorel/geometry/contour_set.h>

#include <array>

namespace zorel::booleans {

// How often A and B wind around a point.
using Windings = std::array<int, 2>;

// Says which edges an operation keeps, from the windings on their two sides.
class Selection {
public:
    Selection(ZO_Contour_Operation operation, ZO_Contour_Fill_Rule rule_of_a, ZO_Contour_Fill_Rule rule_of_b)
        : operation_(operation), fill_rules_{rule_of_a, rule_of_b}
    {}

    // Whether B is made of polylines, which enclose nothing.
    bool is_open() const { return operation_ == Operation::Keep_Inside || operation_ == Operation::Keep_Outside; }

    // Whether the result is the same whatever the operand does outside the other's bounding box.
    bool is_confined(int operand) const
    {
        if (operation_ == Operation::Intersect)
            return true;
        return operand == 0 ? operation_ == Operation::B_Minus_A || is_open() : operation_ == Operation::A_Minus_B;
    }

    bool keeps(int operand, Windings left, Windings right) const
    {
        // A polyline that runs along the boundary of A counts as both inside and outside.
        if (is_open())
            return operand == 1 && (in_result(left) || in_result(right));
        return in_operand(operand, left) != in_operand(operand, right) && in_result(left) != in_result(right);
    }

private:
    using Operation = ZO_Contour_Operation;

    bool in_operand(int operand, Windings windings) const
    {
        return (fill_rules_[operand] == ZO_Contour_Fill_Rule::Parity ? windings[operand] % 2 : windings[operand]) != 0;
    }

    bool in_result(Windings windings) const
    {
        bool const in_a = in_operand(0, windings);
        bool const in_b = in_operand(1, windings);
        switch (operation_) {
        case Operation::Intersect: return in_a && in_b;
        case Operation::Unite: return in_a || in_b;
        case Operation::A_Minus_B: return in_a && !in_b;
        case Operation::B_Minus_A: return in_b && !in_a;
        case Operation::Keep_Inside: return in_a;
        default: return !in_a;
        }
    }

    Operation operation_;
    ZO_Contour_Fill_Rule fill_rules_[2];
};

} // namespace zorel::booleans
