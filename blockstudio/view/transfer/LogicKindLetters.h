#pragma once
// The kind letter that a logic block's record carries, alike in the records
// of both firmware generations.

// 0 for a type that is no logic block.
char LogicKindLetter(int type);
