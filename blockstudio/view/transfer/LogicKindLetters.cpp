/*
 * Maps block types to kind characters; CNewBlockRecord::Write also takes a nonzero result as the
 * sign that a type without its own writer gets the logic layout.
 */
#include "view/transfer/LogicKindLetters.h"

#include "blocks/BlockTypes.h"

char LogicKindLetter(int type)
{
    switch (type) {
    case BlockType::Pulse: return 'A';
    case BlockType::RSTrigger: return '8';
    case BlockType::And: return '1';
    case BlockType::AndEdge: return '2';
    case BlockType::Nand: return '3';
    case BlockType::NandEdge: return '4';
    case BlockType::Or: return '5';
    case BlockType::Nor: return '6';
    case BlockType::Xor: return '7';
    case BlockType::Not: return '9';
    default: return 0;
    }
}
