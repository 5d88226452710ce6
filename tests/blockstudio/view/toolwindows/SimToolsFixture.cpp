/*
 * Reads a slider's or spin button's position by trying each cast in turn; another control, or
 * none, gives -1.
 */
#include "SimToolsFixture.h"

#include "ui/controls/CSliderCtrl.h"
#include "ui/controls/CSpinButtonCtrl.h"

int SimToolsFixture::Position(CWnd& dialog, int id)
{
    CWnd* control = dialog.GetDlgItem(id);
    if (auto* slider = dynamic_cast<CSliderCtrl*>(control))
        return slider->GetPos();
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(control))
        return spin->GetPos();
    return -1;
}
