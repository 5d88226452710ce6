#pragma once
// The parameter dialog a new function block runs before it is placed.
class CItemBase;
class CSysSettings;
class CTamblePCDoc;

// Runs the block's dialog offered the lowest free number of its family and,
// on OK, takes the chosen number (two for a timer in its twin mode), the
// label, the parameters and the pin count of the chosen mode. FALSE, with
// nothing taken, when the family has no free number, the dialog is
// cancelled, or a timer's twin mode finds only one number left (told to the
// user). The truth table's dialog takes no number; blocks without a
// dialog pass. The relay's settings decide what some dialogs accept.
bool RunPlacingDialog(CTamblePCDoc& document, const CSysSettings& settings, CItemBase& block);
