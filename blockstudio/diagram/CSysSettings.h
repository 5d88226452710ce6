#pragma once
// The relay's system settings kept with a program: the summer-time rules and
// the further values that the Set ID dialog edits and the system-settings
// commands send to the relay. Saved with the program.

class CSysSettings {
public:
    // The five rule values of each of the three summer-time rules.
    int m_nSummerTimeRule[3][5] = {
        {3, 0, 1, 10, 0},
        {3, 2, 2, 11, 1},
        {1, 1, 1, 1, 1},
    };
    // The rule in use: 0 none, 1 and 2 the first two rules, any other value
    // the third.
    int m_nSummerTimeMode = 0;
    // Further settings: [0] and [1] are the Set ID dialog's combos 1235 and
    // 1237, [5] its radio group 1244 (the relay's system setting 4); the
    // program file keeps these three.
    int m_nValues[9] = {0, 3, 0, 0, 0, 0, 0, 0, 0};
};
