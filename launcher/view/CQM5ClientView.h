#pragma once
// The launcher's view: the picture, with the four tiles over it. A tile's
// click posts its command to the program's thread, which handles it once
// the click is over.
#include "ui/docview/CView.h"

#include <memory>

class CTileButton;

class CQM5ClientView : public CView {
    DECLARE_DYNCREATE(CQM5ClientView)
public:
    CQM5ClientView();
    ~CQM5ClientView() override;

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    void OnNewLadderTile();
    void OnNewFbdTile();
    void OnOpenLadderTile();
    void OnOpenFbdTile();

    std::unique_ptr<CTileButton> m_pNewLadderTile;
    std::unique_ptr<CTileButton> m_pNewFbdTile;
    std::unique_ptr<CTileButton> m_pOpenLadderTile;
    std::unique_ptr<CTileButton> m_pOpenFbdTile;

private:
    // Sizes the frame to the picture below the bars above the view.
    void FitFrameToPicture(CSize picture);
    void CreateTiles();

    DECLARE_MESSAGE_MAP()
};
