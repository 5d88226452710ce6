#pragma once
// Builds the request frames of the relay protocol. Every builder writes a
// complete frame into the caller's buffer (at least the frame's length;
// RELAY_FRAME_BUFFER_SIZE always fits): the header with the current station
// number and brand character, the command letters and parameters, the
// checksum and ETX, at the request length of its command index. Builders
// read only the globals below, so any thread may call them; the instances
// hold nothing and are interchangeable.
#include "protocol/RelayFrame.h"
#include "core/CString.h"
#include "core/Types.h"

#include <atomic>

// Station number 0-99 that every request carries; callers set it from the
// document's station ID before an exchange. The monitor worker builds its
// requests while the user-interface thread may set it.
extern std::atomic<int> g_nStationNumber;

// Its first character is the brand character that every request carries;
// set at start-up by CRelayProtocol::LoadBrandCode.
extern CString g_strBrandCode;

// Texts shown for a refused request: entry n (1-10) is at [n - 1].
extern CString g_ProtocolErrorText[10];

// The relay clock that the clock read fills and the clock write sends.
extern int g_nRtcYear;    // 0-99
extern int g_nRtcMonth;   // 1-12
extern int g_nRtcDay;     // 1-31
extern int g_nRtcWeekday; // 0-6, 0 = Sunday
extern int g_nRtcHour;    // 0-23
extern int g_nRtcMinute;  // 0-59
extern int g_nRtcSecond;  // 0-59
extern int g_bRtcNotSet;  // 1 when the last clock read found the clock not running

class CLinkedView;
class CLinkPort;

// The ids of the texts the protocol and the transaction take from the
// program's resource library; each program sets its own at start-up.
struct RelayTextIds {
    UINT nFirstErrorText;      // error texts 1-8 of a refusal, from this id on
    UINT nStationErrorText;    // error text 9; 0: it keeps its text
    UINT nBrandErrorText;      // error text 10
    UINT nCommunicationError;  // the relay did not answer
    UINT nReplaceStation;      // the question whether to adopt the relay's station
};

class CRelayProtocol {
public:
    virtual ~CRelayProtocol() = default;

    // The brand character used when string 62447 is empty or missing.
    static constexpr char kDefaultBrandCharacter = 'T';
    // Relays of the suite's alternate brand answer with this character; the
    // view then keeps the alternate brand word.
    static constexpr char kAlternateBrandCharacter = 'P';
    static constexpr const char* kAlternateBrandWord = "Pravo";
    static constexpr int kSystemSettingCount = 16;

    // --- Frame primitives ---
    // Character of the value's low byte: '0'-'9' below 10, else value + 55
    // ('A' for 10 .. 'F' for 15). Values are not masked to four bits.
    static char NibbleToHex(int value);
    // Writes the checksum of bytes 0 to length-4 into bytes length-3 and
    // length-2, and ETX into byte length-1; nothing for a length below 3.
    static void FinishFrame(BYTE* frame, int length);
    // TRUE when bytes length-3 and length-2 hold the checksum of the bytes
    // before them (the frame is not changed).
    static BOOL ChecksumMatches(const BYTE* frame, int length);
    static char BrandCharacter();
    // An accepted reply counts when its brand character is the request's or
    // one of the suite's alternate brand row.
    static BOOL IsBrandAccepted(char requested, char replied);
    // The brand word of a relay answering with this character: the
    // alternate brand's word, else empty.
    static CString BrandWordOf(char replied);
    // STX, '?', the station digits and the brand character.
    static void WriteFrameHeader(BYTE* frame);
    // A request of fixed letters only ("BRG01", "CRIFF", "EW" ...), closed
    // at the request length of the command index.
    static void BuildRequest(BYTE* frame, const char* letters, int commandIndex);

    // --- Builders of the command table ---
    static void BuildClear(BYTE* frame);
    static void BuildRun(BYTE* frame);
    static void BuildStop(BYTE* frame);
    // Addressed to the table's fixed station when it has one, which any
    // relay answers; else to the current station.
    static void BuildReadId(BYTE* frame);
    static void BuildReadMode(BYTE* frame);
    static void BuildSystemRead(BYTE* frame);
    static void BuildSystemReadM(BYTE* frame);
    static void BuildXRead(BYTE* frame);
    // Four hexadecimal digits; 0xFFFF means no password.
    static void BuildPassword(BYTE* frame, int password);
    static void BuildWriteId(BYTE* frame, int id);
    static void BuildBlockRead2(BYTE* frame, int block);
    static void BuildBlockRead3(BYTE* frame, int block);
    // commandIndex is one of the coil and record reads 16-22, 66, 75,
    // 110-113 and 116-118; it picks the kind letter and the length. Any
    // other index writes nothing.
    static void BuildCoilRead(BYTE* frame, int number, int commandIndex);
    static void BuildSystemWrite(BYTE* frame, int a, int b, int c, int d, int e);
    static void BuildSystemWriteValues(BYTE* frame, char selector, int p1, int p2, int p3,
                                       int p4, int p5, int p6);
    // e is sent as two decimal digits when it is 6-90, else as "00".
    static void BuildSystemWriteM(BYTE* frame, int a, int b, int c, int d, int e, int f);
    // settings[0..15] are the settings 1-16 of the view, in their order.
    static void BuildSystemWriteN(BYTE* frame, const int settings[kSystemSettingCount]);
    static void BuildSystemReadArg(BYTE* frame, char selector);
    static void BuildAnalogRead(BYTE* frame, int channel);
    // Writes bytes 0-6 only; the caller writes the data from byte 7 and
    // calls FinishFrame with the request length of RELAY_CMD_ANALOG_WRITE.
    static void BuildAnalogWrite(BYTE* frame);
    static void BuildXWrite(BYTE* frame, int a, int b);
    // "PR"; for RELAY_CMD_PARAM_READ_AQ the analog output of channel 0-3
    // ("PRAQ0" + '1' + channel + "01").
    static void BuildParamRead(BYTE* frame, int commandIndex, int channel);

    // --- The clock exchanges: "BRR01" reads, "BWR010" writes ---
    static void BuildClockRead(BYTE* frame);
    // The clock frame from the g_nRtc values.
    static void BuildClockWrite(BYTE* frame);
    // Takes an accepted "BRR01" reply of `length` bytes into the g_nRtc
    // values. Each field is taken only when it is in range (months 1-12,
    // days 1-31 ...), else the previous value stays. FALSE, and nothing
    // changed, when the reply is not a well-formed accepted clock reply.
    static BOOL StoreClockReply(const BYTE* reply, int length);

    // --- The sixteen system settings: "SWN" writes, "SRN" reads ---
    static void BuildSystemReadN(BYTE* frame);
    // Stores the settings the "SRN" reply gives back (1, 12, 13, 14, 15 and
    // 16, numbered from 1 as the builder's arguments) into settings[0..15];
    // the other ten and any field that is not a digit keep their values.
    // FALSE, and nothing changed, for a malformed reply.
    static BOOL StoreSystemSettingsN(const BYTE* reply, int length,
                                     int settings[kSystemSettingCount]);

    // --- Texts from the resource library ---
    // g_strBrandCode := string 62447, or the default when it is empty.
    static void LoadBrandCode();
    // The text ids of the running program; the block diagram editor's
    // until a program sets its own.
    static void UseTexts(const RelayTextIds& ids);
    static const RelayTextIds& Texts();
    // Error texts 1-8, 9 and 10 from the strings of Texts(); an entry whose
    // string is missing keeps its text.
    static void ReloadErrorTexts();
    // ReloadErrorTexts when the resource library or the program's text ids
    // changed since the texts were last loaded, so the texts are read once,
    // not before every exchange. A text is read whole, never while it is
    // loaded, whichever thread loads or reads it.
    static void RefreshErrorTexts();
    // The text for the error code of a refusal ('1'-'8', 'A'); empty for
    // any other code.
    static CString ErrorTextForCode(char code);

    // --- Exchanges over the editor's link g_LinkPort (CRelayTransaction) ---
    // The link the exchanges below go over from now on; nullptr gives them
    // back to g_LinkPort. A test puts a scripted link of its own here.
    static void UseLink(CLinkPort* link);
    // One checked exchange: 3 accepted, 1 an empty block slot, 11 a failed
    // "BR" poll while monitoring, 0 a failure already reported.
    static int SendAndCheck(const BYTE* request, int commandIndex, BYTE* reply);
    // SendAndCheck for callers that only ask whether it went through: FALSE
    // when the exchange failed (the failure has been reported).
    static BOOL Exchange(const BYTE* request, int commandIndex, BYTE* reply);
    // Exchange of a request of requestLength bytes, shorter than its
    // command index's request length.
    static BOOL ExchangeSized(const BYTE* request, int requestLength, int commandIndex, BYTE* reply);
    // SendAndCheck of a function block read, asked once whatever the
    // record's length (CRelayTransaction::ReadBlockRecord).
    static int ReadBlockRecord(const BYTE* request, int commandIndex, BYTE* reply);
    // The relay's station number by a raw "IR" read; 1 when it answered.
    static int ReadModuleId(BYTE* reply);
    // Sets the relay's clock from the g_nRtc values: "IR" (the relay's
    // station number is adopted), the clock frame, then, when the linked
    // view's firmware is above 2.5 and it is not monitoring, its sixteen
    // system settings ("SWN", result not looked at). Stops at the first
    // failed exchange.
    static void WriteClock();
    // Fills the g_nRtc values from the relay's clock ("BRR01").
    static void ReadClock();
    // Reads the settings the relay gives back ("SRN") into the linked view;
    // the view, or nullptr when the exchange failed or no view is linked.
    static CLinkedView* ReadSystemSettingsN();
};
