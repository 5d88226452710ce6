#pragma once
// What the newer and the older upload's record decoders have in common:
// the block of a "DR" reply, the operand of an "OR" reply, the connection
// points a reply names, and the booking of the numbers a block takes in
// the document's operand table. The reads of both uploads place what a
// decoder makes through this face.
#include "core/CString.h"
#include "core/Types.h"

#include <memory>

class CItemBase;
class CTamblePCView;

class CUploadDecoder {
public:
    explicit CUploadDecoder(CTamblePCView& view) : m_View(view) {}
    virtual ~CUploadDecoder() = default;

    // The block of a "DR" reply; nullptr when the reply carries none this
    // system keeps. dataError: a logic record of an unknown kind, which
    // ends the upload.
    virtual std::unique_ptr<CItemBase> DecodeBlock(const BYTE* reply, bool& dataError) = 0;
    // The operand of an "OR" reply of the family letter (Q, Y, M, N, H, L,
    // P, S); nullptr when the reply carries none.
    virtual std::unique_ptr<CItemBase> DecodeCoil(const BYTE* reply, char family) = 0;
    // The connection points the reply names, for the block just placed.
    virtual void AddPoints(const BYTE* reply) = 0;

protected:
    // One operand number taken in the family, and the family's name for it.
    void Book(int family, int number, const CString& name = CString()) const;
    // The block's number taken in the family, and a twin-flash timer's
    // second number too.
    void BookNumbers(int family, int number, const CItemBase& block) const;

    CTamblePCView& m_View;
};
