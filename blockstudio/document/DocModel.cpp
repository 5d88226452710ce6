// The document's relay model: the model table read from the model files,
// the current model record and the operand allocation table built from it.
#include "document/CTamblePCDoc.h"
#include "models/ModelFiles.h"

#include "fbd_app_ids.h"

#include <algorithm>

// Both files are read into locals and handed to the members only after both reads succeed, so a
// missing file leaves the previous table, descriptions and count in place.
BOOL CTamblePCDoc::ReadModelTable()
{
    std::vector<CString> descriptions;
    if (!ReadModelDescriptions(GetModelDescriptionPath(), descriptions)) {
        ShowMessage(IDS_MISSING_FILES);
        return FALSE;
    }
    const int total = int(descriptions.size());
    // An index beyond the new table falls back to record 0. A negative one passes through here and
    // is turned away in TakeModelFromTable.
    if (m_nModelIndex >= total)
        m_nModelIndex = 0;
    // Relays of the compact family have no MODBUS blocks, whatever their links.
    std::vector<CModelType> records;
    if (!ReadModelTypes(GetModelTypePath(m_nModelFamily), total, m_nModelFamily == 0, records)) {
        ShowMessage(IDS_MISSING_FILES);
        return FALSE;
    }
    m_strModelDescriptions = std::move(descriptions);
    m_pModelTypes = std::move(records);
    m_nModelCount = total;
    return TRUE;
}

void CTamblePCDoc::ShowMessage(UINT nIDText)
{
    m_dlgMessage.m_strText.LoadString(nIDText);
    m_dlgMessage.DoModal();
}

// When the read fails, the current model record and the allocation table stay as they were.
void CTamblePCDoc::LoadModelTable()
{
    if (!ReadModelTable())
        return;
    m_bUntitled = FALSE;
    TakeModelFromTable();
}

void CTamblePCDoc::TakeModelFromTable()
{
    if (m_nModelIndex < 0 || m_nModelIndex >= m_nModelCount)
        return;
    // The current record is a copy, so replacing it later through SwapModelRecord leaves the
    // table's entry intact.
    m_pModel.reset(m_pModelTypes[size_t(m_nModelIndex)].Clone());
    m_pModel->m_nIndex = m_nModelIndex;
    // The rebuild drops all earlier operand marks. A caller with a diagram loaded has to mark them
    // again, as TakeProgram does through MarkOperandsOfDiagram.
    RebuildResourceTable();
}

void CTamblePCDoc::TakeModelCode(BYTE code)
{
    m_nModuleCode = code;
    m_nModelFlags = code;
}

void CTamblePCDoc::RebuildResourceTable()
{
    m_pResourceTable = std::make_unique<CResourceTable>(CResourceSizes::FromModel(*m_pModel));
}

// Takes ownership of the given record and returns a copy of the former one, which the caller then
// owns. The allocation table keeps the former sizes until ApplyModelRecord is called with that
// copy.
CModelType* CTamblePCDoc::SwapModelRecord(CModelType* model)
{
    CModelType* old = m_pModel->Clone();
    old->m_nIndex = m_pModel->m_nIndex;
    m_pModel.reset(model);
    return old;
}

// Expects the new record already in m_pModel while m_pResourceTable still has the old model's
// sizes. The old record is only read here, not freed.
void CTamblePCDoc::ApplyModelRecord(CModelType* oldModel)
{
    // What the diagram took, within the old model's sizes.
    CResourceTable kept(CResourceSizes::FromModel(*oldModel));
    for (int family = 0; family < CResourceTable::FAMILY_COUNT; ++family) {
        const COperandFamily& current = m_pResourceTable->GetFamily(family);
        COperandFamily& saved = kept.GetFamily(family);
        for (int number = 1; number <= saved.GetSize(); ++number)
            saved.SetUsed(number, current.IsUsed(number));
        saved.m_nFree = current.m_nFree;
    }
    // The marks must be in the local copy before this call, because it replaces the table they
    // came from.
    RebuildResourceTable();
    for (int family = 0; family < CResourceTable::FAMILY_COUNT; ++family) {
        COperandFamily& fresh = m_pResourceTable->GetFamily(family);
        const COperandFamily& saved = kept.GetFamily(family);
        const int newCount = CResourceTable::GetModelCount(*m_pModel, family);
        const int oldCount = CResourceTable::GetModelCount(*oldModel, family);
        const int common = std::min(newCount, oldCount);
        for (int number = 1; number <= common; ++number)
            fresh.SetUsed(number, saved.IsUsed(number));
        // The free count moves by the difference in size. Going from 15 to 31 operands with 10
        // free gives 31 - 15 + 10 = 26. Going from 31 to 15 with 10 free gives -6: 21 were taken
        // and only 15 exist.
        fresh.m_nFree = newCount - oldCount + saved.m_nFree;
        if (family == CResourceTable::FAMILY_COMPARE && newCount <= 0)
            fresh.m_nFree = 0;
    }
}

// Frees the operands in the existing table, up to the current model's counts, without building a
// new table.
void CTamblePCDoc::ResetOperandAllocation()
{
    for (int family = 0; family < CResourceTable::FAMILY_COUNT; ++family) {
        COperandFamily& operands = m_pResourceTable->GetFamily(family);
        const int count = CResourceTable::GetModelCount(*m_pModel, family);
        operands.m_nFree = count;
        for (int number = 1; number <= count; ++number)
            operands.SetUsed(number, FALSE);
    }
}
