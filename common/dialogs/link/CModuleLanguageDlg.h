#pragma once
// Language: the language of the relay's display and its LCD character set.
// The view takes them (its panel and glyph table follow); a linked relay is
// sent them too, its other settings written back as it gave them. A failed
// exchange keeps the dialog open.
#include "protocol/CRelayProtocol.h"

#include "ui/CDialog.h"

class CRelayDisplayView;

// Where an editor's template keeps the dialog's controls and which texts
// fill its list of character sets.
struct LanguageDialogLayout {
    UINT nTemplate;
    int nCharacterSetList;    // the combo box
    UINT nFirstEntryText;     // the list's entries, from this string on
    int nEntryCount;
};

class CModuleLanguageDlg : public CDialog {
public:
    enum { IDD = 756 };
    static constexpr int FIRST_LANGUAGE_BUTTON = 1285;  // nine radio buttons
    static constexpr int FURTHER_LANGUAGE_BUTTON = 8;   // the combo's languages, from code 9
    static constexpr int FIRST_FURTHER_CODE = 9;

    CModuleLanguageDlg(CRelayDisplayView& view, const LanguageDialogLayout& layout, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    int m_nLanguage = -1;   // radio index; -1 none
    int m_nCharSet = 0;     // combo index

private:
    int LanguageCode() const;
    int CodeToSend(int code) const;
    BOOL SendToRelay(int code);

    CRelayDisplayView& m_View;
    LanguageDialogLayout m_Layout;
    CRelayProtocol m_Protocol;
};
