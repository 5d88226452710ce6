// What the test relay answers: scripts, refusals and injected faults.
#include "CTestRelay.h"

#include "RelayTestFrame.h"

#include <cctype>
#include <chrono>
#include <cstdlib>

namespace {

// The least request has a two-letter command and no data: 1 + 1 + 2 + 1 + 2 + 2 + 1 = 10 bytes.
constexpr size_t SHORTEST_REQUEST = 10;  // STX ? nn b CC hh ETX
constexpr size_t PAYLOAD_AT = 5;
constexpr size_t FRAME_TAIL = 3;         // checksum digits and ETX

// The size test comes first so that the indexed bytes exist. AnswerRequest relies on this check
// before it reads the station digits and the brand at index 4.
bool IsWellFormedRequest(const std::string& frame)
{
    return frame.size() >= SHORTEST_REQUEST && frame[0] == RelayTestFrame::STX && frame[1] == '?'
        && std::isdigit(static_cast<unsigned char>(frame[2])) && std::isdigit(static_cast<unsigned char>(frame[3]))
        && RelayTestFrame::HasGoodChecksum(frame);
}

// A frame with no room for head and tail gives an empty payload; without the test the unsigned
// subtraction would wrap. Ten bytes leave 10 - 5 - 3 = 2 command letters.
std::string PayloadOf(const std::string& frame)
{
    if (frame.size() < PAYLOAD_AT + FRAME_TAIL)
        return "";
    return frame.substr(PAYLOAD_AT, frame.size() - PAYLOAD_AT - FRAME_TAIL);
}

// An empty prefix matches any text, so a script or fault set for the empty command applies to
// every payload.
bool Begins(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The low checksum digit moved by one: a reply the link must reject.
std::string SpoilChecksum(std::string reply)
{
    if (reply.size() >= FRAME_TAIL) {
        // The digit before ETX. '0' turns into '1' and anything else into '0', so the result
        // differs from what was there: 3F becomes 30.
        char& digit = reply[reply.size() - 2];
        digit = digit == '0' ? '1' : '0';
    }
    return reply;
}

} // namespace

// Holds only the data part. AcceptedReply adds the head, the two command letters and the checksum.
// A second call for the same command replaces the first, raw or not.
void CTestRelay::SetReply(const std::string& command, const std::string& data)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_scripts[command] = Script { data, false };
}

// The frame goes out exactly as given, so a test can script a reply that breaks the frame rules.
void CTestRelay::SetRawReply(const std::string& command, const std::string& frame)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_scripts[command] = Script { frame, true };
}

// Faults queue up and the earliest match is used first. A negative times never runs out, as
// TakeFault counts down only positive values.
void CTestRelay::InjectFault(const std::string& command, Fault fault, int times, char errorCode)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_faults.push_back(PendingFault { command, fault, times, errorCode });
}

// With passing 2 and times 1, two matching requests are answered as usual and the third meets the
// fault.
void CTestRelay::InjectFaultAfter(const std::string& command, int passing, Fault fault, int times, char errorCode)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_faults.push_back(PendingFault { command, fault, times, errorCode, passing });
}

// A negative station makes the relay answer to any number and repeat the request's own number in
// its reply.
void CTestRelay::SetStation(int station)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_nStation = station;
}

void CTestRelay::SetBrand(char brand)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_chBrand = brand;
}

// Counts by prefix, so "R" also counts "RD" requests. Refused and unanswered requests are
// included, since AnswerRequest records them before any check.
int CTestRelay::RequestCount(const std::string& command) const
{
    std::lock_guard<std::mutex> hold(m_lock);
    int count = 0;
    for (const std::string& request : m_requests)
        count += Begins(PayloadOf(request), command) ? 1 : 0;
    return count;
}

std::vector<std::string> CTestRelay::Requests() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_requests;
}

bool CTestRelay::WaitForRequests(size_t count, int limitMs) const
{
    // The wait gives up the lock while it sleeps, which lets AnswerRequest add requests. The
    // condition is tested first, so requests that came before the call count too.
    std::unique_lock<std::mutex> hold(m_lock);
    return m_requestArrived.wait_for(hold, std::chrono::milliseconds(limitMs),
                                     [&] { return m_requests.size() >= count; });
}

int CTestRelay::ConnectionCount() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_nConnections;
}

// Holds the lock for the whole answer. The private helpers it calls therefore take no lock: m_lock
// is a plain std::mutex, and locking it again in the same thread would be an error.
CTestRelay::Answer CTestRelay::AnswerRequest(const std::string& frame)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_requests.push_back(frame);
    m_requestArrived.notify_all();
    if (!IsWellFormedRequest(frame))
        return { Refusal(frame, '1') };
    const std::string payload = PayloadOf(frame);
    const int station = (frame[2] - '0') * 10 + (frame[3] - '0');
    // A request for another station gets no answer at all, as on a shared line. IR is the
    // exception and is answered whatever number it carries.
    if (m_nStation >= 0 && station != m_nStation && !Begins(payload, "IR"))
        return {};
    PendingFault fault;
    // Faults come after the station check, so a request for another station uses none up, but
    // before the brand check, so they also strike requests of the wrong brand.
    if (TakeFault(payload, fault)) {
        switch (fault.fault) {
        case Fault::Silence: return {};
        case Fault::CutLink: return { "", true };
        case Fault::ErrorReply: return { Refusal(frame, fault.code) };
        // The request is carried through as usual and only the reply is spoiled. It returns before
        // the station change below, so an IW that meets this fault leaves the number alone.
        case Fault::BadChecksum: return { SpoilChecksum(AcceptedReply(frame, payload)) };
        }
    }
    if (m_chBrand != 0 && frame[4] != m_chBrand)
        return { Refusal(frame, 'A') };
    // Built first because ReplyHead reads m_nStation. With the station at 1, IW05 is answered
    // under 01 and m_nStation is 5 afterwards.
    const std::string reply = AcceptedReply(frame, payload);
    // Answered at its old number, the relay goes by the new one from now on.
    if (m_nStation >= 0 && Begins(payload, "IW") && payload.size() >= 4)
        m_nStation = std::atoi(payload.substr(2, 2).c_str());
    return { reply };
}

// Finds the first fault that matches and has uses left; spent ones stay in the list and are passed
// over. A fault still letting requests by counts this one and the search goes on, so one request
// can count for several waiting faults.
bool CTestRelay::TakeFault(const std::string& payload, PendingFault& fault)
{
    for (PendingFault& pending : m_faults) {
        if (pending.times == 0 || !Begins(payload, pending.command))
            continue;
        if (pending.passing > 0) {
            --pending.passing;
            continue;
        }
        if (pending.times > 0)
            --pending.times;
        fault = pending;
        return true;
    }
    return false;
}

// The longest matching command wins: with scripts for "R" and "RD", the payload "RD01" gets the
// one for "RD". The pointer leads into m_scripts, so it may be used only while the lock is held.
const CTestRelay::Script* CTestRelay::FindScript(const std::string& payload) const
{
    const Script* best = nullptr;
    size_t bestLength = 0;
    for (const auto& [command, script] : m_scripts) {
        if (Begins(payload, command) && (!best || command.size() > bestLength)) {
            best = &script;
            bestLength = command.size();
        }
    }
    return best;
}

// The relay's own station and brand come before those of the request. The caller must make sure
// that frame has at least five bytes with digits at 2 and 3.
std::string CTestRelay::ReplyHead(const std::string& frame, char mark) const
{
    const int station = m_nStation >= 0 ? m_nStation : (frame[2] - '0') * 10 + (frame[3] - '0');
    const char brand = m_chBrand != 0 ? m_chBrand : frame[4];
    return std::string { RelayTestFrame::STX, mark } + RelayTestFrame::StationDigits(station) + brand;
}

// The memory is asked only about commands that have no script, so a test can still override single
// replies.
void CTestRelay::UseMemory(const CTestRelayMemory& memory)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_Memory = memory;
    m_bUseMemory = true;
}

CTestRelayMemory CTestRelay::Memory() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_Memory;
}

// A script comes first, then the memory if one is in use, and last a refusal with code 1.
std::string CTestRelay::AcceptedReply(const std::string& frame, const std::string& payload)
{
    const Script* script = FindScript(payload);
    std::string data;
    if (!script && m_bUseMemory && m_Memory.Answer(payload, data))
        return RelayTestFrame::Finish(ReplyHead(frame, '#') + payload.substr(0, 2) + data);
    if (!script)
        return Refusal(frame, '1');
    if (script->raw)
        return script->text;
    return RelayTestFrame::Finish(ReplyHead(frame, '#') + payload.substr(0, 2) + script->text);
}

// A refusal carries the error code in place of the first command letter.
std::string CTestRelay::Refusal(const std::string& frame, char code) const
{
    const std::string payload = PayloadOf(frame);
    // Refusal also serves frames that failed the form check, so it tests for itself what ReplyHead
    // needs. Otherwise the head falls back to station 00 and the set brand, or '?'.
    const bool stationReadable = frame.size() >= PAYLOAD_AT && std::isdigit(static_cast<unsigned char>(frame[2]))
        && std::isdigit(static_cast<unsigned char>(frame[3]));
    const std::string head = stationReadable ? ReplyHead(frame, '%')
                                             : std::string { RelayTestFrame::STX, '%', '0', '0', m_chBrand ? m_chBrand : '?' };
    // Code '1' for the payload "RD01" gives "1D"; '0' stands in when there is no second letter.
    return RelayTestFrame::Finish(head + code + (payload.size() > 1 ? payload[1] : '0'));
}
