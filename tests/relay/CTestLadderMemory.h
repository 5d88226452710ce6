#pragma once
// What a relay in ladder edit mode keeps beside the status and settings it
// shares with the block diagram mode: its own station number ("IR", "IW"),
// the code of its last error ("ER"), its clock ("BRR01", "BWR010"), and the
// program a write sends, as the relay keeps it: row blocks by number ("LW01",
// "lW01"), element records by kind and number ("FWT05", "GWAS01", "GWDR01"),
// register values by their first register ("HWDRD0"), the analog outputs
// ("PWAQ"), one element's setting sent alone ("PWT01"), user characters by block ("UW05"), analog input settings by
// channel ("AW1"), the end marks, and the password and station number the
// write ends with ("PA", "IW"). Answered at the ladder's reply lengths.
//
// The reads of a program ("LR01", "FRT05", "GRAS01", "PRDR0110", "HRDRD004",
// "PRAQ0104", "UR05", "AR1") are answered from the frames written, whose
// data lie where the read's reply carries them; a frame no write sent is
// answered as a cleared relay holds it (m_Cleared), and refused when that
// is not known either.
#include <map>
#include <string>

class CTestLadderMemory {
public:
    // The data of the accepted reply; false for a request it does not know.
    bool Answer(const std::string& payload, std::string& data, bool olderLayouts = false);
    // "CL": the program is gone.
    void ClearProgram();
    // The data of a read's reply; false for a request that is no read.
    bool AnswerRead(const std::string& payload, std::string& data) const;

    // The payload of each program frame by its key, as the header says.
    std::map<std::string, std::string> m_Program;
    int m_nEndWrites = 0;
    // The write frames, by the same keys, of what a cleared relay holds:
    // blank row blocks and default records. "CL" keeps them.
    std::map<std::string, std::string> m_Cleared;

    int m_nStation = 1;
    int m_nErrorCode = 0;
    bool m_bClockRunning = true;
    // Weekday digit, then hour, minute, second, year, month and day as two
    // decimal digits each.
    std::string m_strClock = "3140509051231";
};
