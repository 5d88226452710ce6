#pragma once
// What a relay keeps: its run state, edit mode, password and firmware, which
// the status and system reads report, and the program a download writes
// into it, kept as the relay keeps it (a record per block name, an operand
// record per operand name, registers, LCD characters, settings). "CL"
// empties the program. The test relay answers from it the requests it has
// no script for.
#include "CTestLadderMemory.h"
#include "CTestRelayLive.h"

#include <map>
#include <set>
#include <string>

class CTestRelayMemory {
public:
    // The data of the accepted reply to the request payload (the bytes after
    // the brand character up to the checksum); false for a request the
    // relay does not know, which it refuses.
    bool Answer(const std::string& payload, std::string& data);

    bool m_bRunning = false;
    bool m_bFbdMode = true;              // edit mode: FBD, else ladder
    int m_nPassword = -1;                // -1: none
    bool m_bUnlocked = false;            // the password was given
    std::string m_strFirmware = "31";    // the "MR" digits, major and minor
    std::string m_strVersion = "310";    // the "SR" 'V' digits
    int m_nModel = 0x0A;

    std::map<std::string, std::string> m_Records;    // "DW" payload by block name (older: "B05")
    // Blocks whose record a newer relay answers in the short layout of 24
    // bytes: name, type, number, first input and mode.
    std::set<std::string> m_ShortRecords;
    std::map<std::string, std::string> m_Operands;   // "OW" and "PW" payload by operand name
    std::map<int, std::string> m_Registers;          // six-character field by register number
    std::map<int, std::string> m_Characters;         // 64 characters by character number
    std::map<std::string, std::string> m_Settings;   // payload by letters ("SW", "SWM", "IW", "AW1" ...)
    int m_nEndWrites = 0;                            // "EW" frames received
    // What monitoring reads of the running relay, in the layouts of its
    // firmware (older up to 2.5).
    CTestRelayLive m_Live;
    // In ladder edit mode (m_bFbdMode clear) the relay answers the status
    // and settings requests, "CL", its ladder memory's requests and, from
    // m_Live, monitoring's family reads, forcing and (older firmware) P01's
    // step; the block diagram's program frames are refused.
    CTestLadderMemory m_Ladder;

private:
    // Firmware 2.5 or lower: the older record layouts and replies.
    bool OlderLayouts() const;
    // Version 2.5 or lower ("SR" 'V' digits): the program in the older
    // frames, which the editor chooses by the version.
    bool OlderProgramLayouts() const;
    bool AnswerInLadderMode(const std::string& payload, std::string& data);
    bool AnswerLadderLive(const std::string& payload, std::string& data);
    bool AnswerStatus(const std::string& payload, std::string& data);
    bool AnswerProgram(const std::string& payload, std::string& data);
    bool AnswerSettings(const std::string& payload, std::string& data);
    // The reads of an upload, from what the downloads wrote (CTestRelayReads.cpp).
    bool AnswerReads(const std::string& payload, std::string& data);
    bool AnswerBlockRead(const std::string& payload, std::string& data);
    bool AnswerOperandRead(const std::string& payload, std::string& data);
    bool AnswerSettingsRead(const std::string& payload, std::string& data);
    bool WroteAnyRegister(int first, int count) const;
    void StoreRegisters(const std::string& payload);
    void Clear();
};
