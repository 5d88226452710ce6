#pragma once
// The view's Find window and hit list: their objects live as long as the
// view; their windows come on first use and afterwards are only shown and
// hidden, so the fields and the lists stay between uses.
#include <memory>

class CHitListDlg;
class CLadderFindDlg;
class CLadderReplaceDlg;

class CLadderFindWindows {
public:
    CLadderFindWindows();
    virtual ~CLadderFindWindows();
    CLadderFindWindows(const CLadderFindWindows&) = delete;
    CLadderFindWindows& operator=(const CLadderFindWindows&) = delete;

    std::unique_ptr<CLadderFindDlg> m_pFindDlg;
    std::unique_ptr<CHitListDlg> m_pHitListDlg;
    std::unique_ptr<CLadderReplaceDlg> m_pReplaceDlg;

    // Hides the Find and Replace windows, as the file commands do.
    void HideFindWindows();

protected:
    // Destroys the windows; the objects stay for a later use.
    void DestroyFindWindows();
};
