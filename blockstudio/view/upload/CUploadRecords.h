#pragma once
// Turns the relay's replies of the newer upload back into blocks: a
// function block's record ("DR"), an operand's record ("OR") and an analog
// output's frame ("PR"), each in the layout the newer download writes. The
// block gets its name, type code, connection point count and the fields the
// reply carries; the operand numbers it takes are booked in the document's
// operand table. A parameter whose flag byte is not '0' comes from an input
// and keeps the block's default.
#include "view/upload/CUploadDecoder.h"

class CUploadRecords : public CUploadDecoder {
public:
    using CUploadDecoder::CUploadDecoder;

    // The block of a "DR" reply; nullptr for an empty record or a kind of
    // class '1', '2' or '3' this system does not know. dataError: a logic
    // record of an unknown kind, which ends the upload.
    std::unique_ptr<CItemBase> DecodeBlock(const BYTE* reply, bool& dataError) override;
    // The operand of an "OR" reply of the family letter (Q, Y, M, N, H, L,
    // P, S); nullptr when the reply carries none.
    std::unique_ptr<CItemBase> DecodeCoil(const BYTE* reply, char family) override;
    // The AQ block of a "PR" reply. setting receives the output's value when
    // the reply carries one (else it is left alone); nullptr when the output
    // is not used (a value of 0).
    std::unique_ptr<CItemBase> DecodeAnalogOutput(const BYTE* reply, int& setting);
    // The points of a "DR", "OR" or "PR" reply, by their source names.
    void AddPoints(const BYTE* reply) override;

private:
    std::unique_ptr<CItemBase> Make(int type, int pinCount) const;
};
