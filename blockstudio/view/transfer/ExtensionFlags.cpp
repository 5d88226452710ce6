/*
 * Packs the extension flag and the keys setting into one number; text without a leading number
 * reads as 0 and drops the keys.
 */
#include "view/transfer/ExtensionFlags.h"

#include <cstdlib>

namespace {

constexpr double kKeysFlagAboveText = 1.6;
constexpr int kKeysFlagBit = 2;

} // namespace

int ExtensionFlagsValue(const CString& firmwareText, int extensionFlag, int keysAsInputs)
{
    const bool keysFlag = std::atof(firmwareText.c_str()) > kKeysFlagAboveText;
    return extensionFlag + (keysFlag ? kKeysFlagBit * keysAsInputs : 0);
}
