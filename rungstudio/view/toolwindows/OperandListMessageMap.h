#pragma once
// The view's message-map entries that toggle the operand list window: the
// menu command and the strip buttons' view messages.
#include "rungstudio_tools_ids.h"

#define OPERAND_LIST_ENTRIES \
    ON_COMMAND(ID_LADDER_OPERAND_LIST, OnOperandList) \
    ON_MESSAGE(1054, OnOperandListRequest<6>) ON_MESSAGE(1055, OnOperandListRequest<7>) \
    ON_MESSAGE(1056, OnOperandListRequest<8>) ON_MESSAGE(1057, OnOperandListRequest<9>) \
    ON_MESSAGE(1058, OnOperandListRequest<10>) ON_MESSAGE(1059, OnOperandListRequest<11>) \
    ON_MESSAGE(1060, OnOperandListRequest<12>)
