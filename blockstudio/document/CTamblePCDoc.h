#pragma once
// The document of an FBD program. The diagram lives in the document's first
// view; the document holds what describes the target relay: the table of
// relay models read from the model files, the record of the current model,
// the operand allocation table built from it, the model family and the
// station number, and the file state around the program file.
#include "models/CModelType.h"
#include "dialogs/CMessageDlg.h"
#include "dialogs/CQueryDlg.h"
#include "models/CResourceTable.h"

#include "core/CString.h"
#include "core/Types.h"
#include "ui/docview/CDocument.h"

#include <memory>
#include <vector>

struct BlockRecordForms;
class CArchive;
class CCommentList;
class CItemList;
class CPinList;
class CWireList;
class CProgramImage;
class CProgramRecordIO;
class CProgramDiagram;
class CTamblePCView;

class CTamblePCDoc : public CDocument {
    DECLARE_DYNCREATE(CTamblePCDoc)
public:
    // Reads the model table of family 0; without the model files it shows
    // their message and the document cannot be made new or opened.
    CTamblePCDoc();
    ~CTamblePCDoc() override;

    // ---- New, open, save and close ----
    // A new program: its model comes from the Select Model dialog, or
    // directly from the model index when a link to a relay asked for it
    // (g_bDirectNew). FALSE when the dialog was cancelled.
    BOOL OnNewDocument() override;
    // Loads a program file; a file of a brand or model this edition does not
    // know is refused with a message.
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    // Leaves simulation or monitoring when the user agrees, then closes.
    void OnCloseDocument() override;
    BOOL CanCloseFrame(CFrameWnd* pFrame) override;
    // Adds the path to the recent files and saves the program there; FALSE
    // when the save failed (the old file is left as it was).
    virtual BOOL SaveDocumentTo(LPCTSTR lpszPathName, BOOL bReserved = TRUE);
    // Asks whether to save a modified program, then closes it. Cancel, or a
    // save that is cancelled or fails, sets bCancelled and keeps the program
    // open with its changes. An unmodified program closes at once.
    void SaveModifiedAndClose(BYTE& bCancelled);
    void OnFileSave();
    void OnFileSaveAs();
    void OnFileClose();

    // ---- Relay model ----
    // Switches to the table's model `index` after a relay was identified:
    // a fresh allocation table (every operand free) and the station number.
    // The caller sets m_nModelIndex and m_nModuleCode first. An index
    // outside the table changes nothing and gives FALSE.
    BOOL SetModel(int index, int station);
    // Makes `model` (which the document takes over) the current record and
    // returns a copy of the one it replaces; ApplyModelRecord follows.
    CModelType* SwapModelRecord(CModelType* model);
    // Carries the operand allocation of the old record's table over to the
    // current record: numbers both models have keep their flags, and the
    // free counts change by the difference of the sizes. Deletes nothing.
    void ApplyModelRecord(CModelType* oldModel);
    // Takes the relay model code of the current model: its low byte is the
    // module code and the model flags.
    void TakeModelCode(BYTE code);
    // Every number of every family free again, the sizes of the current
    // record.
    void ResetOperandAllocation();
    // Reads the model table of the current family again (after a program
    // file was loaded): an index not below the new count becomes 0, and the
    // current record and allocation table follow the table's entry.
    void LoadModelTable();
    // The current record := a copy of the table's entry m_nModelIndex with
    // its index, and a new allocation table built from it.
    void TakeModelFromTable();
    // Replaces the allocation table by one built from the current record.
    void RebuildResourceTable();
    // TRUE when the model table holds models.
    BOOL HasModelTable() const { return m_nModelCount > 0; }
    // The document's first view, or nullptr.
    CTamblePCView* GetFirstProgramView() const;
    // The diagram of the program, held by its first view; nullptr before
    // the view exists.
    CProgramDiagram* GetProgramDiagram() const;

    // ---- The program file ----
    // Writes the program of the first view, or reads a program file into
    // it. A file is read whole before anything of it is taken over: one
    // that ends early or holds what cannot be right leaves the program as
    // it was and fails with the archive's exception. A file of a brand or
    // model this edition does not know clears m_bTypeOk and is not read on.
    void Serialize(CArchive& ar) override;
    void StoreProgram(CArchive& ar, CProgramDiagram* view);
    // The index in this edition's model table of the model stored with
    // index storedIndex by the edition of the brand; -1 when there is none.
    int MapBrandModel(CString brandWord, int storedIndex) const;

    // ---- Programs of the old naming (files of version 2.5 and below,
    // relays with firmware 2.5 or lower) ----
    // Brings the view's diagram to the current block names: the blocks,
    // the split points' labels, and the names in wires and connection
    // points. Not an edit. Run it once after each old load or transfer: a
    // second run adds a further '0' to every "B" name.
    void ConvertOldProgram(CProgramDiagram* view);
    // The current form of one old name: a name of more than two characters
    // starting with 'B' gains a '0' after the 'B' (B12 becomes B012); any
    // other name stays as it is.
    static CString ConvertOldBlockName(CString name);

    int m_nModelFamily;        // 0 first model type file, 1 the second (block limit 99)
    BOOL m_bUntitled;          // no file yet: Save asks for a name
    CString m_strFilePath;     // the file last opened into this document
    int m_nStationId;          // station number of the relay, 0 to 99
    BOOL m_bTypeOk;            // cleared by the reader for an unknown brand or model
    // Cleared by the reader when the file's model family needs model files
    // that are missing; the program is then not taken.
    BOOL m_bModelFilesOk = TRUE;
    CMessageDlg m_dlgMessage;
    CQueryDlg m_dlgQuery;
    int m_nHighModeCounters;   // counters in counting mode 6 or 7
    std::unique_ptr<CModelType> m_pModel;              // the current model record
    std::unique_ptr<CResourceTable> m_pResourceTable;  // built from m_pModel
    std::vector<CModelType> m_pModelTypes;             // the model table, m_nModelCount records
    std::vector<CString> m_strModelDescriptions;       // one per model
    int m_nModelCount;
    int m_nModelIndex;         // the current model's index in m_pModelTypes
    int m_nModuleCode;         // relay model code of the current model (low byte)
    // Flag bits of the current model: 8 no 1 kHz input settings; 0x30, 0x34,
    // 0x70 and 0x74 have the status panel.
    int m_nModelFlags = 0;
    CString m_strHeader;       // header text of program files

protected:
    void OnUpdateFileSave(CCmdUI* pCmdUI);

private:
    // Reads the descriptions and the model type file of m_nModelFamily;
    // FALSE (after the message) when either file is missing.
    BOOL ReadModelTable();
    void ShowMessage(UINT nIDText);
    // Save with a name asked for first; FALSE when cancelled or failed.
    BOOL SaveWithNewName();
    // Save As when untitled, else Save to the path; FALSE when cancelled
    // or failed.
    BOOL SaveProgram();
    // Makes the wires of a program edited on the front panel.
    void RepairPanelLinks();
    // Sets status pane 0 of the main frame to the file name of the path.
    static void ShowFileName(const CString& path);

    // The program file.
    void LoadProgram(CArchive& ar, CProgramDiagram* view);
    void ReadProgram(CProgramRecordIO& io, CProgramImage& image, const CString& header);

    // The sections of the program file. Each section has one field list for
    // both directions (see DiagramRecords.h, BlockRecords.h); its store and
    // read are the two uses of that list. Reading fills the staging image.
    static void StoreComments(CProgramRecordIO& io, CCommentList& comments);
    static void ReadComments(CProgramRecordIO& io, CCommentList& comments);
    static void StoreBlocks(CProgramRecordIO& io, const CItemList& items);
    static void ReadBlocks(CProgramRecordIO& io, CProgramImage& image, const BlockRecordForms& forms,
                           BOOL withExtraText);
    static void StoreWires(CProgramRecordIO& io, CWireList& wires);
    static void ReadWires(CProgramRecordIO& io, CWireList& wires);
    static void StorePins(CProgramRecordIO& io, CPinList& pins);
    static void ReadPins(CProgramRecordIO& io, CPinList& pins, BOOL withExtraValue);
    // Files of version 2.5 and below: blocks and wires in their old layout,
    // connection points as in current files, and the wires routed through
    // four bends once the points are read. `withExtraFields`: the records
    // hold the third text and the extra pin value (one early file variant).
    static void ReadOldProgram(CProgramRecordIO& io, CProgramImage& image, BOOL withExtraFields);
    static void ReadOldBlocks(CProgramRecordIO& io, CProgramImage& image, BOOL withExtraText);
    static void ReadOldWires(CProgramRecordIO& io, CWireList& wires);
    static void ReadOldPins(CProgramRecordIO& io, CPinList& pins, BOOL withExtraValue);
    void ReadTail(CProgramRecordIO& io, CProgramImage& image);
    void TakeProgram(CProgramImage& image, CProgramDiagram* view, const CString& header);
    void TakeFamilyOneModels(CProgramImage& image, CProgramDiagram* view);
    void MarkOperandsOfDiagram(CProgramDiagram* view);
    // After an old file was taken over: its data registers marked by name,
    // then the current names.
    void FinishOldProgram(CProgramDiagram* view);

    DECLARE_MESSAGE_MAP()
};
