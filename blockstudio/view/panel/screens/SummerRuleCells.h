#pragma once
// The summer-time page's cells of a rule group's five two-digit values, in
// the group's order: the start month, week and hour, the end month and
// week. Showing, loading for editing and storing the values all use it, so
// each value is edited under its own label.
namespace SummerRuleCells {
constexpr int kValues = 5;
constexpr int kValueCell[kValues] = {30, 41, 46, 57, 62};
} // namespace SummerRuleCells
