// The Select Model dialog on the real backend under a private X server: the
// model picture shows whole in its place beside the model list, and the two
// small source pictures behind it stay hidden.
#include "smoke/support/BlockStudioDialogApp.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/ModalAnswers.h"
#include "smoke/support/RunSmokeApp.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "dialogs/CSelectModelDlg.h"
#include "diagram/Globals.h"
#include "fbd_document_ids.h"

#include "backend/wx/WxApplication.h"
#include "backend/wx/WxAutomation.h"
#include "gdi/CBitmap.h"
#include "ui/docview/CWinApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const UINT_PTR kLookTimer = 1;
// How often the dialog looks whether it is shown with the focus.
const UINT kLookMs = 100;

struct Observed {
    CRect picture;          // the picture control, on the screen
    CRect dialog;           // the dialog's client area, on the screen
    CRect list;             // the model list, on the screen
    CSize bitmap;           // the picture it shows
    BOOL sourcesHidden = FALSE;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

CSize BitmapSize(void* handle)
{
    BITMAP info{};
    auto* bitmap = static_cast<CBitmap*>(static_cast<CGdiObject*>(handle));
    if (!bitmap || !bitmap->GetBitmap(&info))
        return CSize(0, 0);
    return CSize(info.bmWidth, info.bmHeight);
}

// Looks at itself once it is on the screen with the focus, then is closed
// by Escape.
class CLookedAtSelectModelDlg : public CSelectModelDlg {
public:
    BOOL OnInitDialog() override
    {
        const BOOL result = CSelectModelDlg::OnInitDialog();
        SetTimer(kLookTimer, kLookMs);
        return result;
    }

    void OnTimer(UINT_PTR)
    {
        if (FocusedModalDialog() != this || !WxIsShownOnScreen(this))
            return;
        KillTimer(kLookTimer);
        Observed& seen = Seen();
        CWnd* picture = GetDlgItem(IDC_MODEL_PICTURE);
        picture->GetWindowRect(&seen.picture);
        GetDlgItem(IDC_MODEL_LIST)->GetWindowRect(&seen.list);
        GetClientRect(&seen.dialog);
        ClientToScreen(&seen.dialog);
        seen.bitmap = BitmapSize(static_cast<CStatic*>(picture)->GetBitmap());
        seen.sourcesHidden = !GetDlgItem(IDC_MODEL_PICTURE_SMALL)->IsWindowVisible()
            && !GetDlgItem(IDC_MODEL_PICTURE_LARGE)->IsWindowVisible();
        EndModalDialogBy([](CDialog&) { return WxPressKey(VK_ESCAPE); }, "select-model.png", seen.pictures);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLookedAtSelectModelDlg, CSelectModelDlg)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class CSelectModelSmokeApp : public CBlockStudioDialogApp {
public:
    CSelectModelSmokeApp() : CBlockStudioDialogApp("SelectModelSmoke") {}

    BOOL InitInstance() override
    {
        if (!UseBlockStudioResources())
            return FALSE;
        CLookedAtSelectModelDlg dialog;
        dialog.DoModal();
        return FALSE;
    }

private:
};

}  // namespace

using SelectModelSmokeTest = XvfbSmokeTest;

TEST_F(SelectModelSmokeTest, ModelPictureShowsWholeBesideTheList)
{
    EXPECT_EQ(RunSmokeApp<CSelectModelSmokeApp>("smoke-select-model"), 0);
    const Observed& seen = Seen();
    EXPECT_EQ(WxAssertionCount(), 0);
    ASSERT_EQ(seen.pictures.size(), 1u);
    ASSERT_GT(seen.bitmap.cx, 10);
    EXPECT_GE(seen.picture.Width(), seen.bitmap.cx) << "the picture is clipped across";
    EXPECT_GE(seen.picture.Height(), seen.bitmap.cy) << "the picture is clipped down";
    CRect inside;
    EXPECT_TRUE(inside.IntersectRect(seen.picture, seen.dialog) && inside == seen.picture)
        << "the picture lies inside the dialog";
    EXPECT_GE(seen.picture.left, seen.list.right) << "the picture stands beside the model list";
    EXPECT_TRUE(seen.sourcesHidden);
}
