// The fit of a dialog's texts, on the headless backend told how much room
// some texts need: a label that grows pushes its neighbour and widens its
// group, which pushes the group beside it; the buttons at the bottom right
// stay there as the dialog grows, the one at the bottom left too; a page whose note grew widens the row of
// tabs it lies over and the dialog. Nothing lands on another control,
// leaves its group or leaves its dialog.
#include "fixture_ids.h"

#include "backend/headless/CHeadlessBackend.h"
#include "core/CResourceLibrary.h"
#include "ui/CDialog.h"
#include "ui/detail/WindowState.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class CFittingBackend : public CHeadlessBackend {
public:
    CSize GetFittingSize(HWND hWnd) override
    {
        const auto found = m_fitting.find(hWnd->id);
        return found == m_fitting.end() ? CSize(0, 0) : found->second;
    }

    std::map<UINT, CSize> m_fitting;  // by control id
};

BOOL Encloses(const CRect& outer, const CRect& inner)
{
    return outer.left <= inner.left && outer.right >= inner.right && outer.top <= inner.top
        && outer.bottom >= inner.bottom;
}

CRect RectOf(CWnd& dialog, UINT id)
{
    return dialog.GetDlgItem(id)->m_hWnd->rect;
}

CRect ClientOf(CWnd& window)
{
    CRect client;
    window.GetClientRect(&client);
    return client;
}

// How far the control lies from the client area's right and bottom edges.
CSize FromCorner(CWnd& dialog, UINT id)
{
    const CRect rect = RectOf(dialog, id), client = ClientOf(dialog);
    return CSize(client.right - rect.right, client.bottom - rect.bottom);
}

class DialogFitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_library.Load(UI_FIXTURE_RES));
        CResourceLibrary::SetCurrent(&m_library);
    }
    void TearDown() override { CResourceLibrary::SetCurrent(nullptr); }

    // Every pair of controls that lay apart in `before` still does, and
    // every control lies inside the dialog.
    void ExpectApartAndInside(CDialog& dialog, const std::map<UINT, CRect>& before)
    {
        for (const auto& [id, rect] : before) {
            EXPECT_TRUE(Encloses(ClientOf(dialog), RectOf(dialog, id))) << "control " << id << " leaves the dialog";
            for (const auto& [otherId, otherRect] : before) {
                CRect overlap;
                if (id < otherId && !overlap.IntersectRect(rect, otherRect)) {
                    EXPECT_FALSE(overlap.IntersectRect(RectOf(dialog, id), RectOf(dialog, otherId)))
                        << "control " << id << " lies over control " << otherId;
                }
            }
        }
    }

    CResourceLibrary m_library;
    CFittingBackend m_backend;
};

TEST_F(DialogFitTest, AGrownLabelPushesItsNeighbourAndTheGroupBesideWithoutOverlap)
{
    CDialog reference;
    ASSERT_TRUE(reference.Create(IDD_FIT_GROUPS));
    std::map<UINT, CRect> before;
    for (UINT id : {UINT(IDC_FIT_LEFT_GROUP), UINT(IDC_FIT_GROWING), UINT(IDC_FIT_LEFT_EDIT), UINT(IDC_FIT_RIGHT_GROUP),
                    UINT(IDC_FIT_RIGHT_LABEL), UINT(IDC_FIT_BELOW_GROUP), UINT(IDC_FIT_HELP), UINT(IDOK),
                    UINT(IDCANCEL)})
        before[id] = RectOf(reference, id);
    const CSize okFromCorner = FromCorner(reference, IDOK);

    m_backend.m_fitting[IDC_FIT_GROWING] = CSize(before[IDC_FIT_GROWING].Width() + 90, 13);
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_FIT_GROUPS));

    EXPECT_EQ(RectOf(dialog, IDC_FIT_GROWING).Width(), before[IDC_FIT_GROWING].Width() + 90);
    EXPECT_GT(ClientOf(dialog).Width(), ClientOf(reference).Width());
    ExpectApartAndInside(dialog, before);
    EXPECT_TRUE(Encloses(RectOf(dialog, IDC_FIT_LEFT_GROUP), RectOf(dialog, IDC_FIT_LEFT_EDIT)));
    EXPECT_TRUE(Encloses(RectOf(dialog, IDC_FIT_RIGHT_GROUP), RectOf(dialog, IDC_FIT_RIGHT_LABEL)));
    // The group below, whose right edge lined up with the right group's,
    // still does; the buttons keep their place at the bottom right, and the
    // one at the bottom left stays there.
    EXPECT_EQ(RectOf(dialog, IDC_FIT_BELOW_GROUP).right, RectOf(dialog, IDC_FIT_RIGHT_GROUP).right);
    EXPECT_EQ(FromCorner(dialog, IDOK), okFromCorner);
    EXPECT_EQ(FromCorner(dialog, IDCANCEL), FromCorner(reference, IDCANCEL));
    EXPECT_EQ(RectOf(dialog, IDOK).top, RectOf(dialog, IDCANCEL).top);
    EXPECT_EQ(RectOf(dialog, IDC_FIT_HELP).left, before[IDC_FIT_HELP].left);
    EXPECT_EQ(RectOf(dialog, IDC_FIT_HELP).top, RectOf(dialog, IDOK).top);
}

TEST_F(DialogFitTest, APageThatNeedsMoreRoomWidensItsRowOfTabsAndTheDialog)
{
    m_backend.m_fitting[IDC_FIT_PAGE_NOTE] = CSize(400, 13);
    CDialog host;
    ASSERT_TRUE(host.Create(IDD_FIT_HOST));
    const CRect tabsBefore = RectOf(host, IDC_FIT_TABS);
    const CSize cancelFromCorner = FromCorner(host, IDCANCEL);
    CDialog page;
    ASSERT_TRUE(page.Create(IDD_FIT_PAGE, &host));
    // Laid over the row of tabs below its tabs, as the element dialog lays
    // its pages.
    CRect place = tabsBefore;
    place.DeflateRect(4, 4);
    place.top += 20;
    page.MoveWindow(&place);

    const CRect tabs = RectOf(host, IDC_FIT_TABS);
    EXPECT_GT(tabs.Width(), tabsBefore.Width());
    EXPECT_TRUE(Encloses(tabs, page.m_hWnd->rect));
    EXPECT_TRUE(Encloses(ClientOf(page), RectOf(page, IDC_FIT_PAGE_NOTE)));
    EXPECT_TRUE(Encloses(ClientOf(host), tabs));
    EXPECT_EQ(FromCorner(host, IDCANCEL), cancelFromCorner);
    CRect overlap;
    EXPECT_FALSE(overlap.IntersectRect(tabs, RectOf(host, IDOK)));
}

// A label whose text fills it up to the field beside it, as a text set
// into a tight template does, moves the field clear of its text.
TEST_F(DialogFitTest, ALabelThatFitsStillKeepsClearOfTheFieldBesideIt)
{
    CDialog reference;
    ASSERT_TRUE(reference.Create(IDD_FIT_GROUPS));
    const CRect label = RectOf(reference, IDC_FIT_TIGHT_LABEL), field = RectOf(reference, IDC_FIT_TIGHT_EDIT);
    ASSERT_EQ(label.right, field.left);

    m_backend.m_fitting[IDC_FIT_TIGHT_LABEL] = CSize(label.Width() - 1, 13);
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_FIT_GROUPS));

    EXPECT_EQ(RectOf(dialog, IDC_FIT_TIGHT_LABEL), label);
    EXPECT_GE(RectOf(dialog, IDC_FIT_TIGHT_EDIT).left, label.left + label.Width() - 1 + 4);
    EXPECT_EQ(RectOf(dialog, IDC_FIT_TIGHT_EDIT).top, field.top);
    EXPECT_TRUE(Encloses(RectOf(dialog, IDC_FIT_LEFT_GROUP), RectOf(dialog, IDC_FIT_TIGHT_EDIT)));
}

TEST_F(DialogFitTest, TextsThatFitLeaveTheTemplateAsItIs)
{
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_FIT_GROUPS));
    CRect growing(12, 18, 52, 26);
    dialog.MapDialogRect(&growing);
    EXPECT_EQ(RectOf(dialog, IDC_FIT_GROWING), growing);
    CRect client(0, 0, 200, 120);
    dialog.MapDialogRect(&client);
    EXPECT_EQ(ClientOf(dialog), client);
}

} // namespace
