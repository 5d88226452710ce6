#pragma once
// Whether an element's parameter record still holds what a new program
// gives every element of its kind (InitElementTables, for the program's
// model): the leading bytes of the record that its page sets are compared.
// A write sends only the elements a user touched.
#include "core/Types.h"

#include <memory>

class CLadderGrid;

class CUntouchedElements {
public:
    // The defaults of a program of this model code.
    explicit CUntouchedElements(int modelCode);
    ~CUntouchedElements();
    CUntouchedElements(const CUntouchedElements&) = delete;
    CUntouchedElements& operator=(const CUntouchedElements&) = delete;

    // Element kinds are those of operands/OperandKinds.h; the analog input
    // settings (kKindAnalogIn) by channel. FALSE for a kind without
    // defaults or a number outside its table.
    BOOL IsUntouched(CLadderGrid& grid, int kind, int number) const;

private:
    std::unique_ptr<CLadderGrid> m_pDefaults;
};
