#pragma once
// The ladder editor's display language dialog, from its template: the list
// of further languages (combo 1307) holds seven entries, so that a language
// code (9 + the entry) stays one hexadecimal digit on the wire.
#include "dialogs/link/CModuleLanguageDlg.h"

class CLadderModuleLanguageDlg : public CModuleLanguageDlg {
public:
    static constexpr int CHARACTER_SET_LIST = 1307;
    static constexpr UINT FIRST_ENTRY_TEXT = 61950;
    static constexpr int ENTRY_COUNT = 7;

    explicit CLadderModuleLanguageDlg(CRelayDisplayView& view, CWnd* pParent = nullptr)
        : CModuleLanguageDlg(view, { IDD, CHARACTER_SET_LIST, FIRST_ENTRY_TEXT, ENTRY_COUNT }, pParent)
    {
    }
};
