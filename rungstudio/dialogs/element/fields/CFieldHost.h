#pragma once
// What an operand field needs of the dialog that holds its controls (an
// element page, the analog output dialog): the dialog, showing the element
// again from its record, the program's capacity, and writing the data
// members into the controls without the change notices that writing raises
// reaching the fields again.
class CDialog;

class CFieldHost {
public:
    virtual CDialog& FieldDialog() = 0;
    // Shows the element on view again from its record, data included.
    virtual void ReloadFields() = 0;
    // Whether the program is of compact capacity (the older series).
    virtual bool IsCompactProgram() const = 0;
    // Whether the program runs: the fields then only show.
    virtual bool IsProgramRunning() const = 0;

    // UpdateData(FALSE) of the dialog, its notices ignored.
    void ShowData();
    bool IsShowingData() const { return m_nShowing > 0; }

    // Marks the time the dialog writes its controls.
    class Showing {
    public:
        explicit Showing(CFieldHost& host) : m_host(host) { ++m_host.m_nShowing; }
        ~Showing() { --m_host.m_nShowing; }
        Showing(const Showing&) = delete;
        Showing& operator=(const Showing&) = delete;

    private:
        CFieldHost& m_host;
    };

protected:
    ~CFieldHost() = default;

private:
    int m_nShowing = 0;
};
