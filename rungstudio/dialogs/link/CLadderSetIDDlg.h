#pragma once
// The system settings dialog: the relay's station number and its system
// settings, kept with the program. OK stores them into the document and
// the view first; when a relay is linked it then writes them to it, and a
// failed exchange keeps the dialog open with the values already stored.
// Turning the data registers' signed range on or off first brings the
// register constants of the program into the new range.
#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"

#include "rungstudio_link_ids.h"

class CQM5LADDERView;

class CLadderSetIDDlg : public CDialog {
public:
    enum { IDD = IDD_LADDER_SET_ID };
    static constexpr int kMaxStation = 99;
    static constexpr int kMinSwmValue = 6;
    static constexpr int kMaxSwmValue = 90;

    CLadderSetIDDlg(CQM5LADDERView& view, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnSwmValueOff();
    void OnSwmValueOn();
    void OnNoMarkerRange();
    void OnMarkerFamily();
    void OnMarkerSpanChanged();

    // The marker range text's number: 0 without a family, else the span's
    // markers (16, 32, 48 or 63).
    static int MarkerCount(int family, int span);

    int m_nCurrentStation = 0;
    int m_nNewStation = 0;
    int m_bXwOption0 = 0;
    int m_nSwChoice3 = -1;
    int m_bKeepMarkers = 0;
    int m_bSwOption5 = 0;
    int m_bSwOption4 = 0;
    int m_bXwOption1 = 0;
    int m_nSwmChoice1 = -1;
    int m_nSwmChoice2 = -1;
    int m_nSwmOption = -1;
    int m_nSignedValues = -1;
    int m_nSwmChoice3 = -1;
    int m_nSwmValue = 0;
    int m_bSwmValueOn = -1;
    int m_nMarkerFamily = -1;
    int m_nMarkerSpan = -1;
    CComboBox m_cbXwSelector;

private:
    void FillLists();
    void LoadFromView();
    void ShowMarkerRange(int count);
    void AdjustRegistersToRange();
    void StoreToView();
    BOOL SendToRelay();

    CQM5LADDERView& m_View;

    DECLARE_MESSAGE_MAP()
};
