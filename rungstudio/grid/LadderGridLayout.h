#pragma once
// Sizes of the ladder grid and the row format in force. A program row holds 4
// cells (16 characters, 300 rows) or 6 cells (24 characters, 200 rows); both
// layouts fill the same 4800 characters of the text plane.

inline constexpr int kGridPlaneSize = 5000;     // bytes of the text and link planes
inline constexpr int kGridCellBytes = 4800;     // bytes that hold program rows
inline constexpr int kCellWidth = 4;            // characters of one cell
inline constexpr int kMaxDisplayLines = 800;    // program rows and comment lines together
inline constexpr int kMaxProgramRows = 300;
inline constexpr int kMaxCellsPerRow = 6;
inline constexpr int kGridColumns = 11;         // cells and the gaps between them
inline constexpr int kCommentTextsPerLine = 4;
inline constexpr int kCommentTextSize = 52;     // 51 characters and the terminator
// The line flag of a comment line; any other value marks a program row.
inline constexpr unsigned char kCommentLineFlag = 1;

// Characters per program row and program rows of the row format in force; set
// by CLadderGrid::SetProgramFormat.
extern int g_RowWidth;
extern int g_RowCount;

// The function character of a normal coil, also that of every function
// element's coil: the byte 7, never the digit.
inline constexpr char kNormalCoilFunction = 7;

// Connector byte at the right end of a contact cell.
inline constexpr char kConnectorNone = 0;
inline constexpr char kConnectorWire = '-';
inline constexpr char kConnectorLinkDown = 3;
inline constexpr char kConnectorLinkUp = 13;
inline constexpr char kConnectorLinkBoth = 5;

// The link-plane byte at position 2 of a cell that joins the cell's right end
// to the row above.
inline constexpr char kLinkToRowAbove = 3;
