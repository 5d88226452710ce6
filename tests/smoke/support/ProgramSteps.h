#pragma once
// The steps a BlockStudio smoke run begins and ends with, and the blocks it
// sets on the diagram.
#include "app/AppGlobals.h"
#include "app/CMainFrame.h"
#include "blocks/CItemBase.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"

#include "ui/docview/CMultiDocTemplate.h"

// A new, empty program, made as File New makes it without asking for the
// model.
inline void OpenNewProgram()
{
    g_bDirectNew = TRUE;
    g_pDocTemplate->OpenDocumentFile(nullptr);
}

// The program is left unsaved and the main window closes, which ends the
// run.
inline void CloseUnsavedProgram(CMainFrame& main, CTamblePCView* view)
{
    if (view)
        view->GetDocument()->SetModifiedFlag(FALSE);
    main.PostMessage(WM_CLOSE);
}

// A block at (x, y) on the diagram, without connection points: enough for
// a picture, a click on its symbol or a table of names.
inline CItemBase& AddUnwiredBlock(CTamblePCView& view, int type, const char* name, int x, int y)
{
    CItemBase* block = view.CreateItem(type);
    if (!block) {
        // A block only the palette makes (MODBUS, the truth table): the
        // diagram takes it over from the placing tool.
        block = view.CreateBlock(type);
        view.m_pPendingItem = nullptr;
    }
    block->m_strName = name;
    block->m_nX = x;
    block->m_nY = y;
    view.m_Items.m_items.push_back(block);
    ++view.m_Items.m_nCount;
    return *block;
}
