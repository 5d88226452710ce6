/*
 * Builds a diagram that fills the program, slows the link and the test relay to the speed of a
 * real line, and reports how far a measured transfer exceeds the pure line time. The diagram is
 * made through callbacks, so each benchmark can use its own fixture. Pacing has to be set before
 * the transfer that is timed.
 */
#include "WireBenchmark.h"

#include "blocks/BlockTypes.h"
#include "link/CLinkPort.h"
#include "relay/CTestRelay.h"
#include "view/CTamblePCView.h"
#include "view/transfer/CNewProgramDownload.h"
#include "RelayPort.h"

#include <cstdio>

namespace {

constexpr DWORD kReplyMs = 500;
constexpr int kFunctionBlocks = 260;
constexpr double kBitsPerByte = 10;

} // namespace

void BuildFullProgram(const std::vector<int>& kinds, const std::vector<BenchmarkOperands>& operands,
                      const AddBlock& add, const FeedInput& feed, CTamblePCView& view)
{
    add(BlockType::Input, "I01");
    char name[16];
    // The kinds must not be empty, because the index is taken modulo their number. With three
    // kinds, B001 gets the second, B002 the third and B003 the first.
    for (int i = 1; i <= kFunctionBlocks; ++i) {
        std::snprintf(name, sizeof name, "B%03d", i);
        add(kinds[size_t(i) % kinds.size()], name);
        feed(name, 1, "I01");
    }
    for (const BenchmarkOperands& family : operands) {
        for (int n = 1; n <= family.count; ++n) {
            // Operand numbers are hexadecimal, so the tenth name ends in 0A.
            std::snprintf(name, sizeof name, "%s%02X", family.prefix, n);
            add(family.type, name);
            feed(name, 1, "B001");
        }
    }
    for (int i = 0; i < CDownloadRecordBuilder::kCharacterBytes * CNewProgramDownload::kCharacterCount; ++i)
        view.m_CharPoints[i] = BYTE(i * 37);
}

void PaceAsAWire(CTestRelay& relay)
{
    g_LinkPort.SetupReadTimer(kBaud, kReplyMs);
    relay.SetWirePace(kBaud);
}

void PrintWireTime(const char* what, size_t frames, double seconds, long bytes)
{
    // At 19200 baud 1920 bytes take one second, and a measured 1.1 s prints as 10.0% over. The
    // byte count must be above zero, since the result is a divisor.
    const double wire = double(bytes) * kBitsPerByte / kBaud;
    std::printf("%s of %zu frames: %.2f s; wire time of %ld bytes at %d baud: %.2f s (%.1f%% over)\n", what,
                frames, seconds, bytes, kBaud, wire, 100 * (seconds - wire) / wire);
}
