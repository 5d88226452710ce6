#pragma once
// Turns the replies of the older upload back into blocks: a block slot's
// record ("DR", the name in three characters) and an operand's record
// ("OR"), in the layouts a relay of firmware 2.5 or lower keeps. The block
// gets its name, type code, connection point count and the fields the reply
// carries; the operand numbers it takes are booked in the document's
// operand table. Works on the reply's bytes alone.
#include "view/upload/CUploadDecoder.h"

class CUploadOldRecords : public CUploadDecoder {
public:
    using CUploadDecoder::CUploadDecoder;

    // The block of a "DR" reply; nullptr for an empty slot, another family
    // byte or a function kind this relay does not keep. dataError: a logic
    // record of an unknown kind, which ends the upload.
    std::unique_ptr<CItemBase> DecodeBlock(const BYTE* reply, bool& dataError) override;
    // The operand of an "OR" reply of the family letter (Q, Y, M, N, H, L,
    // P, S); nullptr when the reply carries none.
    std::unique_ptr<CItemBase> DecodeCoil(const BYTE* reply, char family) override;
    // The points of an old record, by the operand numbers its slots name.
    void AddPoints(const BYTE* reply) override;

private:
    std::unique_ptr<CItemBase> Make(int type, int pinCount) const;
};
