#pragma once
// A new program of the default model on the headless application, with the
// palette's commands at hand and the parameter dialogs answered by the test.
#include "blockstudio/support/AppFixture.h"

#include "blocks/CItemBase.h"
#include "diagram/Globals.h"
#include "document/CTamblePCDoc.h"
#include "models/CResourceTable.h"

#include "ui/CCmdUI.h"

#include <functional>

class PlacingFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
        m_view = NewProgram();
        ASSERT_NE(m_view, nullptr);
        m_nSavedBlockLimit = g_nBlockLimit;
    }
    void TearDown() override
    {
        g_nBlockLimit = m_nSavedBlockLimit;
        AppFixture::TearDown();
    }

    CTamblePCDoc& Doc() const { return *m_view->GetDocument(); }
    COperandFamily& Family(int family) const { return Doc().m_pResourceTable->GetFamily(family); }
    // Every number of the family taken but the last `left`.
    void UseAllBut(int family, int left)
    {
        COperandFamily& numbers = Family(family);
        for (int n = 1; n <= numbers.GetSize() - left; ++n)
            numbers.SetUsed(n, TRUE);
        numbers.m_nFree = left;
    }

    // The dialog of the template is given to `fill`, then closed with OK
    // as it stands (the checks of the dialog's own OK are not run).
    template <class Dialog>
    void AnswerOk(UINT templateId, std::function<void(Dialog&)> fill = nullptr)
    {
        m_backend.OnDialog(templateId, [fill](CDialog& dialog) {
            if (fill)
                fill(static_cast<Dialog&>(dialog));
            dialog.EndDialog(IDOK);
        });
    }

    // Arms the tool of the command and presses at the diagram point.
    BOOL Place(UINT command, int x = 100, int y = 100)
    {
        m_view->OnBlockTool(command);
        return m_view->PlaceBlock(x, y);
    }

    CCmdUI Update(UINT command, void (CTamblePCView::*update)(CCmdUI*))
    {
        CCmdUI ui(command);
        (m_view->*update)(&ui);
        return ui;
    }
    bool ToolEnabled(UINT command) { return Update(command, &CTamblePCView::OnUpdateBlockTool).m_bEnabled; }

    CItemBase* LastBlock() const { return m_view->m_Items.m_items.back(); }
    // The pins of the block in list order.
    std::vector<CPin> PinsOf(const CString& name) const
    {
        std::vector<CPin> pins;
        for (const CPin& pin : m_view->m_Pins.m_pins) {
            if (pin.m_strOwner == name)
                pins.push_back(pin);
        }
        return pins;
    }

    CTamblePCView* m_view = nullptr;
    int m_nSavedBlockLimit = 0;
};
