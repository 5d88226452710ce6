#pragma once
// The fixed bytes of the relay's ASCII frames. Bytes are numbered from 0 at
// the STX; a request and a reply share the first five bytes' layout:
//   0 STX, 1 mark ('?' request, '#' accepted, '%' refused), 2-3 station
//   number as two decimal digits, 4 brand character, 5.. command letters and
//   data, then two checksum digits and ETX.
#include "core/Types.h"

enum : BYTE {
    RELAY_STX = 0x02,
    RELAY_ETX = 0x03,
    RELAY_REQUEST_MARK = '?',
    RELAY_ACCEPTED_MARK = '#',
    RELAY_REFUSED_MARK = '%',
};

enum : int {
    RELAY_HEADER_LENGTH = 5,       // STX, mark, two station digits, brand
    RELAY_TRAILER_LENGTH = 3,      // two checksum digits, ETX
    RELAY_ERROR_CODE_POS = 5,      // error code of a refusal
    RELAY_FRAME_BUFFER_SIZE = 200, // every request or reply fits
};
