#pragma once
// Makes the editor's link the ladder editor's: the brand character of the
// resource library in every frame, the ladder's command table, texts and
// reply rules, and its dialogs for what the link tells the user. Run once at
// start-up, before any exchange.
void UseLadderLink();
