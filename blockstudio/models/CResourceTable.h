#pragma once
// The operand allocation table of a program: for every numbered kind of
// operand and function block the relay model offers, which numbers the
// diagram takes, how many are free and the operands' names. Built from the
// document's current model record; the view recomputes it from the diagram
// (CResourceUsage::RebuildResourceUsage) and the palette, the parameter
// dialogs and the file reader mark and clear single numbers in between.
#include "models/COperandFamily.h"
#include "models/CResourceSizes.h"

class CModelType;

class CResourceTable {
public:
    // The families in table order.
    enum Family {
        FAMILY_I, FAMILY_AI, FAMILY_V, FAMILY_AT, FAMILY_AQ, FAMILY_DR, FAMILY_AS,
        FAMILY_Q, FAMILY_X, FAMILY_Y, FAMILY_Z, FAMILY_H, FAMILY_L, FAMILY_M, FAMILY_N,
        FAMILY_P, FAMILY_S, FAMILY_HSI, FAMILY_TIMER, FAMILY_COUNTER, FAMILY_RTC,
        FAMILY_COMPARE, FAMILY_MD, FAMILY_PID, FAMILY_MX, FAMILY_AR, FAMILY_MU,
        FAMILY_COUNT
    };
    // Every model that has key inputs has exactly these four.
    static const int kKeyInputs = 4;

    // All families with every number free. In a model of exactly 8 digital
    // inputs and an analog input, the seventh and eighth inputs are I09 and
    // I0A.
    explicit CResourceTable(CResourceSizes sizes);
    virtual ~CResourceTable() = default;

    COperandFamily& GetFamily(int family) { return m_families[family]; }
    const COperandFamily& GetFamily(int family) const { return m_families[family]; }

    // Name prefix of the family ("I", "Ai", "HS-I", ...); nullptr for the
    // timer, counter, clock and comparator families.
    static const char* GetPrefix(int family);
    // The family whose number an operand block of the type takes by its
    // name, -1 for other types.
    static int FamilyOfOperandType(int type);
    // How many numbers of the family a model record offers (Z and MU as the
    // record holds them).
    static int GetModelCount(const CModelType& model, int family);

private:
    static int GetSize(const CResourceSizes& sizes, int family);
    void ApplyInputNameException(const CResourceSizes& sizes);

    COperandFamily m_families[FAMILY_COUNT];
};
