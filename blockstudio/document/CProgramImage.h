#pragma once
// Everything a program file carries, held apart from the view and the
// document while a file is read: a damaged or truncated file then leaves
// the open program as it was, and only a file read to its end is handed
// over (CTamblePCDoc::Serialize). The settings keep the names of the view's
// members that they stand for; they start as copies of the view's values,
// so rows that an older file lacks keep them.
#include "diagram/CCommentList.h"
#include "diagram/CItemList.h"
#include "models/CModelType.h"
#include "diagram/CPinList.h"
#include "diagram/CSysSettings.h"
#include "diagram/CProgramDiagram.h"
#include "diagram/CTreeTableRecord.h"
#include "diagram/CWireList.h"

#include "core/CString.h"
#include "core/Types.h"

#include <vector>


class CProgramImage {
public:
    static const int kPanelSetupValues = 9;
    static const int kDeviceDataValues = 40;
    static const int kStoredCharPointBytes = 1280;   // the first 40 user characters

    CProgramImage() = default;
    // Frees the blocks the image still holds.
    ~CProgramImage();
    CProgramImage(const CProgramImage&) = delete;
    CProgramImage& operator=(const CProgramImage&) = delete;

    // The view's settings and value tables into the image, or back.
    void TakeSettings(const CProgramDiagram& view);
    void GiveSettings(CProgramDiagram& view) const;
    // Exchanges the diagram lists with the view's; the image then holds,
    // and frees, the blocks the view had. The view's selection, which
    // pointed into its old lists, is dropped.
    void SwapDiagram(CProgramDiagram& view);

    // View settings kept by the file.
    int m_nProgramPassword = 0;
    int m_nPagesDown = 1;
    int m_nPagesAcross = 1;
    int m_nPanelSetup[kPanelSetupValues] = {};
    int m_nAnalogGain[CProgramDiagram::kAnalogChannels] = {};
    int m_nAnalogOffset[CProgramDiagram::kAnalogChannels] = {};
    int m_nAnalogSign[CProgramDiagram::kAnalogChannels] = {};
    BYTE m_CharPoints[CProgramDiagram::kCharPointBytes] = {};
    CString m_strTitle[CProgramDiagram::kTitleTexts];
    std::vector<CTreeTableRecord> m_TableRecords;
    int m_nDeviceData[kDeviceDataValues] = {};
    int m_nPanelLanguage = 1;
    int m_nPanelLanguageExtra = 0;
    CSysSettings m_SysSettings;
    // Value tables the block records fill.
    float m_fAnalogIn[CProgramDiagram::kAnalogChannels] = {};
    float m_fVValue[CProgramDiagram::kAnalogChannels] = {};
    int m_nHsInputSetting[2] = {};

    // The diagram.
    CCommentList m_Comments;
    CItemList m_Items;
    CWireList m_Wires;
    CPinList m_Pins;

    // Document values kept by the file.
    int m_nModelIndex = 0;
    int m_nStationId = 1;
    int m_nModelFamily = 0;
    BOOL m_bFamilyInFile = FALSE;   // the file held the model family
    // The file's model family 1 could not be given its model table: a model
    // file is missing.
    BOOL m_bFamilyModelsMissing = FALSE;
    // Model family 1 in the file: the model table of that family, read
    // while the file was read (empty when its model files are missing).
    std::vector<CModelType> m_FamilyModels;

private:
    template <class From, class To> static void CopySettings(const From& from, To& to);
};
