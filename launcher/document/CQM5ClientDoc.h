#pragma once
// The launcher's document: it holds nothing. Opening any existing file as
// this document succeeds without reading it, which puts the file into the
// recent-file list; the editor is what really opens it.
#include "ui/docview/CDocument.h"

class CQM5ClientDoc : public CDocument {
    DECLARE_DYNCREATE(CQM5ClientDoc)
public:
    void Serialize(CArchive& ar) override;
};
