// The protocol object's exchanges go over the editor's one link.
#include "protocol/CRelayProtocol.h"

#include "link/CRelayTransaction.h"

int CRelayProtocol::SendAndCheck(const BYTE* request, int commandIndex, BYTE* reply)
{
    return CRelayTransaction(g_LinkPort).SendAndCheck(request, commandIndex, reply);
}

int CRelayProtocol::ReadBlockRecord(const BYTE* request, int commandIndex, BYTE* reply)
{
    return CRelayTransaction(g_LinkPort).ReadBlockRecord(request, commandIndex, reply);
}

int CRelayProtocol::ReadModuleId(BYTE* reply)
{
    return CRelayTransaction(g_LinkPort).ReadModuleId(reply);
}

BOOL CRelayProtocol::Exchange(const BYTE* request, int commandIndex, BYTE* reply)
{
    return SendAndCheck(request, commandIndex, reply) != CRelayTransaction::RESULT_FAILED;
}

BOOL CRelayProtocol::ExchangeSized(const BYTE* request, int requestLength, int commandIndex, BYTE* reply)
{
    return CRelayTransaction(g_LinkPort).SendAndCheckSized(request, requestLength, commandIndex, reply)
        != CRelayTransaction::RESULT_FAILED;
}
