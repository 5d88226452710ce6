#pragma once
// The values of the data registers DR01 to DRF0, four ints each (the first
// is the value). Registers CA to F0 carry the relay's system values (the
// temperature and analog inputs, the analog outputs, the clock, the highest
// active marker); their records are the program's own analog value records,
// which the program file keeps, so what the scan, the tool windows and a
// read write there is saved with the program. One accessor reaches both.
class LadderRegisterValues {
public:
    static constexpr int kRegisterCount = 240;
    static constexpr int kFirstSystemRegister = 0xCA;
    static constexpr int kSystemRecordCount = 40;

    explicit LadderRegisterValues(int (&systemRecords)[kSystemRecordCount][4]) : m_System(systemRecords) {}
    LadderRegisterValues(const LadderRegisterValues&) = delete;
    LadderRegisterValues& operator=(const LadderRegisterValues&) = delete;

    // The four ints of register index + 1 (index 0 to 239).
    int* operator[](int index)
    {
        return index < kFirstSystemRegister - 1 ? m_Plain[index] : m_System[index - (kFirstSystemRegister - 1)];
    }
    const int* operator[](int index) const
    {
        return index < kFirstSystemRegister - 1 ? m_Plain[index] : m_System[index - (kFirstSystemRegister - 1)];
    }

private:
    int m_Plain[kFirstSystemRegister - 1][4] = {};
    int (&m_System)[kSystemRecordCount][4];
};
