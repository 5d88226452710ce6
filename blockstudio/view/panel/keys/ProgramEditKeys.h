#pragma once
// Up and Down on program editing's page (menu state 1): the cursor between
// a block's input lines, an output element's kind and number, a block's
// mode or logic function, the kind of source an input is to take and that
// source's name or number; the block is re-made where its kind or mode
// changes. False when the key is ignored (no repaint).
class CBlockRelayPanel;

bool StepProgramEditing(CBlockRelayPanel& view, int up);
