/*
 * Paints the launcher picture and lays four owner-drawn tiles over it. OnInitialUpdate sizes the
 * frame to the picture, then creates the tiles from the kTiles table. A tile's click handler posts
 * a WM_COMMAND to the application's thread. The two open tiles share ID_FILE_OPEN and differ in
 * the message's lParam.
 */
#include "view/CQM5ClientView.h"
#include "view/CTileButton.h"
#include "view/LauncherPicture.h"

#include "launcher_ids.h"

#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "ui/Afx.h"
#include "ui/docview/CFrameWnd.h"
#include "ui/docview/CWinApp.h"

IMPLEMENT_DYNCREATE(CQM5ClientView, CView)

BEGIN_MESSAGE_MAP(CQM5ClientView, CView)
    ON_BN_CLICKED(IDC_TILE_NEW_LADDER, OnNewLadderTile)
    ON_BN_CLICKED(IDC_TILE_NEW_FBD, OnNewFbdTile)
    ON_BN_CLICKED(IDC_TILE_OPEN_LADDER, OnOpenLadderTile)
    ON_BN_CLICKED(IDC_TILE_OPEN_FBD, OnOpenFbdTile)
END_MESSAGE_MAP()

namespace {
// The open tiles ask the Open command for one kind of program file.
const LPARAM kOpenLadderFiles = 1;
// This pair must equal kOpenLadderTile and kOpenFbdTile, which CQM5ClientApp::PreTranslateMessage
// compares with lParam.
const LPARAM kOpenFbdFiles = 2;

// The pointer to member lets the one loop in CreateTiles fill four separate fields of the view.
struct TilePlace {
    std::unique_ptr<CTileButton> CQM5ClientView::*member;
    UINT id;
    CRect rect;
};

const TilePlace kTiles[] = {
    {&CQM5ClientView::m_pNewLadderTile, IDC_TILE_NEW_LADDER, CRect(33, 37, 161, 95)},
    {&CQM5ClientView::m_pNewFbdTile, IDC_TILE_NEW_FBD, CRect(181, 37, 309, 95)},
    {&CQM5ClientView::m_pOpenLadderTile, IDC_TILE_OPEN_LADDER, CRect(33, 107, 161, 165)},
    {&CQM5ClientView::m_pOpenFbdTile, IDC_TILE_OPEN_FBD, CRect(181, 107, 309, 165)},
};

void PostToThread(WPARAM command, LPARAM parameter)
{
    if (CWinApp* app = AfxGetApp())
        app->PostThreadMessage(WM_COMMAND, command, parameter);
}
} // namespace

CQM5ClientView::CQM5ClientView() = default;

CQM5ClientView::~CQM5ClientView() = default;

void CQM5ClientView::OnInitialUpdate()
{
    CBitmap picture;
    if (LoadLauncherPicture(picture))
        FitFrameToPicture(CSize(picture.GetWidth(), picture.GetHeight()));
    CreateTiles();
    CView::OnInitialUpdate();
}

// Twice: the first move can change what lies above the view (a menu bar
// that wraps, say), which the second measures again.
void CQM5ClientView::FitFrameToPicture(CSize picture)
{
    CFrameWnd* frame = GetParentFrame();
    if (!frame)
        return;
    for (int pass = 0; pass < 2; ++pass) {
        CRect view;
        GetWindowRect(&view);
        CRect outer;
        frame->GetWindowRect(&outer);
        // The height is the picture's plus whatever lies above the view: with the frame's top at
        // 100 and the view's at 150, a picture 200 high gives 250.
        frame->MoveWindow(outer.left, outer.top, picture.cx, view.top + picture.cy - outer.top, TRUE);
    }
}

void CQM5ClientView::CreateTiles()
{
    for (const TilePlace& place : kTiles) {
        std::unique_ptr<CTileButton>& tile = this->*place.member;
        // An existing tile is kept, so a repeated OnInitialUpdate makes no second window with the
        // same id.
        if (tile)
            continue;
        tile = std::make_unique<CTileButton>();
        tile->Create("", WS_CHILD | BS_OWNERDRAW, place.rect, this, place.id);
        // The style above lacks WS_VISIBLE, so the tile has to be shown explicitly.
        tile->ShowWindow(SW_SHOWNORMAL);
        tile->LoadBackground();
    }
}

void CQM5ClientView::OnDraw(CDC* pDC)
{
    CBitmap picture;
    if (!LoadLauncherPicture(picture))
        return;
    CDC memory;
    memory.CreateCompatibleDC(pDC);
    CBitmap* old = memory.SelectObject(&picture);
    CRect client;
    GetClientRect(&client);
    // Copied unscaled from the picture's origin; the tiles count on this when they copy their own
    // part of it.
    pDC->BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    // The picture must be out of the memory DC before either is destroyed.
    memory.SelectObject(old);
}

void CQM5ClientView::OnNewLadderTile()
{
    PostToThread(ID_NEW_LADDER, 0);
}

void CQM5ClientView::OnNewFbdTile()
{
    PostToThread(ID_NEW_FBD, 0);
}

void CQM5ClientView::OnOpenLadderTile()
{
    PostToThread(ID_FILE_OPEN, kOpenLadderFiles);
}

void CQM5ClientView::OnOpenFbdTile()
{
    PostToThread(ID_FILE_OPEN, kOpenFbdFiles);
}
