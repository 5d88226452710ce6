#pragma once
// The ladder document: what belongs to the program around the ladder grid
// (which the view holds): the relay model it is written for, the station
// number, the model table read from the model files, and the file name
// state. It owns saving (with the program check first) and hands reading
// and writing of the program file to Serialize.
#include "document/CModelInfo.h"

#include "dialogs/CLadderMessageDlg.h"
#include "ui/docview/CDocument.h"

#include <memory>
#include <vector>

class CLadderGrid;
class CProgramRecordIO;
class CLadderViewServices;

class CQM5LADDERDoc : public CDocument {
    DECLARE_DYNCREATE(CQM5LADDERDoc)
public:
    CQM5LADDERDoc();
    ~CQM5LADDERDoc() override;

    void Serialize(CArchive& ar) override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    BOOL SaveModified() override;

    // Writes the program to the path after the program check; FALSE when
    // the check refused or the write failed (the failure is shown).
    virtual BOOL WriteProgramFile(const CString& path);
    // Save As (command 57604) and Save (57603); TRUE when the file was
    // written. The path, the recent-file lists, status pane 0 and
    // m_bNoFileName change only after a good write.
    virtual BOOL SaveProgramAs();
    virtual BOOL SaveProgram();

    // Keeps the record as the current model and returns a copy of the one
    // it replaces (the caller owns it).
    CModelInfo* SetModelInfo(CModelInfo* pInfo);
    // The record of the model list's index; null outside the table.
    const CModelInfo* ModelAt(int index) const;
    BOOL HasModelTable() const { return !m_pModels.empty(); }

    // The view that shows the program, and its program; null without one.
    CLadderViewServices* GetFirstLadderView() const;
    CLadderGrid* GetProgram() const;

    BOOL m_bNoFileName = TRUE;
    CLadderMessageDlg m_msgDlg;
    std::vector<CModelInfo> m_pModels;   // empty when the model files are missing
    std::unique_ptr<CModelInfo> m_pCurrentModel;
    int m_nModelIndex = 0;
    int m_nStationNo = 1;
    int m_nModelCode = 8;
    BOOL m_bBadDstData = FALSE;

protected:
    void OnFileSaveCommand() { SaveProgram(); }
    void OnFileSaveAsCommand() { SaveProgramAs(); }

    // Readers of the two layouts, after the header: version 23 and later,
    // and version 22 and earlier (with the conversion to the current one).
    void ReadNewFormat(CArchive& ar, CLadderGrid& grid, int version);
    void ReadOldFormat(CArchive& ar, CLadderGrid& grid);

private:
    void StoreProgram(CArchive& ar, CLadderGrid& grid);
    void ReadTrailingSections(CProgramRecordIO& io, CLadderGrid& grid);
    void ReadDaylightSaving(CProgramRecordIO& io, CLadderGrid& grid);
    // The steps after a file was read: row layout and counts, the model
    // from the file's model code, the address usage.
    void FinishLoadedProgram(CProgramRecordIO& io, CLadderGrid& grid);
    void TakeModelOfFile(CLadderGrid& grid);
    void ReadModelTable();
    void ShowFileMissing();
    // The save dialog's path, with the default extension added; empty when
    // the user cancelled.
    CString AskSavePath();
    void TakeSavedPath(const CString& path);

    DECLARE_MESSAGE_MAP()
};

// The default extension of ladder program files (without the point), from
// the file filter string.
CString LadderDefaultExtension();
