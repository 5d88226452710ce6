#pragma once
// Language: the language of the relay's display and its LCD character set.
// The program takes them (its panel and glyph table follow); a linked relay
// is sent them too, its other settings written back as it gave them. A
// failed exchange keeps the dialog open.
#include "protocol/CRelayProtocol.h"

#include "ui/CDialog.h"

class CTamblePCView;

class CModuleLanguageDlg : public CDialog {
public:
    enum { IDD = 756 };
    static constexpr int FURTHER_LANGUAGE_BUTTON = 8;   // the combo's languages, from code 9
    static constexpr int FIRST_FURTHER_CODE = 9;

    explicit CModuleLanguageDlg(CTamblePCView* view, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    int m_nLanguage = -1;   // radio index; -1 none
    int m_nCharSet = 0;     // combo index

private:
    int LanguageCode() const;
    int CodeToSend(int code) const;
    BOOL SendToRelay(int code);

    CTamblePCView* m_pView;
    CRelayProtocol m_Protocol;
};
