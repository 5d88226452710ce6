#pragma once
// Stands in for the view's properties dispatcher on an operand block: fills
// the dialog from the block, runs it, and after OK takes the label and, for
// a new name, renames the block and moves the used flags of its family.
#include "blocks/CItemBase.h"
#include "dialogs/blocks/COperandDlg.h"
#include "models/CModelType.h"
#include "models/COperandFamily.h"
#include "models/CResourceTable.h"

inline INT_PTR EditOperandBlock(COperandDlg& dialog, CItemBase& block, CModelType& model, CResourceTable& table,
                                int family, bool simulating = false)
{
    dialog.m_pModel = &model;
    dialog.m_pResources = &table;
    dialog.m_bNameEditable = simulating ? 0 : 1;
    dialog.m_strLabel = block.m_strLabel;
    dialog.m_strName = block.m_strName;
    const int oldIndex = dialog.FindOperandIndex(dialog.m_strName);
    const INT_PTR result = dialog.DoModal();
    if (result != IDOK)
        return result;
    block.m_strLabel = dialog.m_strLabel;
    const int newIndex = dialog.FindOperandIndex(dialog.m_strName);
    if (newIndex != oldIndex && newIndex >= 0) {
        block.m_strName = dialog.m_strName;
        COperandFamily& pool = table.GetFamily(family);
        if (oldIndex >= 0)
            pool.SetUsed(oldIndex + 1, FALSE);
        pool.SetUsed(newIndex + 1, TRUE);
    }
    return result;
}
