// The protocol object's exchanges go over the editor's one link.
#include "protocol/CRelayProtocol.h"

#include "link/CLinkPort.h"
#include "link/CRelayTransaction.h"

#include <atomic>

namespace {

// Holds no null: UseLink puts g_LinkPort in its place, so ExchangeLink can dereference without a
// test.
std::atomic<CLinkPort*> g_pExchangeLink {&g_LinkPort};

CLinkPort& ExchangeLink()
{
    return *g_pExchangeLink.load();
}

} // namespace

// Null restores the editor's own link. The port is not owned here and must outlive its use;
// exchanges started later pick up the new one.
void CRelayProtocol::UseLink(CLinkPort* link)
{
    g_pExchangeLink = link ? link : &g_LinkPort;
}

int CRelayProtocol::SendAndCheck(const BYTE* request, int commandIndex, BYTE* reply)
{
    return CRelayTransaction(ExchangeLink()).SendAndCheck(request, commandIndex, reply);
}

int CRelayProtocol::ReadBlockRecord(const BYTE* request, int commandIndex, BYTE* reply)
{
    return CRelayTransaction(ExchangeLink()).ReadBlockRecord(request, commandIndex, reply);
}

int CRelayProtocol::ReadModuleId(BYTE* reply)
{
    return CRelayTransaction(ExchangeLink()).ReadModuleId(reply);
}

BOOL CRelayProtocol::Exchange(const BYTE* request, int commandIndex, BYTE* reply)
{
    // Folds the result to a yes or no: every value other than RESULT_FAILED counts as success.
    return SendAndCheck(request, commandIndex, reply) != CRelayTransaction::RESULT_FAILED;
}

// Like Exchange, but the caller states the request's length itself.
BOOL CRelayProtocol::ExchangeSized(const BYTE* request, int requestLength, int commandIndex, BYTE* reply)
{
    return CRelayTransaction(ExchangeLink()).SendAndCheckSized(request, requestLength, commandIndex, reply)
        != CRelayTransaction::RESULT_FAILED;
}
